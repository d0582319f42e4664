#pragma once

#include "model/pointarray.h"
#include "render/canvas.h"
#include "render/colortable.h"
#include "render/drawcontext.h"

#include <cstdint>

namespace vortella {

struct Rotation;
struct RunningTimes;

// The oscilloscope emulation of the orthogonal picture: frame after frame the screen (grid and
// a thick frame at Alfa = Beta = 0 with showGrid), the axes of ortAxesPx and a trail of
// trailLength + 1 segments along viewA3 (pixel offsets as in the plain drawing) whose head moves
// one sample per frame in colorA3 and whose tail fades into colorArea. trailLength =
// nearest(Period / Step * afterglowTime) - 1 is recomputed every frame and kept in the model.
// Messages run after every frame and also before every 100th; the run ends when the head
// reaches the last sample, on a stop found after a frame, or when a nested handler re-sampled.
// A trail as long as the figure shows a message box and draws the first frame only.
// With oscLocksViewControls set, the view controls are locked while it runs.
// viewA1 and viewA2 are not drawn.
void drawOscilloscope(Canvas &canvas, DrawContext &ctx, const PointArray &viewA1,
                      const PointArray &viewA2, const PointArray &viewA3, std::int32_t W,
                      std::int32_t H);

// The frame the emulation leaves when nothing runs between its frames (no message pump, no
// stop), drawn at once: the same pixels, the same trailLength and the same notice, without
// the frames before it. For pictures nobody watches being drawn, such as a file.
void drawOscilloscopeLastFrame(Canvas &canvas, DrawContext &ctx, const PointArray &viewA3,
                               std::int32_t W, std::int32_t H);

// The same frame of a streamed sampling (ModelState::curvesStreamed): only the trail's samples
// are sampled, turned by `turn`; `times` marks every SampleStream::kBlock points.
void drawStreamedOscilloscopeLastFrame(Canvas &canvas, DrawContext &ctx, const Rotation &turn,
                                       const RunningTimes &times, std::int32_t W,
                                       std::int32_t H);

// The emulation's screen for other traces (the measured signals): the screen colour, and with
// `grid` its cells and thick frame.
void drawOscilloscopeScreen(Canvas &canvas, const ColorTable &colors, bool grid, std::int32_t W,
                            std::int32_t H);
// The colour of segment j of a trail of trailLength + 1 segments: from the screen colour (the
// oldest) to colorA3 (the head).
QRgb oscilloscopeTrailColor(const ColorTable &colors, std::int64_t j, double trailLength);

} // namespace vortella
