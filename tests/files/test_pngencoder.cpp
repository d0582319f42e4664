// The PNG encoder: pictures of more than 256 colours against Qt's own writer, the same bytes
// for pictures small enough to narrow the compression window, noise that makes every filter
// win somewhere, and lines long enough for several IDAT chunks; pictures of fewer colours as
// palette files of the fewest bits, read back by Qt pixel for pixel; what it does not cover is
// left to Qt's writer.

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
    void testPalette_data();
    void testPalette();
    void testLeftToQt();
};

namespace {

// White is a single colour and goes to the palette test; the other kinds are meant to have too
// many colours for a palette.
enum class Content { White, Noise, Lines, Stripes };

QImage picture(int width, int height, Content content, int dotsPerMeter)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // The seed comes from the size alone, so a failing picture comes out the same on the next run.
    QRandomGenerator random(width * 7919 + height);
    if (content == Content::Noise) {
        for (int y = 0; y < height; ++y) {
            // The top byte is set to 0xff in each pixel, as Format_RGB32 expects.
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                row[x] = 0xff000000u | random.generate();
        }
    } else if (content == Content::Lines) {
        // The painter ends with this branch, before the image is returned.
        QPainter painter(&image);
        for (int i = 0; i < 400; ++i) {
            painter.setPen(QColor::fromRgb(random.generate() | 0xff000000u));
            painter.drawLine(random.bounded(width), random.bounded(height),
                             random.bounded(width), random.bounded(height));
        }
    } else if (content == Content::Stripes) {
        // Smooth ramps, where average and Paeth predict best.
        for (int y = 0; y < height; ++y) {
            // Each channel wraps at 256: at x = 100, y = 10 red is 310 - 256 = 54, green 120 and
            // blue 1000 - 768 = 232.
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                row[x] = qRgb((x * 3 + y) & 0xff, (x + y * 2) & 0xff, (x * y) & 0xff);
        }
    }
    return image;
}

// `colours` colours (distinct greys and hues) scattered at random, each of them used: the first
// pixels take them in turn.
QImage coloured(int width, int height, int colours)
{
    // Needs at least `colours` pixels, or the last colours would never be placed.
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(width * 31 + height * 7 + colours);
    for (int y = 0, at = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x, ++at) {
            const int index = at < colours ? at : random.bounded(colours);
            // Red alone tells the first 256 colours apart. Index 256 has red and green 0 again,
            // like index 0, and differs by its blue of 0x80. From index 512 on colours would
            // repeat.
            row[x] = qRgb(index & 0xff, (index * 37) & 0xff, index >> 8 ? 0x80 : 0);
        }
    }
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

// Gives empty bytes if Qt can't write the picture, which the caller checks before comparing.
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
    // 272 pixels of noise, a little more than the 256 colours a palette can hold.
    QTest::newRow("17 x 16 noise, narrowed window") << picture(17, 16, Content::Noise, 3780);
    QTest::newRow("90 x 45 noise, window at the edge") << picture(90, 45, Content::Noise, 3780);
    QTest::newRow("noise") << picture(97, 61, Content::Noise, 3780);
    QTest::newRow("ramps") << picture(211, 67, Content::Stripes, 3780);
    QTest::newRow("lines, several chunks") << picture(688, 414, Content::Lines, 3780);
    // One colour more than a palette holds; the row of 256 in testPalette is the other side of
    // this border.
    QTest::newRow("257 colours") << coloured(40, 30, 257);
    QTest::newRow("no resolution") << picture(40, 30, Content::Noise, 0);
}

void TestPngEncoder::testSameBytesAsQt()
{
    QFETCH(QImage, image);
    if (!pngencoder::covers(image))
        QSKIP("a build without the encoder");
    const QByteArray want = qtBytes(image);
    QVERIFY(!want.isEmpty());
    const QByteArray got = pngencoder::encode(image);
    // Sizes go first, as a mismatch there prints both numbers.
    QCOMPARE(got.size(), want.size());
    QVERIFY(got == want);
}

void TestPngEncoder::testPalette_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("bits");
    QTest::newRow("one pixel") << coloured(1, 1, 1) << 1;
    // PNG allows palette indices of 1, 2, 4 or 8 bits, so five colours already take 4 and
    // seventeen take 8. The odd widths leave the last byte of a line partly used: 9 pixels of 1
    // bit fill one byte and a single bit of the next.
    QTest::newRow("two colours, 9 wide") << coloured(9, 5, 2) << 1;
    QTest::newRow("three colours, 7 wide") << coloured(7, 3, 3) << 2;
    QTest::newRow("four colours, 5 wide") << coloured(5, 4, 4) << 2;
    QTest::newRow("five colours, 3 wide") << coloured(3, 9, 5) << 4;
    QTest::newRow("sixteen colours, 33 wide") << coloured(33, 8, 16) << 4;
    QTest::newRow("seventeen colours") << coloured(20, 20, 17) << 8;
    QTest::newRow("256 colours") << coloured(64, 16, 256) << 8;
    QTest::newRow("white, several chunks") << picture(688, 414, Content::White, 3780) << 1;
    QImage plain = coloured(40, 30, 6);
    plain.setDotsPerMeterX(0);
    plain.setDotsPerMeterY(0);
    QTest::newRow("no resolution") << plain << 4;
}

void TestPngEncoder::testPalette()
{
    QFETCH(QImage, image);
    QFETCH(int, bits);
    if (!pngencoder::covers(image))
        QSKIP("a build without the encoder");
    const QByteArray got = pngencoder::encode(image);
    // The signature takes 8 bytes and the IHDR chunk 25: length 4, type 4, data 13, checksum 4.
    // The fixed positions below rely on this.
    QVERIFY(got.size() > 33);
    // IHDR: bits a sample and colour type 3, a palette.
    QCOMPARE(int(got[24]), bits);
    QCOMPARE(int(got[25]), 3);
    // The next chunk starts at 33 with its 4-byte length, so its type is at 37: the palette must
    // follow IHDR directly.
    QCOMPARE(got.mid(37, 4), QByteArray("PLTE"));
    QImage read = QImage::fromData(got, "PNG");
    QVERIFY(!read.isNull());
    QCOMPARE(read.dotsPerMeterX(), image.dotsPerMeterX());
    read = read.convertToFormat(QImage::Format_RGB32);
    // Sizes must agree before the loop, which asks both pictures for the same positions.
    QCOMPARE(read.size(), image.size());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(read.pixel(x, y), image.pixel(x, y));
}

void TestPngEncoder::testLeftToQt()
{
    // The common base; each picture in the loop differs from it in one respect: an alpha format, a
    // text, an offset, or no picture at all.
    QImage image = picture(20, 10, Content::Lines, 3780);
    // Copies share their pixels until changed, so the text and the offset don't reach `image` or
    // each other.
    QImage texted = image;
    texted.setText(QStringLiteral("Title"), QStringLiteral("x"));
    QImage moved = image;
    moved.setOffset(QPoint(3, 4));
    for (const QImage &other : {image.convertToFormat(QImage::Format_ARGB32), texted, moved,
                                QImage()}) {
        QVERIFY(!pngencoder::covers(other));
        // encode must refuse by itself too, with empty bytes, even if covers was not asked first.
        QVERIFY(pngencoder::encode(other).isEmpty());
    }
}

// Painting lines on a QImage needs no GUI application.
QTEST_GUILESS_MAIN(TestPngEncoder)
#include "test_pngencoder.moc"
