// The PNG encoder against Qt's own writer: the same bytes for pictures small enough to narrow
// the compression window, noise that makes every filter win somewhere, and a picture of lines
// long enough for several IDAT chunks; what it does not cover is left to Qt's writer.

#include "files/pngencoder.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

using namespace vortella;

class TestPngEncoder : public QObject
{
    Q_OBJECT

private slots:
    void testSameBytesAsQt_data();
    void testSameBytesAsQt();
    void testLeftToQt();
};

namespace {

enum class Content { White, Noise, Lines, Stripes };

QImage picture(int width, int height, Content content, int dotsPerMeter)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QRandomGenerator random(width * 7919 + height);
    if (content == Content::Noise) {
        for (int y = 0; y < height; ++y) {
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                row[x] = 0xff000000u | random.generate();
        }
    } else if (content == Content::Lines) {
        QPainter painter(&image);
        for (int i = 0; i < 400; ++i) {
            painter.setPen(QColor::fromRgb(random.generate() | 0xff000000u));
            painter.drawLine(random.bounded(width), random.bounded(height),
                             random.bounded(width), random.bounded(height));
        }
    } else if (content == Content::Stripes) {
        // Smooth ramps, where average and Paeth predict best.
        for (int y = 0; y < height; ++y) {
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                row[x] = qRgb((x * 3 + y) & 0xff, (x + y * 2) & 0xff, (x * y) & 0xff);
        }
    }
    return image;
}

QByteArray qtBytes(const QImage &image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    if (!writer.write(image))
        return {};
    return buffer.data();
}

} // namespace

void TestPngEncoder::testSameBytesAsQt_data()
{
    QTest::addColumn<QImage>("image");
    QTest::newRow("one pixel") << picture(1, 1, Content::White, 3780);
    QTest::newRow("16 x 16 lines, narrowed window") << picture(16, 16, Content::Lines, 3780);
    QTest::newRow("90 x 45 lines, window at the edge") << picture(90, 45, Content::Lines, 3780);
    QTest::newRow("noise") << picture(97, 61, Content::Noise, 3780);
    QTest::newRow("ramps") << picture(211, 67, Content::Stripes, 3780);
    QTest::newRow("lines, several chunks") << picture(688, 414, Content::Lines, 3780);
    QTest::newRow("no resolution") << picture(40, 30, Content::Lines, 0);
}

void TestPngEncoder::testSameBytesAsQt()
{
    QFETCH(QImage, image);
    if (!pngencoder::covers(image))
        QSKIP("a build without the encoder");
    const QByteArray want = qtBytes(image);
    QVERIFY(!want.isEmpty());
    const QByteArray got = pngencoder::encode(image);
    QCOMPARE(got.size(), want.size());
    QVERIFY(got == want);
}

void TestPngEncoder::testLeftToQt()
{
    QImage image = picture(20, 10, Content::Lines, 3780);
    QImage texted = image;
    texted.setText(QStringLiteral("Title"), QStringLiteral("x"));
    QImage moved = image;
    moved.setOffset(QPoint(3, 4));
    for (const QImage &other : {image.convertToFormat(QImage::Format_ARGB32), texted, moved,
                                QImage()}) {
        QVERIFY(!pngencoder::covers(other));
        QVERIFY(pngencoder::encode(other).isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestPngEncoder)
#include "test_pngencoder.moc"
