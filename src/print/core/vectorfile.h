#pragma once

#include "print/core/vectorsize.h"
#include "render/vectorscene.h"

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace vortella {

// How the lines of a vector picture look. For a black-and-white print each curve has its own
// dash pattern, so a1, a2 and a1 + a2 stay apart in grey.
struct VectorStyle
{
    bool monochrome = false;
};

// The resolution a picture kept as pixels is embedded at: a printer's.
inline constexpr int kPrintDotsPerInch = 300;

// Paints the scene into target (device coordinates of the painter) with the grid stretched to
// it: the background, then each line; a raster enlarged to the print resolution without
// smoothing, so its pixels stay the colours the per-pixel rule gave.
void paintScene(QPainter &painter, const VectorScene &scene, const QRectF &target,
                const VectorStyle &style);

// Whether this build writes SVG: a build without Qt SVG writes PDF only, and its svgDocument
// is empty.
bool svgAvailable();

// The picture as an SVG document, and as a one-page PDF document of its paper size. Both
// throw std::bad_alloc when memory runs out on the way, nothing of the document kept.
QByteArray svgDocument(const VectorScene &scene, const VectorSize &size, const VectorStyle &style,
                       const QString &title);
QByteArray pdfDocument(const VectorScene &scene, const VectorSize &size, const VectorStyle &style,
                       const QString &title);

// Qt stamps a PDF with the time it was written: a build that must write the same bytes again
// (SOURCE_DATE_EPOCH, seconds since 1970, as reproducible builds set it) gets that time
// instead, in place, so every offset of the file stays.
void fixPdfDates(QByteArray &pdf, const QByteArray &sourceDateEpoch);

// Bytes into a file, whole or not at all (an existing file stays as it was when the write
// fails); the reason of a failure, else empty.
QString writeWholeFile(const QByteArray &bytes, const QString &path);

} // namespace vortella
