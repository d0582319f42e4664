#pragma once

#include <chrono>
#include <functional>

namespace vortella {

// The display's frames as the coalescer waits for them, and the clock they are measured with:
// the window's is a timer at the screen's refresh rate and the steady clock; tests tick and
// move time by hand, so none waits on the clock.
class FrameTicker
{
public:
    virtual ~FrameTicker() = default;
    // One tick at the next frame, unless one is already coming.
    virtual void schedule() = 0;
    virtual void cancel() = 0;
    // The time the frames are measured in.
    virtual std::chrono::nanoseconds now() const = 0;
    // The display's frame interval.
    virtual std::chrono::nanoseconds frameInterval() const
    {
        return std::chrono::nanoseconds(1'000'000'000 / 60);
    }
};

// Frames by hand: a tick comes only when the caller gives it, and time stands still, so every
// frame keeps within the display's and is drawn whole, whatever the machine's speed (tests, and
// the help's pictures of a turn).
class ManualFrameTicker : public FrameTicker
{
public:
    void schedule() override { scheduled = true; }
    void cancel() override { scheduled = false; }
    std::chrono::nanoseconds now() const override { return {}; }
    bool scheduled = false;
};

// At most one drawing per display frame for a picture whose values change faster than it can
// be drawn: requests between two frames give one drawing of the values at that frame, so
// angles the renderer cannot keep up with are skipped, never queued. The drawing lets
// messages run, and requests, ticks and finishes may arrive inside it; a request made then is
// drawn right after it ends when a frame has passed meanwhile or the gesture has finished.
class RedrawCoalescer
{
public:
    RedrawCoalescer(FrameTicker &ticker, std::function<void()> draw)
        : m_ticker(&ticker), m_draw(std::move(draw))
    {
    }

    void setTicker(FrameTicker &ticker);

    // New values wait to be drawn.
    void request();
    // The display's frame: draws what waits.
    void tick();
    // The gesture has ended: what waits is drawn now, not at the next frame.
    void finish();

    bool pending() const { return m_pending; }
    bool drawing() const { return m_drawing; }

private:
    void drawWhilePending();

    FrameTicker *m_ticker;
    std::function<void()> m_draw;
    bool m_pending = false;
    bool m_drawing = false;
    bool m_frameMissed = false;
    bool m_finishing = false;
};

} // namespace vortella
