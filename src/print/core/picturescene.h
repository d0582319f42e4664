#pragma once

#include "render/vectorscene.h"

#include <QSize>

namespace vortella {

struct ModelState;
struct DrawingMode;
struct ColorTable;
struct CurveSwitches;

// Which picture, and how its scale is chosen: as the window's next drawing would (the fit it
// keeps, times R), or fitted afresh to the grid and then times R (a page of its own).
struct PictureRequest
{
    bool dimetric = false;
    QSize grid;
    bool fixedScale = true;
    bool refit = false;
};

// One picture drawn offscreen from a sampling of its own of the model's values and view, the
// model itself untouched: the scene the renderer recorded (and its raster). The oscilloscope
// emulation gives the frame it would leave. Throws InputError when the points cannot be had.
// layout, when given, receives the copy's layout values (scales, origins) after the drawing.
VectorScene drawPictureScene(const ModelState &model, const DrawingMode &mode,
                             const ColorTable &colors, const CurveSwitches &curves,
                             const PictureRequest &request, ModelState *layout = nullptr);

// The model's values, view, flags and layout without its points.
void copyModelValues(const ModelState &from, ModelState &to);

} // namespace vortella
