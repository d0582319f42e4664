/*
 * Keeps the start moment and derives the time left from it on each call.
 */
#include "views/core/redrawdelay.h"

#include "platform/monotonicclock.h"

namespace vortella {

void RedrawDelay::restart()
{
    m_startedAt = m_clock->now();
}

std::chrono::milliseconds RedrawDelay::remaining() const
{
    const std::chrono::nanoseconds left = m_startedAt + m_interval - m_clock->now();
    if (left <= std::chrono::nanoseconds::zero())
        return std::chrono::milliseconds::zero();
    // With 0.4 ms left this gives 1 ms, not a zero meaning passed.
    return std::chrono::ceil<std::chrono::milliseconds>(left);
}

} // namespace vortella
