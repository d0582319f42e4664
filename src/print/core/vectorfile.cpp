#include "print/core/vectorfile.h"

#include "files/picturefile.h"
#include "print/core/documentdevice.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>

namespace vortella {

namespace {

// Each curve's dashes, in pen widths; the sum stays solid, the line the lesson is about.
QPen strokePen(const VectorStroke &stroke, const VectorStyle &style)
{
    QPen pen(QColor::fromRgb(stroke.color));
    pen.setWidthF(stroke.width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (style.monochrome && stroke.kind == VectorStroke::CurveA1) {
        pen.setDashPattern({6, 3});
        pen.setCapStyle(Qt::FlatCap);
    } else if (style.monochrome && stroke.kind == VectorStroke::CurveA2) {
        pen.setDashPattern({1, 2.5});
    }
    return pen;
}

// The scene's background and lines (or raster), in a state the caller saved.
void paintSceneLines(QPainter &painter, const VectorScene &scene, const QRectF &target,
                     const VectorStyle &style)
{
    painter.setClipRect(target);
    painter.translate(target.topLeft());
    painter.scale(target.width() / scene.grid.width(), target.height() / scene.grid.height());
    const QRectF grid(QPointF(0, 0), QSizeF(scene.grid));
    painter.fillRect(grid, QColor::fromRgb(scene.background));
    if (!scene.raster.isNull()) {
        // Enlarged to the print resolution pixel by pixel: a viewer's smoothing would blend
        // the colours the per-pixel rule keeps apart.
        const double inches = target.width() / std::max(1, painter.device()->logicalDpiX());
        const int wide = std::max(scene.raster.width(),
                                  static_cast<int>(std::lround(inches * kPrintDotsPerInch)));
        const int high = std::max(1, static_cast<int>(std::lround(
                                         double(wide) * scene.raster.height() / scene.raster.width())));
        // Kept lossless: a PDF would otherwise hold it as a JPEG, whose blur is the very mixing
        // of colours the rule decides pixel by pixel.
        painter.setRenderHint(QPainter::LosslessImageRendering, true);
        painter.drawImage(grid, scene.raster.scaled(wide, high, Qt::IgnoreAspectRatio,
                                                    Qt::FastTransformation));
    } else {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(Qt::NoBrush);
        for (const VectorStroke &stroke : scene.strokes) {
            painter.setPen(strokePen(stroke, style));
            painter.drawPolyline(stroke.points);
        }
    }
}

} // namespace

void paintScene(QPainter &painter, const VectorScene &scene, const QRectF &target,
                const VectorStyle &style)
{
    if (scene.grid.isEmpty() || target.isEmpty())
        return;
    painter.save();
    try {
        paintSceneLines(painter, scene, target, style);
    } catch (const std::bad_alloc &) {
        // Balanced on the way out too: a painter let go with a state still saved says so.
        painter.restore();
        throw;
    }
    painter.restore();
}

QByteArray pdfDocument(const VectorScene &scene, const VectorSize &size, const VectorStyle &style,
                       const QString &title)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        DocumentDevice<QPdfWriter> pdf(&buffer);
        pdf.setCreator(QStringLiteral("Vortella " VORTELLA_VERSION));
        pdf.setTitle(title);
        pdf.setPageSize(QPageSize(size.millimetres, QPageSize::Millimeter, QString(),
                                  QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(1200);
        pdf.paint([&](QPainter &painter) {
            paintScene(painter, scene, QRectF(0, 0, pdf.width(), pdf.height()), style);
        });
    }
    QByteArray bytes = buffer.data();
    fixPdfDates(bytes, qgetenv("SOURCE_DATE_EPOCH"));
    return bytes;
}

void fixPdfDates(QByteArray &pdf, const QByteArray &sourceDateEpoch)
{
    bool ok = false;
    const qint64 seconds = sourceDateEpoch.trimmed().toLongLong(&ok);
    if (!ok)
        return;
    const QDateTime when = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
    // The Info dictionary's D:YYYYMMDDHHmmSS with its zone, and the metadata's ISO form.
    static const QRegularExpression pdfDate(QStringLiteral("\\(D:\\d{14}[^)]*\\)"));
    static const QRegularExpression isoDate(
        QStringLiteral("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[^<\"]*"));
    const auto replaceSameLength = [&pdf](const QRegularExpression &pattern, const QString &with) {
        QString text = QString::fromLatin1(pdf);
        for (auto it = pattern.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            QString filled = with.left(m.capturedLength());
            filled = filled.leftJustified(m.capturedLength(), QLatin1Char(' '));
            pdf.replace(m.capturedStart(), m.capturedLength(), filled.toLatin1());
        }
    };
    replaceSameLength(pdfDate,
                      QStringLiteral("(D:%1Z)").arg(when.toString(QStringLiteral("yyyyMMddHHmmss"))));
    replaceSameLength(isoDate, when.toString(Qt::ISODate));
}

QString writeWholeFile(const QByteArray &bytes, const QString &path)
{
    QString failure;
    const std::unique_ptr<QFileDevice> file = openWholeFile(path, failure);
    if (!file)
        return failure;
    // A write the file takes only in part (the disk filled up on the way) is retried for the
    // rest, which then fails with the system's reason.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file->write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            failure = file->errorString();
            cancelWholeFile(*file);
            return failure;
        }
        done += written;
    }
    return commitWholeFile(*file);
}

} // namespace vortella
