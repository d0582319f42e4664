#include "render/canvas.h"
#include "hosts/picturetarget.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace vortella;

namespace {

constexpr QRgb kWhite = 0xffffffffu;
constexpr QRgb kRed = 0xffff0000u;
constexpr QRgb kBlue = 0xff0000ffu;

// Records what a canvas does to its target. size is changed between drawings to act as a resized
// window, and shown shares ownership of the image, so its address can be compared with the one the
// canvas draws into.
struct CountingTarget : PictureTarget
{
    QSize size{40, 30};
    std::shared_ptr<const QImage> shown;
    int refreshes = 0;
    QSize clientSize() const override { return size; }
    void attach(std::shared_ptr<const QImage> image) override { shown = std::move(image); }
    void refresh() override { ++refreshes; }
};

int countColor(const Canvas &c, QRgb color)
{
    int n = 0;
    // The comparison yields 0 or 1. All 32 bits count, alpha included, so the colours above carry
    // ff in the top byte.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            n += c.pixel(x, y) == color;
    return n;
}

} // namespace

class TestCanvas : public QObject
{
    Q_OBJECT

private slots:
    void testLineExcludesEndPoint_data();
    void testLineExcludesEndPoint();
    void testLineToStartPaintsNothing();
    void testClippedLineMatchesUnclipped();
    void testRectangle();
    void testRectangleOutlineRule();
    void testSetPixelOutsideIgnored();
    void testWideLine();
    void testDiscardPicture();
};

void TestCanvas::testLineExcludesEndPoint_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("painted");
    QTest::newRow("horizontal") << QPoint(2, 5) << QPoint(12, 5) << 10;
    // The count is the longer of the two distances. Drawn leftwards the line still covers 10
    // pixels, but now columns 12..3, with column 2 left white.
    QTest::newRow("horizontal leftwards") << QPoint(12, 5) << QPoint(2, 5) << 10;
    QTest::newRow("vertical") << QPoint(3, 1) << QPoint(3, 20) << 19;
    QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(9, 9) << 9;
    // 3 columns by 23 rows: the row distance decides, so 23 pixels, one in each of rows 2..24.
    QTest::newRow("steep") << QPoint(5, 2) << QPoint(8, 25) << 23;
    QTest::newRow("one pixel") << QPoint(4, 4) << QPoint(5, 4) << 1;
}

void TestCanvas::testLineExcludesEndPoint()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, painted);
    Canvas c(QSize(30, 30));
    c.setPenColor(kRed);
    c.moveTo(from.x(), from.y());
    c.lineTo(to.x(), to.y());
    QCOMPARE(c.pixel(from.x(), from.y()), kRed);
    QCOMPARE(c.pixel(to.x(), to.y()), kWhite);
    QCOMPARE(countColor(c, kRed), painted);
    // A following line starts where the last ended and paints that point.
    c.setPenColor(kBlue);
    c.lineTo(from.x(), from.y());
    QCOMPARE(c.pixel(to.x(), to.y()), kBlue);
}

void TestCanvas::testLineToStartPaintsNothing()
{
    Canvas c(QSize(10, 10));
    c.setPenColor(kRed);
    c.moveTo(3, 3);
    c.lineTo(3, 3);
    QCOMPARE(countColor(c, kRed), 0);
}

void TestCanvas::testClippedLineMatchesUnclipped()
{
    // A line that leaves the image paints exactly the pixels the same line paints on a large
    // canvas, shifted; lines far outside cost nothing and paint nothing.
    const QPoint lines[][2] = {{{-50, -7}, {80, 33}}, {{25, 60}, {3, -40}}, {{-1000000, 3}, {1000000, 17}},
                               {{-2000000000, -2000000000}, {2000000000, 1999999999}}};
    for (const auto &l : lines) {
        Canvas small(QSize(40, 30));
        small.setPenColor(kRed);
        small.moveTo(l[0].x(), l[0].y());
        small.lineTo(l[1].x(), l[1].y());
        // The two longest lines do not fit the 400 by 300 comparison canvas, so for them the
        // drawing only has to return. The last spans 4000000000 columns, more than a 32-bit int
        // can hold.
        if (std::abs(l[0].x()) > 1000)
            continue;
        Canvas big(QSize(400, 300));
        big.setPenColor(kRed);
        big.moveTo(l[0].x() + 200, l[0].y() + 150);
        big.lineTo(l[1].x() + 200, l[1].y() + 150);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                QCOMPARE(small.pixel(x, y), big.pixel(x + 200, y + 150));
    }
    Canvas far(QSize(40, 30));
    far.setPenColor(kRed);
    far.moveTo(-100, 500);
    far.lineTo(900, 500);
    QCOMPARE(countColor(far, kRed), 0);
}

void TestCanvas::testRectangle()
{
    Canvas c(QSize(20, 20));
    c.setBrushColor(kBlue);
    c.setPenColor(kRed);
    c.rectangle(2, 3, 8, 10);  // columns 2..7, rows 3..9
    QCOMPARE(c.pixel(2, 3), kRed);
    QCOMPARE(c.pixel(7, 9), kRed);
    QCOMPARE(c.pixel(8, 9), kWhite);
    QCOMPARE(c.pixel(7, 10), kWhite);
    QCOMPARE(c.pixel(5, 6), kBlue);
    QCOMPARE(countColor(c, kRed) + countColor(c, kBlue), 6 * 7);

    // The whole-picture background: rectangle (0, 0, W, H) covers every pixel.
    c.setBrushColor(kRed);
    c.rectangle(0, 0, 20, 20);
    QCOMPARE(countColor(c, kRed), 400);

    // A white background over a fresh canvas is left out; over anything drawn it paints, be it
    // drawn by a line, a pixel or a row of its own.
    for (int drawn = 0; drawn < 3; ++drawn) {
        Canvas fresh(QSize(10, 10));
        fresh.setPenColor(kRed);
        if (drawn == 0) {
            fresh.moveTo(0, 5);
            fresh.lineTo(9, 5);
        } else if (drawn == 1) {
            fresh.setPixel(3, 3, kRed);
        } else {
            fresh.scanLine(7)[2] = kRed;
        }
        fresh.setPenColor(kWhite);
        fresh.setBrushColor(kWhite);
        fresh.rectangle(0, 0, 10, 10);
        QCOMPARE(countColor(fresh, kWhite), 100);
    }
}

// Rectangles of every kind (swapped corners, partly or wholly outside, thinner than the pen,
// pens of 1 to 4 pixels) against the rule pixel by pixel: the covered area in the brush, its
// border pen-width pixels thick inwards in the pen, nothing outside.
void TestCanvas::testRectangleOutlineRule()
{
    QRandomGenerator random(3);
    for (int i = 0; i < 400; ++i) {
        Canvas c(QSize(17, 13));
        const int x1 = random.bounded(-6, 24), x2 = random.bounded(-6, 24);
        const int y1 = random.bounded(-6, 20), y2 = random.bounded(-6, 20);
        const int pen = random.bounded(1, 5);
        c.setBrushColor(kBlue);
        c.setPenColor(kRed);
        c.setPenWidth(pen);
        c.rectangle(x1, y1, x2, y2);
        const int left = std::min(x1, x2), right = std::max(x1, x2);
        const int top = std::min(y1, y2), bottom = std::max(y1, y2);
        const int w = std::min({pen, right - left, bottom - top});
        for (int y = 0; y < c.height(); ++y) {
            for (int x = 0; x < c.width(); ++x) {
                const bool inside = x >= left && x < right && y >= top && y < bottom;
                const bool border = inside && w > 0
                                    && (y < top + w || y >= bottom - w || x < left + w
                                        || x >= right - w);
                const QRgb want = border ? kRed : inside ? kBlue : kWhite;
                if (c.pixel(x, y) != want)
                    QFAIL(qPrintable(QStringLiteral("(%1, %2)-(%3, %4) pen %5: pixel (%6, %7)")
                                         .arg(x1).arg(y1).arg(x2).arg(y2).arg(pen).arg(x).arg(y)));
            }
        }
    }
}

void TestCanvas::testSetPixelOutsideIgnored()
{
    Canvas c(QSize(5, 5));
    c.setPixel(-1, 0, kRed);
    c.setPixel(5, 0, kRed);
    c.setPixel(0, 5, kRed);
    c.setPixel(4, 4, kRed);
    // A write that slipped past the column check could wrap into a neighbouring row; the total of
    // one would show it.
    QCOMPARE(countColor(c, kRed), 1);
    QCOMPARE(c.pixel(4, 4), kRed);
}

void TestCanvas::testWideLine()
{
    Canvas c(QSize(40, 40));
    c.setPenWidth(100);
    QCOMPARE(c.penWidth(), 50);
    c.setPenWidth(5);
    c.setPenColor(kRed);
    c.moveTo(5, 20);
    c.lineTo(35, 20);
    // Width 5 is centred on the line: two rows on either side of row 20, so 18..22.
    for (int dy = -2; dy <= 2; ++dy)
        QCOMPARE(c.pixel(20, 20 + dy), kRed);
    QCOMPARE(c.pixel(20, 24), kWhite);
    QCOMPARE(c.pixel(20, 16), kWhite);
    // Thin drawing after a wide one goes on into the same image.
    c.setPenWidth(1);
    c.moveTo(0, 0);
    c.lineTo(3, 0);
    QCOMPARE(c.pixel(2, 0), kRed);
}

void TestCanvas::testDiscardPicture()
{
    CountingTarget target;
    auto first = Canvas::discardPicture(target);
    QCOMPARE(first->width(), 40);
    QCOMPARE(first->height(), 30);
    QCOMPARE(target.shown.get(), &first->image());

    // The target is resized and a nested drawing replaces its picture: the first canvas keeps
    // drawing into its own image, which stays alive.
    target.size = QSize(7, 5);
    auto second = Canvas::discardPicture(target);
    QCOMPARE(target.shown.get(), &second->image());
    QCOMPARE(second->image().size(), QSize(7, 5));
    first->setPenColor(kRed);
    first->moveTo(0, 29);
    first->lineTo(39, 29);
    QCOMPARE(first->pixel(38, 29), kRed);
    first->present();
    // One refresh in all: neither discardPicture nor the drawing refreshes, only present does, and
    // it still reaches the target though that now shows the second image.
    QCOMPARE(target.refreshes, 1);

    target.size = QSize(0, 0);
    auto empty = Canvas::discardPicture(target);
    QCOMPARE(empty->width(), 0);
    empty->setBrushColor(kRed);
    // An image without pixels must take these calls and simply paint nothing.
    empty->rectangle(0, 0, 10, 10);
    empty->moveTo(0, 0);
    empty->lineTo(5, 5);
}

QTEST_GUILESS_MAIN(TestCanvas)
#include "test_canvas.moc"
