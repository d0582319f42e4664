#pragma once

#include "print/core/vectormemory.h"
#include "render/vectorscene.h"

#include <QImage>
#include <QSize>

#include <optional>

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
    // What its lines go into, whose memory is checked before they are drawn; none where the
    // caller checked it for more than this picture.
    std::optional<VectorDocument> document = VectorDocument::Svg;
};

// A picture drawn: its lines, its pixels, and its scale in grid pixels per unit of amplitude.
struct PictureDrawing
{
    VectorScene scene;
    QImage pixels;
    double scale = 0;
};

// One picture drawn offscreen from a sampling of its own of the model's values and view, the
// model itself untouched. The oscilloscope emulation gives the frame it would leave. Throws
// InputError when the points cannot be had, PictureMemoryError when the memory of the lines
// and their document cannot.
PictureDrawing drawPicture(const ModelState &model, const DrawingMode &mode,
                           const ColorTable &colors, const CurveSwitches &curves,
                           const PictureRequest &request);

// The model's values, view, flags and layout without its points.
void copyModelValues(const ModelState &from, ModelState &to);

} // namespace vortella
