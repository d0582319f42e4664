#pragma once

#include <chrono>

namespace vortella {

// Time for pacing the frames: a clock and a wait during which window messages keep running.
// The window's runs the event loop; tests advance a counter.
class SweepClock
{
public:
    virtual ~SweepClock() = default;
    virtual std::chrono::nanoseconds now() = 0;
    // Lets window messages run for about this long; never blocks them.
    virtual void runMessagesFor(std::chrono::nanoseconds duration) = 0;
};

// Frames at most this many a second, so a student can follow the figure's change.
inline constexpr int kMaxFramesPerSecond = 60;

// Keeps the frames at least 1/60 s apart from start to start. A frame that took longer gets
// no wait; without a clock there is no pacing at all (files, benchmarks).
class FramePacer
{
public:
    explicit FramePacer(SweepClock *clock = nullptr) : m_clock(clock) {}

    void frameStarted();
    void waitForNextFrame();

    static constexpr std::chrono::nanoseconds kFrameTime{1'000'000'000 / kMaxFramesPerSecond};

private:
    SweepClock *m_clock;
    std::chrono::nanoseconds m_frameStart{0};
};

} // namespace vortella
