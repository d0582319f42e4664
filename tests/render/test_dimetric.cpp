/*
 * Checks drawDimetric from layout to finished picture, drawing into an offscreen target and
 * reading back its pixels and the layout values left in the model. Most tests sample the model
 * through the Rig, adjust modes, colours or the pump hook, and then draw. Sampling has to come
 * before the draw, since an unsampled model yields only the background. Several tests change a
 * colour from within a pump to tell which pass painted a pixel: the background is painted before
 * the first pump, the depth composition after it.
 */
#include "render/dimetricrenderer.h"
#include "render/offscreentarget.h"
#include "render/pixelround.h"
#include "render/testrig.h"

#include <QtTest>

#include <cmath>
#include <numbers>

using namespace vortella;
using namespace vortella::test;

class TestDimetric : public QObject
{
    Q_OBJECT

private slots:
    void testLayout_data();
    void testLayout();
    void testUnsampledDrawsBackgroundOnly();
    void testEqualTimesDrawAxesOnly();
    void testStepCountZero_data();
    void testStepCountZero();
    void testStopDuringPlainDrawing();
    void testStopDuringPointPassStillComposesFirstColumns();
    void testLargePictureDepthOrderedDrawnWhole();
    void testNegativeTimeRoom_data();
    void testNegativeTimeRoom();
};

namespace {

// Gives the near cross, the far cross and the time axis colours of their own, so that a pixel
// tells which of them painted it.
void distinctAxes(ColorTable &c)
{
    c.colorAxes1 = {10, 20, 30};
    c.colorAxes2 = {40, 50, 60};
    c.colorAxesTime = {70, 80, 90};
}

// Drops the alpha byte, as bare does for a slot, so the two can be compared directly. Reads the
// target's current image, hence only after a drawing.
QRgb at(const OffscreenTarget &t, int x, int y)
{
    return t.image()->pixel(x, y) & 0xffffffu;
}

QRgb bare(const ColorSlot &s)
{
    return rgbOf(s) & 0xffffffu;
}

} // namespace

void TestDimetric::testLayout_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("nearX");
    QTest::addColumn<int>("nearY");
    QTest::addColumn<int>("farX");
    QTest::addColumn<int>("farY");

    // c = 3, tmin 0, tmax 10 throughout.
    QTest::newRow("height limits the time axis") << 688 << 414 << 1.0 << 1.0
                                                 << 414 / (2 + 3 * 0.7071) << 237 << 314 << 450
                                                 << 100;
    // The scale is 300 / 4.1213 = 72.79 and the room 300 - 2 * 72.79 = 154.4 both ways, which is
    // the distance of 154 between the origins (73 to 227).
    QTest::newRow("square: equal room takes the width branch")
        << 300 << 300 << 1.0 << 1.0 << 300 / (2 + 3 * 0.7071) << 73 << 227 << 227 << 73;
    QTest::newRow("larger a1 scales by the width")
        << 688 << 414 << 2.0 << 1.0 << 688 / (4 + 6 * 0.7071) << 220 << 331 << 467 << 83;
    QTest::newRow("negative amplitudes count by size")
        << 688 << 414 << -1.0 << 1.0 << 414 / (2 + 3 * 0.7071) << 237 << 314 << 450 << 100;
    // The amplitudes are replaced by 1e-9 in the scale, but the half lengths use the real zeros.
    // The room is then the full height, 414: 137 to 551 across and 414 to 0 upwards.
    QTest::newRow("both zero stays finite")
        << 688 << 414 << 0.0 << 0.0 << 414 / (2e-9 + 1e-9 * 3 * 0.707) << 137 << 414 << 551 << 0;
}

void TestDimetric::testLayout()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(double, a1);
    QFETCH(double, a2);
    QFETCH(double, scale);
    Rig rig;
    rig.sample(a1, a2, 1, 1, 0, 0, 0, 10, 0.01);
    // The curves are hidden so that they cannot cover the axis pixels read below.
    rig.showCurves(false, false, false);
    distinctAxes(rig.colors);
    OffscreenTarget target({w, h});
    drawDimetric(target, rig.ctx);

    const ModelState &m = rig.model;
    QTEST(m.nearX, "nearX");
    QTEST(m.nearY, "nearY");
    QTEST(m.farX, "farX");
    QTEST(m.farY, "farY");
    // The tolerance pins down the rounded constants in the table: sqrt(2) / 2 in place of 0.7071
    // would already change the scale by about 5e-6.
    QVERIFY(std::fabs(m.dimScale / scale - 1) < 1e-12);
    QCOMPARE(m.dimHalfA1, std::fabs(a1) * m.dimScale);
    const double room = std::min(w - 2 * m.dimHalfA1, h - 2 * m.dimHalfA2);
    QVERIFY(std::fabs(m.dimTimeRoom - room) < 1e-9);
    // A time unit shifts a point by sqrt(2) / 4 of the time scale both ways. Over the span of 10
    // that has to fill the room, so the scale is 4 * room / (10 * sqrt(2)).
    QVERIFY(std::fabs(m.dimTimeScale - 2 * room / (5 * std::numbers::sqrt2)) < 1e-9);

    // With zero amplitudes the crosses shrink to nothing and there are no ends to look at.
    if (m.dimHalfA1 < 1)
        return;
    // Each cross: the left and upper ends are painted, line-to leaves the right and lower ends.
    const QRgb area = bare(rig.colors.colorArea);
    const int nearLeft = nearestPixel(m.nearX - m.dimHalfA1);
    const int nearRight = nearestPixel(m.nearX + m.dimHalfA1);
    QCOMPARE(at(target, nearLeft, m.nearY), bare(rig.colors.colorAxes1));
    QCOMPARE(at(target, nearRight - 1, m.nearY), bare(rig.colors.colorAxes1));
    QCOMPARE(at(target, nearRight, m.nearY), area);
    const int farLeft = nearestPixel(m.farX - m.dimHalfA1);
    const int farRight = nearestPixel(m.farX + m.dimHalfA1);
    const int farTop = nearestPixel(m.farY - m.dimHalfA2);
    const int farBottom = nearestPixel(m.farY + m.dimHalfA2);
    QCOMPARE(at(target, farLeft, m.farY), bare(rig.colors.colorAxes2));
    // In the square row the far cross ends at 227 + 72.79, rounded to 300, one past the last
    // column, where no pixel can be read.
    if (farRight < w)
        QCOMPARE(at(target, farRight, m.farY), area);
    // The far cross touches the upper edge, and its end may round to -1: 100 - 100.45 still gives
    // row 0, a little more would not.
    QCOMPARE(at(target, m.farX, std::max(farTop, 0)), bare(rig.colors.colorAxes2));
    QCOMPARE(at(target, m.farX, farBottom - 1), bare(rig.colors.colorAxes2));
    QCOMPARE(at(target, m.farX, farBottom), area);
    QVERIFY(countColor(*target.image(), rgbOf(rig.colors.colorAxesTime)) > 100);
}

void TestDimetric::testUnsampledDrawsBackgroundOnly()
{
    Rig rig;
    rig.colors.colorArea = {1, 2, 3};
    OffscreenTarget target({120, 80});
    drawDimetric(target, rig.ctx);
    QCOMPARE(countColor(*target.image(), rgbOf(rig.colors.colorArea)), 120 * 80);
}

void TestDimetric::testEqualTimesDrawAxesOnly()
{
    // A refused tmax stays in the model after sampling: the time span is then zero.
    Rig rig;
    rig.sample(1, 1, 1, 2, 0.3, 0.7, 0, 10, 0.01);
    rig.model.tmax = rig.model.tmin;
    distinctAxes(rig.colors);
    OffscreenTarget target({300, 200});
    drawDimetric(target, rig.ctx);
    const ModelState &m = rig.model;
    QCOMPARE(m.dimTimeScale, 0.0);
    QVERIFY(std::isfinite(m.dimScale) && std::isfinite(m.dimTimeRoom));
    QCOMPARE(at(target, nearestPixel(m.nearX - m.dimHalfA1), m.nearY),
             bare(rig.colors.colorAxes1));
    for (const ColorSlot &c : {rig.colors.colorA1, rig.colors.colorA2, rig.colors.colorA3})
        QCOMPARE(countColor(*target.image(), rgbOf(c)), 0);
}

void TestDimetric::testStepCountZero_data()
{
    QTest::addColumn<bool>("depth");
    QTest::addColumn<int>("dots");
    QTest::newRow("plain: a move and an empty line") << false << 0;
    QTest::newRow("depth: the single point is deposited") << true << 1;
}

void TestDimetric::testStepCountZero()
{
    QFETCH(bool, depth);
    Rig rig;
    rig.mode.depthOrdered = depth;
    // A step of 1 does not fit into a span of 0.4, so the arrays hold the starting point alone.
    rig.sample(1, 1, 1, 1, 0.5, 1.0, 0, 0.4, 1);
    QCOMPARE(rig.model.stepCount, 0);
    OffscreenTarget target({300, 200});
    drawDimetric(target, rig.ctx);
    // a1 and a2 start on the near axes, which are drawn again over the curves; a1 + a2 does not.
    const ModelState &m = rig.model;
    QTEST(countColor(*target.image(), rgbOf(rig.colors.colorA3)), "dots");
    QCOMPARE(countColor(*target.image(), rgbOf(rig.colors.colorA1)), 0);
    QCOMPARE(countColor(*target.image(), rgbOf(rig.colors.colorA2)), 0);
    if (depth) {
        // Point 0 has no time offset, so its pixel follows from the near origin without the
        // sideways shift.
        const int x = m.nearX - nearestPixel(m.dimA3[0][1]);
        const int y = m.nearY - nearestPixel(m.dimA3[0][2]);
        QCOMPARE(at(target, x, y), bare(rig.colors.colorA3));
    }
}

void TestDimetric::testStopDuringPlainDrawing()
{
    Rig rig;
    rig.sample(1, 1, 1, 2, 0, 0, 0, 200, 0.01);
    QCOMPARE(rig.model.stepCount, 20000);
    // The plain mode pumps only with this flag set; the depth tests below get their pumps without
    // it.
    rig.model.pumpMessages = true;
    rig.pump.onPump = [&](int n) {
        if (n == 2)
            rig.model.stopRequested = true;
    };
    OffscreenTarget target({321, 202});
    drawDimetric(target, rig.ctx);
    // a1 stops after point 5000; a2 and a1 + a2 each still pump at their point 0, draw their
    // empty first line and stop.
    QCOMPARE(rig.pump.pumps, 4);
    // One refresh before each of the 4 pumps and one for the finished picture.
    QCOMPARE(target.refreshCount(), 5);
    const QImage &image = *target.image();
    QVERIFY(countColor(image, rgbOf(rig.colors.colorA1)) > 0);
    QCOMPARE(countColor(image, rgbOf(rig.colors.colorA2)), 0);
    QCOMPARE(countColor(image, rgbOf(rig.colors.colorA3)), 0);
    // The near cross is still drawn last.
    const ModelState &m = rig.model;
    QCOMPARE(at(target, nearestPixel(m.nearX - m.dimHalfA1), m.nearY),
             bare(rig.colors.colorAxes1));

    // With the flag cleared, the next drawing into the same target is complete, so a stopped one
    // leaves nothing behind that holds back its successor.
    rig.model.stopRequested = false;
    rig.pump.onPump = nullptr;
    drawDimetric(target, rig.ctx);
    QVERIFY(countColor(*target.image(), rgbOf(rig.colors.colorA2)) > 0);
    QVERIFY(countColor(*target.image(), rgbOf(rig.colors.colorA3)) > 0);
}

void TestDimetric::testStopDuringPointPassStillComposesFirstColumns()
{
    Rig rig;
    rig.mode.depthOrdered = true;
    rig.sample(1, 1, 1, 2, 0, 0, 0, 10, 0.01);
    const ColorSlot before{200, 200, 200}, after{100, 150, 200};
    rig.colors.colorArea = before;
    // Pumps: the reset pass at columns 0, 100, ..., 600, once after it, then the point pass
    // at point 0, where the stop comes (and a colour change, read at composition time).
    rig.pump.onPump = [&](int n) {
        // Pumps 1 to 7 are the reset columns, 8 follows the reset and 9 is point 0. The colour
        // changes together with the stop, so whatever shows the new colour was painted by the
        // composition.
        if (n == 9) {
            rig.model.stopRequested = true;
            rig.colors.colorArea = after;
        }
    };
    OffscreenTarget target({688, 414});
    drawDimetric(target, rig.ctx);
    // The composition paints columns 1..99, then its check at column 100 ends the drawing.
    QCOMPARE(rig.pump.pumps, 10);
    // Columns 50 and 99 lie before the check at column 100, and 100 and 150 behind it. Row 200 is
    // clear of axes and curves at these columns.
    QCOMPARE(at(target, 50, 200), bare(after));
    QCOMPARE(at(target, 99, 200), bare(after));
    QCOMPARE(at(target, 100, 200), bare(before));
    QCOMPARE(at(target, 150, 200), bare(before));
}

void TestDimetric::testLargePictureDepthOrderedDrawnWhole()
{
    Rig rig;
    rig.mode.depthOrdered = true;
    rig.sample(1, 1, 0, 1, std::numbers::pi / 2, 0, 0, 10, 0.01);
    const ColorSlot before{200, 200, 200}, after{100, 150, 200};
    rig.colors.colorArea = before;
    // Sets the same colour on each pump, so the background keeps the old one and the composition
    // uses the new one.
    rig.pump.onPump = [&](int) { rig.colors.colorArea = after; };
    const std::uint64_t generation = rig.model.generation;
    // Larger than the buffers start out, so they have to grow during the drawing, which the
    // model's generation records.
    const int w = 2600, h = 1700;
    OffscreenTarget target({w, h});
    drawDimetric(target, rig.ctx);

    // One column and one row more than the picture, as cells are addressed by pixel numbers up to
    // and including w and h.
    QVERIFY(rig.depth.columns() >= w + 1);
    QVERIFY(rig.depth.rows() >= h + 1);
    QVERIFY(rig.model.generation > generation);
    // Composed (the colour after the first pump) up to the last column and row; column 0 and
    // row 0 keep the background.
    QCOMPARE(at(target, w - 1, h - 1), bare(after));
    QCOMPARE(at(target, 1000, h - 50), bare(after));
    QCOMPARE(at(target, 0, h - 1), bare(before));
    // The far a1 axis reaches past column 2000; the composition paints over it.
    const ModelState &m = rig.model;
    QVERIFY(nearestPixel(m.farX + m.dimHalfA1) > 2050);
    // The axis was drawn here before the composition, so the new background colour shows that the
    // composition reached this far right.
    QCOMPARE(at(target, 2050, m.farY), bare(after));
    QVERIFY(countColor(*target.image(), rgbOf(rig.colors.colorA1)) > 100);

    // A smaller picture afterwards keeps the buffers.
    const std::uint64_t grown = rig.model.generation;
    OffscreenTarget small({300, 200});
    drawDimetric(small, rig.ctx);
    // An unchanged generation means that the buffers were not reallocated for the smaller picture.
    QCOMPARE(rig.model.generation, grown);
}

void TestDimetric::testNegativeTimeRoom_data()
{
    QTest::addColumn<bool>("depth");
    QTest::newRow("plain: the canvas clips") << false;
    QTest::newRow("depth: points outside the picture are skipped") << true;
}

void TestDimetric::testNegativeTimeRoom()
{
    // A wide, low picture with a short time axis and nearly equal amplitudes: the far origin
    // lies below and left of the near one, and much of the figure outside the picture.
    QFETCH(bool, depth);
    Rig rig;
    rig.mode.depthOrdered = depth;
    // Blocks of 3 x 3 make the depth case meet the picture's edges with more than single cells.
    rig.mode.tripleWidth = true;
    rig.mode.dimTimeCoef = 0.1f;
    rig.sample(1, 0.99, 1, 2, 0.3, 0.4, 0, 10, 0.01);
    OffscreenTarget target({2000, 300});
    drawDimetric(target, rig.ctx);
    const ModelState &m = rig.model;
    // The larger a1 scales by the width: 2000 / (2 + 0.1 * 0.7071) is about 966 pixels per unit.
    // The height then leaves 300 - 2 * 0.99 * 966, about -1612, and this negative room turns the
    // direction from the near to the far origin around.
    QVERIFY(m.dimTimeRoom < 0);
    QVERIFY(m.farX < m.nearX && m.farY > m.nearY);
    // A good part of the curve still has to appear, so skipping or clipping the outside points
    // must not end the drawing early.
    QVERIFY(countColor(*target.image(), rgbOf(rig.colors.colorA3)) > 100);
}

QTEST_GUILESS_MAIN(TestDimetric)
#include "test_dimetric.moc"
