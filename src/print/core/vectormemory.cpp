#include "print/core/vectormemory.h"

#include "model/modelstate.h"
#include "model/sampling.h"
#include "platform/systemmemory.h"
#include "render/canvas.h"
#include "render/drawcontext.h"
#include "render/drawingmode.h"

namespace vortella {

namespace {

// Bytes a step of one curve takes at the document's peak, measured at one and two million
// steps (docs/performance.md) with a tenth more: an SVG holds its text twice (UTF-16 while
// written, UTF-8 after), a PDF its page stream and its compressed copy; a worksheet's two
// pictures are drawn from arrays of their own.
long double bytesPerCurveStep(VectorDocument document)
{
    switch (document) {
    case VectorDocument::Svg: return 185;
    case VectorDocument::Pdf: return 120;
    case VectorDocument::Worksheet: return 160;
    }
    return 185;
}

} // namespace

long double vectorDocumentBytes(VectorDocument document, long double points,
                                const CurveSwitches &curves)
{
    const int shown = int(curves.showA1) + int(curves.showA2) + int(curves.showA3);
    return points * shown * bytesPerCurveStep(document);
}

void checkVectorMemory(VectorDocument document, long double points, const CurveSwitches &curves)
{
    const auto available = availableMemoryBytes();
    if (available && vectorDocumentBytes(document, points, curves) > *available)
        throw PictureMemoryError(notEnoughMemoryMessage(points));
}

void checkVectorMemory(VectorDocument document, const ModelState &model, const DrawingMode &mode,
                       const CurveSwitches &curves)
{
    if (!mode.depthOrdered && model.dataReady && model.stepCount >= 0)
        checkVectorMemory(document, model.stepCount + 1.0L, curves);
}

} // namespace vortella
