#pragma once

#include <chrono>

namespace vortella {

class MonotonicClock;

// The enlarged view's redraw, one interval after the last resize and never before it: a timer
// that comes early (a coarse one may, by up to 5 %) is set again for what is left.
class RedrawDelay
{
public:
    RedrawDelay(const MonotonicClock &clock, std::chrono::milliseconds interval)
        : m_clock(&clock), m_interval(interval)
    {
    }

    void setClock(const MonotonicClock &clock) { m_clock = &clock; }
    void setInterval(std::chrono::milliseconds interval) { m_interval = interval; }
    std::chrono::milliseconds interval() const { return m_interval; }

    // The interval starts anew now.
    void restart();
    // What is left of it in whole milliseconds, rounded up; zero once it has passed.
    std::chrono::milliseconds remaining() const;

private:
    const MonotonicClock *m_clock;
    std::chrono::milliseconds m_interval;
    std::chrono::nanoseconds m_startedAt{0};
};

} // namespace vortella
