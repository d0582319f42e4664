/*
 * Shows the canvas, pumps messages, then checks the model's generation against the one noted at
 * construction.
 */
#include "render/drawrun.h"

#include "model/modelstate.h"
#include "hosts/messagepump.h"

namespace vortella {

DrawRun::DrawRun(Canvas &canvas, DrawContext &ctx)
    : m_canvas(canvas)
    , m_ctx(ctx)
    , m_generation(ctx.model.generation)
{
}

bool DrawRun::pump()
{
    m_canvas.present();
    m_ctx.pump.pump();
    // Compared only after the pump, since handlers run inside that call.
    return m_ctx.model.generation == m_generation;
}

bool DrawRun::stopRequested() const
{
    return m_ctx.model.stopRequested;
}

} // namespace vortella
