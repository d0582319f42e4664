#pragma once

#include "render/canvas.h"
#include "render/drawcontext.h"
#include "hosts/picturetarget.h"

namespace vortella {

struct VectorScene;

// The rotatable orthogonal picture for the view angles alfa (about the a2 axis) and beta
// (tilt), in radians: both coordinate systems, the time axis and the curves, projected and
// centred in the picture. fixedScale is the scale switch "Фиксированный": the first drawing
// after fitScaleValid was cleared fits the picture, later ones keep that fit times R. Otherwise
// every drawing refits (the first one after a switch from fixed still uses the old scale).
// Writes the axis tables, extents, scales and ortA1..ortA3, viewA1..viewA3 into the model
// (without work arrays it centres and rotates curveA1..curveA3 in place instead).
//
// Draws the background only while the arrays are not sampled, and background and axes only
// when tmin equals tmax. A zero extent fits by the other one; both zero keep the old scale.
//
// ctx.detailPoints (a frame while the hand turns the figure) lets the plain curves come from
// fewer points, every k-th and the last, measured, turned and drawn as if they were all; the
// first places of viewA1..viewA3 then hold them. The depth-ordered mode is always whole.
void drawOrthogonal(PictureTarget &image, DrawContext &ctx, double alfa, double beta,
                    bool fixedScale);

// The time axis (ortAxesPx 4 to 9) in colorAxesTime, the far system (5-6, 7-8) in colorAxes2
// and the near system (0-1, 2-3) in colorAxes1, with the pen width already set.
void drawOrtAxes(Canvas &canvas, const ModelState &m, const ColorTable &colors, std::int32_t W,
                 std::int32_t H);

// drawOrtAxes in vector form, with the given pen width.
void recordOrtAxes(VectorScene &scene, const ModelState &m, const ColorTable &colors, int width,
                   std::int32_t W, std::int32_t H);

} // namespace vortella
