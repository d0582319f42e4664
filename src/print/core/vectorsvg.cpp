// SVG documents through Qt SVG's generator.
#include "print/core/vectorfile.h"

#include "print/core/documentdevice.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

namespace vortella {

bool svgAvailable()
{
    return true;
}

QByteArray svgDocument(const VectorScene &scene, const VectorSize &size, const VectorStyle &style,
                       const QString &title)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the device before the buffer is read, so the bytes taken below
        // are those of a finished document.
        DocumentDevice<QSvgGenerator> svg;
        svg.setOutputDevice(&buffer);
        svg.setResolution(kVectorGridDotsPerInch);
        svg.setSize(size.grid);
        // The view box keeps the drawing in grid pixels, whatever width and height are written
        // into the tag later.
        svg.setViewBox(QRect(QPoint(0, 0), size.grid));
        svg.setTitle(title);
        svg.paint([&](QPainter &painter) {
            paintScene(painter, scene, QRectF(QPointF(0, 0), QSizeF(size.grid)), style);
        });
    }
    QByteArray bytes = buffer.data();
    // The size as asked: whole pixels, or millimetres on paper (not as the grid rounds them).
    static const QRegularExpression sizes(
        QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\""));
    // A side of 86 mm is stated as 86.00mm, where its 325 grid pixels would come to 85.99 mm. The
    // numbers take a point as decimal sign in any locale, as SVG needs.
    const QString stated =
        size.inPixels ? QStringLiteral("<svg width=\"%1\" height=\"%2\"")
                            .arg(size.grid.width())
                            .arg(size.grid.height())
                      : QStringLiteral("<svg width=\"%1mm\" height=\"%2mm\"")
                            .arg(size.millimetres.width(), 0, 'f', 2)
                            .arg(size.millimetres.height(), 0, 'f', 2);
    QString text = QString::fromUtf8(bytes);
    // Only the stated size changes; the view box scales the drawing to it.
    text.replace(sizes, stated);
    return text.toUtf8();
}

} // namespace vortella
