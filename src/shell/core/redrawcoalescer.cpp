#include "shell/core/redrawcoalescer.h"

namespace vortella {

void RedrawCoalescer::setTicker(FrameTicker &ticker)
{
    m_ticker->cancel();
    m_ticker = &ticker;
    if (m_pending && !m_drawing)
        m_ticker->schedule();
}

void RedrawCoalescer::request()
{
    m_pending = true;
    // A drawing under way schedules the next frame when it ends.
    if (!m_drawing)
        m_ticker->schedule();
}

void RedrawCoalescer::tick()
{
    if (m_drawing) {
        m_frameMissed = true;
        return;
    }
    drawWhilePending();
}

void RedrawCoalescer::finish()
{
    m_ticker->cancel();
    if (m_drawing) {
        m_finishing = true;
        return;
    }
    m_finishing = true;
    drawWhilePending();
}

void RedrawCoalescer::drawWhilePending()
{
    // Flags put back even when a drawing throws, so the next request is served.
    struct Drawing
    {
        RedrawCoalescer &c;
        explicit Drawing(RedrawCoalescer &coalescer) : c(coalescer) { c.m_drawing = true; }
        ~Drawing()
        {
            c.m_drawing = false;
            c.m_finishing = false;
            c.m_frameMissed = false;
        }
    };

    if (!m_pending) {
        m_finishing = false;
        return;
    }
    {
        const Drawing scope(*this);
        do {
            m_pending = false;
            m_frameMissed = false;
            m_draw();
        } while (m_pending && (m_frameMissed || m_finishing));
    }
    if (m_pending)
        m_ticker->schedule();
}

} // namespace vortella
