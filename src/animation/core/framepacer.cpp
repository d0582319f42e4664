/*
 * Notes when a frame starts, then waits out what is left of its time.
 */
#include "animation/core/framepacer.h"

namespace vortella {

void FramePacer::frameStarted()
{
    if (m_clock)
        m_frameStart = m_clock->now();
}

void FramePacer::waitForNextFrame()
{
    if (!m_clock)
        return;
    // After 10 ms of drawing, about 6.7 ms remain.
    const auto remaining = m_frameStart + kFrameTime - m_clock->now();
    if (remaining.count() > 0)
        m_clock->runMessagesFor(remaining);
}

} // namespace vortella
