#pragma once

namespace vortella {

struct CurveSwitches;
struct DrawingMode;
struct ModelState;

// What pictures drawn as lines go into, for the memory they take.
enum class VectorDocument { Svg, Pdf, Worksheet };

// The memory, in bytes, a document takes at its peak for `points` steps of the curves shown:
// the lines kept, the painter's paths and the document's text (a worksheet: both its pictures).
long double vectorDocumentBytes(VectorDocument document, long double points,
                                const CurveSwitches &curves);

// Refuses a document whose memory the system cannot give now, before any of its lines is kept:
// throws PictureMemoryError with the memory message of the step count, as the refusal of the
// arrays says it.
void checkVectorMemory(VectorDocument document, long double points, const CurveSwitches &curves);
// The same for the points of the model's build, when its pictures are drawn as lines: a
// depth-ordered picture is kept as its pixels, whatever the step count.
void checkVectorMemory(VectorDocument document, const ModelState &model, const DrawingMode &mode,
                       const CurveSwitches &curves);

} // namespace vortella
