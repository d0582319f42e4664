#pragma once

#include "animation/core/framepacer.h"

#include <QElapsedTimer>

namespace vortella {

// Real time for the sweep's pacing: the wait runs a nested event loop until a precise timer
// fires, so every window stays live and the processor idles meanwhile.
class EventLoopClock : public SweepClock
{
public:
    EventLoopClock() { m_timer.start(); }

    std::chrono::nanoseconds now() override;
    void runMessagesFor(std::chrono::nanoseconds duration) override;

private:
    QElapsedTimer m_timer;
};

} // namespace vortella
