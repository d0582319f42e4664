#pragma once

#include "render/canvas.h"
#include "render/drawcontext.h"

#include <cstdint>

namespace vortella {

// One curve drawing's view of the shared state across message pumps. It notes
// ModelState::generation when it starts; a nested handler that re-samples the arrays or resizes
// the depth buffers bumps it, and the drawing must then end as if stopped, touching no array or
// buffer again. stopRequested keeps its own meaning and is checked by the caller where its
// drawing rules say.
class DrawRun
{
public:
    DrawRun(Canvas &canvas, DrawContext &ctx);

    // Shows what was drawn so far and lets pending messages run. False when the arrays or
    // buffers the drawing was using have been replaced meanwhile.
    bool pump();

    bool stopRequested() const;

private:
    Canvas &m_canvas;
    DrawContext &m_ctx;
    std::uint64_t m_generation;
};

} // namespace vortella
