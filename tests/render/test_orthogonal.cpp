#include "render/offscreentarget.h"
#include "render/orthogonalrenderer.h"
#include "render/pixelround.h"
#include "render/testrig.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <numbers>
#include <random>

using namespace vortella;
using namespace vortella::test;

class TestOrthogonal : public QObject
{
    Q_OBJECT

private slots:
    void testPlaneFigureIsMirrored();
    void testFixedAndVariableScale();
    void testZeroExtentFit_data();
    void testZeroExtentFit();
    void testEqualTimesDrawAxesOnly();
    void testUnsampledDrawsBackgroundOnly();
    void testAxesAroundCurves_data();
    void testAxesAroundCurves();
    void testCentringKeptBetweenTurns();
    void testTurningFrameFromFewerPoints_data();
    void testTurningFrameFromFewerPoints();
};

namespace {

constexpr double kPi = std::numbers::pi;

void distinctAxes(ColorTable &c)
{
    c.colorAxes1 = {10, 20, 30};
    c.colorAxes2 = {40, 50, 60};
    c.colorAxesTime = {70, 80, 90};
}

QRgb at(const OffscreenTarget &t, int x, int y)
{
    return t.image()->pixel(x, y);
}

bool viewFinite(const ModelState &m)
{
    for (const PointArray *a : {&m.viewA1, &m.viewA2, &m.viewA3})
        for (const PointF3 &p : *a)
            if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2]))
                return false;
    for (const Point2D &p : m.ortAxesPx)
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
    return std::isfinite(m.ortScale);
}

} // namespace

void TestOrthogonal::testPlaneFigureIsMirrored()
{
    // At t = 0 the figure is at (a1, a2) = (0.6, 0.8); a positive a1 lies left of the centre.
    Rig rig;
    rig.sample(1, 1, 1, 1, std::asin(0.6), std::asin(0.8), 0, 1, 0.01);
    rig.model.R = 1;
    distinctAxes(rig.colors);
    OffscreenTarget target({300, 200});
    drawOrthogonal(target, rig.ctx, 0, 0, true);
    // Extents 2 x 2 into 300 x 200: fitted by the height.
    QCOMPARE(rig.model.ortScale, 0.95 * 200 / 2);
    QCOMPARE(at(target, 150 - 57, 100 - 76), rgbOf(rig.colors.colorA3));
    QCOMPARE(at(target, 150 + 57, 100 - 76), rgbOf(rig.colors.colorArea));
    // Both systems project onto one cross, drawn last by the near one; the time axis is a point.
    QCOMPARE(countColor(*target.image(), rgbOf(rig.colors.colorAxes2)), 0);
    QCOMPARE(countColor(*target.image(), rgbOf(rig.colors.colorAxesTime)), 0);
    QCOMPARE(at(target, 150 - 95, 100), rgbOf(rig.colors.colorAxes1));
}

void TestOrthogonal::testFixedAndVariableScale()
{
    // a1 axis half length 0.5, fitted scale 95: the near a1 axis runs from 150 - 47.5 (102,
    // halves to even) to 198; at R = 2 from 55 to 245. Line-to leaves the right end unpainted.
    Rig rig;
    rig.sample(0.5, 1, 1, 1, 0.3, 0.9, 0, 10, 0.01);
    rig.showCurves(false, false, false);
    OffscreenTarget target({300, 200});
    const QRgb axis = rgbOf(rig.colors.colorAxes1), area = rgbOf(rig.colors.colorArea);
    struct Step
    {
        bool fixed;
        double r;
        double alfa;
        double scale;
        int left, right;  // ends of the near a1 axis when alfa is 0
        bool fitValidAfter;
    };
    const Step steps[] = {
        {true, 1, 0, 95, 102, 198, true},       // first drawing after a build fits
        {true, 2, 0, 190, 55, 245, true},       // R = 2 doubles about the centre
        {true, 2, kPi / 2, 190, 0, 0, true},    // turning keeps the pixel scale
        {false, 2, 0, 190, 55, 245, false},     // switched to variable: once at the old scale
        {false, 2, 0, 95, 102, 198, false},     // then refitted; R plays no part
        {true, 1.5, 0, 142.5, 79, 221, true},   // back to fixed: refitted, times R
    };
    rig.model.fitScaleValid = false;
    int n = 0;
    for (const Step &s : steps) {
        const QByteArray step = "step " + QByteArray::number(++n);
        rig.model.R = s.r;
        drawOrthogonal(target, rig.ctx, s.alfa, 0, s.fixed);
        QVERIFY2(std::fabs(rig.model.ortScale - s.scale) < 1e-9, step);
        QVERIFY2(rig.model.ortBaseScale == 95, step);
        QVERIFY2(rig.model.fitScaleValid == s.fitValidAfter, step);
        if (s.alfa != 0)
            continue;
        QVERIFY2(at(target, s.left, 100) == axis, step);
        QVERIFY2(at(target, s.left - 1, 100) == area, step);
        QVERIFY2(at(target, s.right - 1, 100) == axis, step);
        QVERIFY2(at(target, s.right, 100) == area, step);
    }
}

void TestOrthogonal::testZeroExtentFit_data()
{
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("scale");
    // 300 x 200 picture, both angles 0.
    QTest::newRow("no height: fitted by the width") << 1.0 << 0.0 << 0.95 * 300 / 2;
    QTest::newRow("no width: fitted by the height") << 0.0 << 1.0 << 0.95 * 200 / 2;
    QTest::newRow("neither: the old scale stays") << 0.0 << 0.0 << 7.0;
}

void TestOrthogonal::testZeroExtentFit()
{
    QFETCH(double, a1);
    QFETCH(double, a2);
    Rig rig;
    rig.sample(a1, a2, 1, 2, 0.3, 0.4, 0, 10, 0.01);
    rig.model.R = 1;
    rig.model.ortScale = rig.model.ortBaseScale = 7;
    OffscreenTarget target({300, 200});
    drawOrthogonal(target, rig.ctx, 0, 0, true);
    QTEST(rig.model.ortScale, "scale");
    QVERIFY(viewFinite(rig.model));
    QVERIFY(countColor(*target.image(), rgbOf(rig.colors.colorArea)) > 300 * 200 / 2);
}

void TestOrthogonal::testEqualTimesDrawAxesOnly()
{
    // A refused tmax left in the model: the time factor would divide by zero.
    Rig rig;
    rig.sample(1, 1, 1, 2, 0.3, 0.4, 0, 10, 0.01);
    rig.model.tmax = rig.model.tmin;
    rig.model.R = 1;
    distinctAxes(rig.colors);
    OffscreenTarget target({300, 200});
    drawOrthogonal(target, rig.ctx, kPi / 4, kPi / 4, true);
    QVERIFY(viewFinite(rig.model));
    QVERIFY(countColor(*target.image(), rgbOf(rig.colors.colorAxes1)) > 50);
    for (const ColorSlot &c : {rig.colors.colorA1, rig.colors.colorA2, rig.colors.colorA3})
        QCOMPARE(countColor(*target.image(), rgbOf(c)), 0);
}

void TestOrthogonal::testUnsampledDrawsBackgroundOnly()
{
    Rig rig;
    rig.model.stepCount = -1;
    rig.colors.colorArea = {1, 2, 3};
    OffscreenTarget target({120, 80});
    drawOrthogonal(target, rig.ctx, 0.5, 0.5, true);
    QCOMPARE(countColor(*target.image(), rgbOf(rig.colors.colorArea)), 120 * 80);
}

void TestOrthogonal::testAxesAroundCurves_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("nearOnTop");  // the near a1 axis over the a1 curve
    QTest::addColumn<bool>("farShown");

    // With both angles 0 the a1 curve lies on the near a1 axis.
    QTest::newRow("plain: near system again over the curves") << "plain" << 0.0 << true << false;
    QTest::newRow("depth: near system restored") << "depth" << 0.0 << true << false;
    QTest::newRow("plain: far system stays visible") << "plain" << kPi / 4 << true << true;
    QTest::newRow("depth: composition covers the far system") << "depth" << kPi / 4 << true << false;
}

void TestOrthogonal::testAxesAroundCurves()
{
    QFETCH(QString, mode);
    QFETCH(double, angle);
    QFETCH(bool, nearOnTop);
    QFETCH(bool, farShown);
    Rig rig;
    rig.sample(1, 1, 1, 1, 0.3, 0, 0, 7, 0.01);
    rig.model.R = 1;
    rig.mode.depthOrdered = mode == "depth";
    rig.mode.oscilloscope = mode == "oscilloscope";
    rig.mode.lineWidth = 3;
    distinctAxes(rig.colors);
    OffscreenTarget target({300, 200});
    drawOrthogonal(target, rig.ctx, angle, angle, true);
    const QImage &image = *target.image();
    QCOMPARE(countColor(image, rgbOf(rig.colors.colorAxes2)) > 0, farShown);
    if (angle != 0)
        return;
    QCOMPARE(image.pixel(160, 100), rgbOf(nearOnTop ? rig.colors.colorAxes1 : rig.colors.colorA1));
    // Just off the axis row the a1 curve shows (plain lines are 3 pixels wide).
    if (mode != "depth")
        QCOMPARE(image.pixel(160, 101), rgbOf(rig.colors.colorA1));
}

void TestOrthogonal::testCentringKeptBetweenTurns()
{
    // The centred curves are kept from one drawing to the next until a sampling, the count or
    // the time factor changes. Random turns, samplings, refused inputs (amplitudes and times
    // changed without sampling), time coefficients and scales: every picture and array as a
    // drawing that centres afresh, over scrambled arrays, gives them.
    std::mt19937 random(2026);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    Rig kept;
    kept.sample(1, 1, 10.1, 10, 0, 0, 0, 5, 0.01);
    kept.model.R = 1;
    Rig fresh;
    OffscreenTarget keptImage({297, 139}), freshImage({297, 139});
    for (int step = 0; step < 300; ++step) {
        ModelState &m = kept.model;
        switch (pick(0, 9)) {
        case 0:  // a new build, often with the same count
            kept.sample(real(-3, 3), real(-3, 3), real(0.5, 20), real(0.5, 20), real(-3, 3),
                        real(-3, 3), 0, pick(0, 1) ? 5 : real(1, 8), 0.01);
            break;
        case 1: m.A1 = pick(0, 3) ? real(-3, 3) : 0; break;
        case 2: m.A2 = real(-3, 3); break;
        case 3: m.tmax = pick(0, 3) ? real(-2, 9) : m.tmin; break;  // equal times too
        case 4: kept.mode.ortTimeCoef = pick(0, 12); break;
        case 5: m.R = real(0.2, 3); break;
        case 6: m.fitScaleValid = false; break;
        case 7: kept.mode.depthOrdered = !kept.mode.depthOrdered; break;
        default: break;  // a turn only
        }
        const double alfa = real(-7, 7), beta = real(-7, 7);
        const bool fixed = pick(0, 3) != 0;
        fresh.model = m;
        fresh.mode = kept.mode;
        fresh.model.ortCentredFrom.reset();
        for (PointArray *a : {&fresh.model.ortA1, &fresh.model.ortA2, &fresh.model.ortA3})
            std::fill(a->begin(), a->end(), PointF3{7, -7, 7});
        drawOrthogonal(keptImage, kept.ctx, alfa, beta, fixed);
        drawOrthogonal(freshImage, fresh.ctx, alfa, beta, fixed);
        const QByteArray where = "step " + QByteArray::number(step);
        QVERIFY2(*keptImage.image() == *freshImage.image(), where);
        const auto arrays = m.arrays();
        const auto freshArrays = fresh.model.arrays();
        for (size_t i = 6; i < 12; ++i) {
            QVERIFY2(arrays[i]->size() == freshArrays[i]->size(), where);
            QVERIFY2(std::memcmp(arrays[i]->data(), freshArrays[i]->data(),
                                 arrays[i]->size() * sizeof(PointF3)) == 0, where);
        }
        QVERIFY2(std::memcmp(&m.ortScale, &fresh.model.ortScale, sizeof(double)) == 0, where);
        QVERIFY2(m.ortCentredFrom == fresh.model.ortCentredFrom, where);
    }
}

void TestOrthogonal::testTurningFrameFromFewerPoints_data()
{
    QTest::addColumn<bool>("depthOrdered");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<bool>("fitted");  // the fixed scale's fit made before, as by a build
    QTest::newRow("fitted at every drawing") << false << false << false;
    QTest::newRow("fixed scale, fit kept") << false << true << true;
    QTest::newRow("fixed scale, fitted by this frame") << false << true << false;
    QTest::newRow("depth-ordered, always whole") << true << false << false;
}

void TestOrthogonal::testTurningFrameFromFewerPoints()
{
    // 10 000 steps drawn from at least 1001 points: every tenth, as a build of 1000 steps over
    // the same interval draws them. Asking for all the points or more draws whole, and so does
    // the next whole drawing after a thinned one: the picture left at a release.
    QFETCH(bool, depthOrdered);
    QFETCH(bool, fixed);
    QFETCH(bool, fitted);
    const QSize size(297, 139);
    const double alfa = 0.4, beta = -0.3;
    Rig base;
    base.sample(1, 0.7, 3, 2, 0.3, 0, 0, 10, 0.001);
    QCOMPARE(base.model.stepCount, 10000);
    base.model.R = 1.5;
    base.mode.depthOrdered = depthOrdered;
    if (fitted) {
        OffscreenTarget target(size);
        drawOrthogonal(target, base.ctx, 0.1, 0.2, true);
    }
    struct Drawn
    {
        QImage image;
        double scale;
    };
    const auto copyBase = [&](Rig &r) {
        r.model = base.model;
        r.mode = base.mode;
    };
    const auto draw = [&](Rig &r, std::int32_t detailPoints) {
        OffscreenTarget target(size);
        r.ctx.detailPoints = detailPoints;
        drawOrthogonal(target, r.ctx, alfa, beta, fixed);
        r.ctx.detailPoints = 0;
        return Drawn{*target.image(), r.model.ortScale};
    };

    Rig a, b, c;
    copyBase(a);
    copyBase(b);
    copyBase(c);
    const Drawn whole = draw(a, 0);
    QCOMPARE(draw(b, 10001).image, whole.image);
    const Drawn thinned = draw(c, 1001);
    if (depthOrdered) {
        QCOMPARE(thinned.image, whole.image);
        return;
    }
    QVERIFY(thinned.image != whole.image);
    if (fixed)
        QCOMPARE(thinned.scale, whole.scale);
    QCOMPARE(draw(c, 0).image, whole.image);

    // A fit made by the thinned frame comes from the whole figure; otherwise the frame is the
    // picture of the tenth points alone.
    if (fixed && !fitted)
        return;
    Rig tenth;
    copyBase(tenth);
    ModelState &m = tenth.model;
    for (PointArray *curve : {&m.curveA1, &m.curveA2, &m.curveA3}) {
        for (std::size_t j = 0; j <= 1000; ++j)
            (*curve)[j] = (*curve)[10 * j];
    }
    for (PointArray *array : m.arrays())
        array->resize(1001);
    m.stepCount = 1000;
    ++m.generation;
    QVERIFY(m.pointsReady());
    QCOMPARE(draw(tenth, 0).image, thinned.image);
}

QTEST_GUILESS_MAIN(TestOrthogonal)
#include "test_orthogonal.moc"
