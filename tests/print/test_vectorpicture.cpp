// Vector pictures: rasterised at the raster's size they lie on the raster's pixels; a
// depth-ordered picture is embedded as pixels, every other one has no raster; black-and-white
// dashes; the PDF's fixed dates.

#include "model/modelstate.h"
#include "model/sampling.h"
#include "print/core/picturescene.h"
#include "print/core/vectorfile.h"
#include "render/colortable.h"
#include "render/drawcontext.h"
#include "render/drawingmode.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <numbers>
#if !defined(_WIN32)
#include "files/filesizelimit.h"
#endif

using namespace vortella;

namespace {

// The 2:3 figure of the examples, turned a little so that all three curves stand apart.
ModelState lessonModel(double alfaDegrees, double betaDegrees)
{
    ModelState m;
    m.A1 = 1;
    m.A2 = 0.8;
    m.w1 = 20;
    m.w2 = 30;
    m.fi1 = 0.3;
    m.period = 2 * std::numbers::pi / 30;
    m.tmin = 0;
    m.tmax = 6 * m.period;
    m.step = 0.01 * m.period;
    m.stepCount = *stepCountFor(m.tmin, m.tmax, m.step);
    m.alfa = alfaDegrees * std::numbers::pi / 180;
    m.beta = betaDegrees * std::numbers::pi / 180;
    m.R = 1;
    m.dataReady = true;
    return m;
}

// How much of colour `ink` a pixel holds over the white background (1 all ink, 0 none), when
// it is a blend of the two at all (an antialiased edge); -1 for any other colour.
double coverage(QRgb pixel, QRgb ink)
{
    const double dr = 255 - qRed(ink), dg = 255 - qGreen(ink), db = 255 - qBlue(ink);
    const double pr = 255 - qRed(pixel), pg = 255 - qGreen(pixel), pb = 255 - qBlue(pixel);
    const double norm = dr * dr + dg * dg + db * db;
    const double a = norm == 0 ? 0 : (pr * dr + pg * dg + pb * db) / norm;
    const double er = pr - a * dr, eg = pg - a * dg, eb = pb - a * db;
    return er * er + eg * eg + eb * eb < 40 * 40 ? a : -1;
}

// Pixels of `raster` in exactly `ink` with no pixel of `vector` holding at least `least` of it
// within one pixel; and the same the other way round for pixels of `vector` that are mostly ink.
struct Misses
{
    int rasterPixels = 0;
    int rasterAlone = 0;
    int vectorAlone = 0;
};

// Where the raster's axes (black) cross the curve they lie over it, and the vector axes half
// a pixel away: those places are left out, and the vector picture is drawn without axes.
Misses compare(const QImage &raster, const QImage &vector, QRgb ink)
{
    Misses misses;
    const auto black = [](QRgb p) { return (p & 0xffffff) == 0; };
    const auto near = [](const QImage &image, int x, int y, const auto &holds) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < image.width() && ny < image.height()
                    && holds(image.pixel(nx, ny)))
                    return true;
            }
        return false;
    };
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x) {
            if (near(raster, x, y, black))
                continue;
            if ((raster.pixel(x, y) & 0xffffff) == (ink & 0xffffff)) {
                ++misses.rasterPixels;
                if (!near(vector, x, y, [&](QRgb p) { return coverage(p, ink) >= 0.25; }))
                    ++misses.rasterAlone;
            }
            if (coverage(vector.pixel(x, y), ink) >= 0.75
                && !near(raster, x, y, [&](QRgb p) { return (p & 0xffffff) == (ink & 0xffffff); }))
                ++misses.vectorAlone;
        }
    return misses;
}

QImage renderWithQt(const QByteArray &svg, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// Debian's librsvg, as a viewer or a word processor would draw the file; null when it is not
// installed (it is on Linux: scripts/deps.sh).
QImage renderWithRsvg(const QByteArray &svg, QSize size)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (program.isEmpty())
        return QImage();
    QProcess rsvg;
    rsvg.start(program, {QStringLiteral("-w"), QString::number(size.width()), QStringLiteral("-h"),
                         QString::number(size.height()), QStringLiteral("-b"),
                         QStringLiteral("white")});
    rsvg.write(svg);
    rsvg.closeWriteChannel();
    if (!rsvg.waitForFinished(60'000) || rsvg.exitCode() != 0)
        return QImage();
    return QImage::fromData(rsvg.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestVectorPicture : public QObject
{
    Q_OBJECT

private slots:
    void testLiesOnRaster_data();
    void testLiesOnRaster();
    void testRasterOnlyWhenDepthOrdered_data();
    void testRasterOnlyWhenDepthOrdered();
    void testBlackAndWhiteDashes();
    void testPaperSize();
    void testFixedPdfDates();
    void testFailedWriteSaysWhy();
};

void TestVectorPicture::testLiesOnRaster_data()
{
    QTest::addColumn<bool>("dimetric");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("alfa");
    QTest::addColumn<double>("beta");
    for (const bool dimetric : {true, false})
        for (const int width : {1, 2, 3})
            QTest::addRow("%s, width %d", dimetric ? "dimetric" : "orthogonal", width)
                << dimetric << width << (dimetric ? 0.0 : 35.0) << (dimetric ? 0.0 : 20.0);
    // The plane figure, centred on the pixel rows and columns of the axes (a1 and a2 alone lie
    // on them, under the axes).
    QTest::addRow("orthogonal, angles 0") << false << 1 << 0.0 << 0.0;
}

// Each curve alone, so that where curves cross neither hides the other: every raster pixel of
// the curve has the vector curve within one pixel, and the vector curve draws nothing the
// raster lacks; with Qt's renderer and with librsvg.
void TestVectorPicture::testLiesOnRaster()
{
    QFETCH(bool, dimetric);
    QFETCH(int, width);
    QFETCH(double, alfa);
    QFETCH(double, beta);
    const ModelState model = lessonModel(alfa, beta);
    DrawingMode mode;
    mode.lineWidth = width;
    const ColorTable colors;
    const QSize grid(319, 200);
    for (int curve = alfa == 0 && beta == 0 && !dimetric ? 2 : 0; curve < 3; ++curve) {
        CurveSwitches curves{curve == 0, curve == 1, curve == 2};
        const PictureDrawing drawing =
            drawPicture(model, mode, colors, curves, {dimetric, grid, true, true});
        QCOMPARE(drawing.pixels.size(), grid);
        QVERIFY(drawing.scene.raster.isNull());
        // Axes (five lines), the curve, the near axes again over it; the dimetric crosses likewise.
        QCOMPARE(drawing.scene.strokes.size(), std::size_t(8));
        VectorScene curveOnly = drawing.scene;
        std::erase_if(curveOnly.strokes,
                      [](const VectorStroke &s) { return s.kind == VectorStroke::Other; });
        const QByteArray svg =
            svgDocument(curveOnly, VectorSize::pixels(grid), VectorStyle{}, QString());
        const QRgb ink = drawingColor(curve == 0 ? colors.colorA1
                                                 : (curve == 1 ? colors.colorA2 : colors.colorA3));
        std::vector<std::pair<const char *, QImage>> renderings = {
            {"Qt", renderWithQt(svg, grid)}};
        if (const QImage rsvg = renderWithRsvg(svg, grid); !rsvg.isNull())
            renderings.emplace_back("librsvg", rsvg);
#if !defined(Q_OS_WIN)
        QCOMPARE(renderings.size(), std::size_t(2));
#endif
        for (const auto &[renderer, vector] : renderings) {
            QCOMPARE(vector.size(), grid);
            const Misses misses = compare(drawing.pixels, vector, ink);
            const QByteArray what = QByteArray(renderer) + ", curve " + QByteArray::number(curve);
            QVERIFY2(misses.rasterPixels > 200, what.constData());
            QVERIFY2(misses.rasterAlone == 0,
                     (what + ": raster pixels far from the vector curve: "
                      + QByteArray::number(misses.rasterAlone))
                         .constData());
            QVERIFY2(misses.vectorAlone == 0,
                     (what + ": vector pixels far from the raster curve: "
                      + QByteArray::number(misses.vectorAlone))
                         .constData());
        }
    }
}

void TestVectorPicture::testRasterOnlyWhenDepthOrdered_data()
{
    QTest::addColumn<bool>("dimetric");
    QTest::addColumn<bool>("depthOrdered");
    QTest::addColumn<bool>("oscilloscope");
    QTest::newRow("dimetric, plain") << true << false << false;
    QTest::newRow("dimetric, depth-ordered") << true << true << false;
    QTest::newRow("orthogonal, plain") << false << false << false;
    QTest::newRow("orthogonal, depth-ordered") << false << true << false;
    QTest::newRow("oscilloscope") << false << false << true;
}

// The PDF of a depth-ordered picture holds its pixels at the print resolution; every other
// picture is lines only. The oscilloscope's frame is lines too: its grid, frame and trail.
void TestVectorPicture::testRasterOnlyWhenDepthOrdered()
{
    QFETCH(bool, dimetric);
    QFETCH(bool, depthOrdered);
    QFETCH(bool, oscilloscope);
    ModelState model = lessonModel(0, 0);
    DrawingMode mode;
    mode.depthOrdered = depthOrdered;
    mode.oscilloscope = oscilloscope;
    mode.showGrid = true;
    const QSize grid(320, 200);
    const PictureDrawing drawing =
        drawPicture(model, mode, ColorTable{}, CurveSwitches{}, {dimetric, grid, true, true});
    QCOMPARE(!drawing.scene.raster.isNull(), depthOrdered);
    if (depthOrdered)
        QCOMPARE(drawing.scene.raster, drawing.pixels);
    else
        QVERIFY(drawing.scene.strokes.size() >= (oscilloscope ? 20u : 8u));
    const QByteArray pdf = pdfDocument(drawing.scene, VectorSize::paper(QSizeF(160, 100)),
                                       VectorStyle{}, QStringLiteral("t"));
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(pdf.contains("/Subtype /Image"), depthOrdered);
    if (depthOrdered) {
        // 160 mm at 300 dots per inch, give or take the page's rounding.
        static const QRegularExpression width(QStringLiteral("/Width (\\d+)"));
        const int dots = width.match(QString::fromLatin1(pdf)).captured(1).toInt();
        QVERIFY2(std::abs(dots - 1890) <= 4, QByteArray::number(dots).constData());
    }
}

// For black and white the sum stays solid and a1 and a2 each get a dash pattern of their own;
// the axes stay solid.
void TestVectorPicture::testBlackAndWhiteDashes()
{
    const ModelState model = lessonModel(30, 20);
    const PictureDrawing drawing = drawPicture(model, DrawingMode{}, ColorTable{}, CurveSwitches{},
                                               {false, QSize(300, 200), true, true});
    const auto dashes = [&](bool monochrome) {
        const QString svg = QString::fromUtf8(svgDocument(
            drawing.scene, VectorSize::pixels(QSize(300, 200)), VectorStyle{monochrome}, QString()));
        QStringList found;
        static const QRegularExpression pattern(QStringLiteral("stroke-dasharray=\"([^\"]*)\""));
        for (auto it = pattern.globalMatch(svg); it.hasNext();)
            found << it.next().captured(1);
        found.removeDuplicates();
        return found;
    };
    QCOMPARE(dashes(false), QStringList());
    const QStringList monochrome = dashes(true);
    QCOMPARE(monochrome.size(), 2);
    QVERIFY(monochrome[0] != monochrome[1]);
}

// --size in millimetres: the grid at 96 to the inch, the stated size as asked.
void TestVectorPicture::testPaperSize()
{
    const VectorSize size = VectorSize::paper(QSizeF(160, 100));
    QCOMPARE(size.grid, QSize(605, 378));
    const VectorScene scene = drawPicture(lessonModel(0, 0), DrawingMode{}, ColorTable{},
                                          CurveSwitches{}, {true, size.grid, true, true})
                                  .scene;
    const QByteArray svg = svgDocument(scene, size, VectorStyle{}, QStringLiteral("Vortella"));
    QVERIFY2(svg.contains("<svg width=\"160.00mm\" height=\"100.00mm\""), svg.left(300).constData());
    QVERIFY(svg.contains("viewBox=\"0 0 605 378\""));
    const QByteArray pixels = svgDocument(scene, VectorSize::pixels(QSize(605, 378)), VectorStyle{},
                                          QString());
    QVERIFY(pixels.contains("<svg width=\"605\" height=\"378\""));
}

// SOURCE_DATE_EPOCH puts its time into both dates in place: the file keeps its length and
// with it every offset of its cross-reference table.
void TestVectorPicture::testFixedPdfDates()
{
    const VectorScene scene = drawPicture(lessonModel(0, 0), DrawingMode{}, ColorTable{},
                                          CurveSwitches{}, {true, QSize(100, 80), true, true})
                                  .scene;
    QByteArray pdf = pdfDocument(scene, VectorSize::pixels(QSize(100, 80)), VectorStyle{}, QString());
    const qsizetype length = pdf.size();
    QVERIFY(pdf.contains("/CreationDate (D:"));
    fixPdfDates(pdf, "1000000000");
    QCOMPARE(pdf.size(), length);
    QVERIFY(pdf.contains("/CreationDate (D:20010909014640Z)"));
    QByteArray again = pdf;
    fixPdfDates(again, "not a number");
    QCOMPARE(again, pdf);
}

// A document the disk takes only in part (here: the process may not write files beyond 4 KB)
// is not written, the old file stays, and the system's reason is said, not "Unknown error".
void TestVectorPicture::testFailedWriteSaysWhy()
{
#if defined(_WIN32)
    QSKIP("a full disk is made by a file size limit, which only POSIX systems have");
#else
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.pdf"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    QString failure;
    {
        const FileSizeLimit limit(4096);
        QVERIFY(limit.isSet());
        failure = writeWholeFile(QByteArray(20000, 'x'), path);
    }

    QCOMPARE(failure, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("picture.pdf")});
#endif
}

QTEST_MAIN(TestVectorPicture)
#include "test_vectorpicture.moc"
