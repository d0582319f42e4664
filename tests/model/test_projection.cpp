/*
 * Checks how a curve's points become picture coordinates: rotation by alfa and beta, scaling,
 * centring of the time axis and measuring of the extents. The projection of a single point is held
 * to values worked out by hand, then serves as the reference for rotating a whole curve. The
 * vector code is compared bit for bit with a scalar formula written out in the test, at Baseline
 * and, where the processor has it, Avx2. The forced vector level is the one state that could leak
 * between tests, so it is reset right after use.
 */
#include "model/projection.h"
#include "platform/vectorlevel.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>

using namespace vortella;

class TestProjection : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot once for each row of its _data twin; the names in QFETCH must match the
    // column names there.
    void testProjectPoint_data();
    void testProjectPoint();
    void testRotateCurve();
    void testRotateCurveFourAtATime_data();
    void testRotateCurveFourAtATime();
    void testCentreTimeAxis_data();
    void testCentreTimeAxis();
    void testMeasureExtents_data();
    void testMeasureExtents();
};

void TestProjection::testProjectPoint_data()
{
    QTest::addColumn<double>("alfa");
    QTest::addColumn<double>("beta");
    QTest::addColumn<double>("qx");
    QTest::addColumn<double>("qy");
    const double pi = std::numbers::pi;
    // p = (a1 2, a2 3, time 5)
    QTest::newRow("plane figure") << 0.0 << 0.0 << 2.0 << 3.0;
    QTest::newRow("alfa 90: time on -x") << pi / 2 << 0.0 << -5.0 << 3.0;
    QTest::newRow("beta 90: v on y") << 0.0 << pi / 2 << 2.0 << 5.0;
    QTest::newRow("45, 45") << pi / 4 << pi / 4 << (2 - 5) * std::sqrt(0.5)
                            << 3 * std::sqrt(0.5) + (2 + 5) * 0.5;
}

void TestProjection::testProjectPoint()
{
    QFETCH(double, alfa);
    QFETCH(double, beta);
    QFETCH(double, qx);
    QFETCH(double, qy);
    Point2D q;
    projectPoint({2, 3, 5}, alfa, beta, q);
    // The tolerance is needed because cos(pi / 2) in doubles is about 6e-17, not zero, so the 90°
    // rows miss their round values slightly.
    QVERIFY(std::fabs(q.x - qx) < 1e-12);
    QVERIFY(std::fabs(q.y - qy) < 1e-12);
    Point2D scaled;
    scalePoint(q, 2.5, scaled);
    QCOMPARE(scaled.x, q.x * 2.5);
    QCOMPARE(scaled.y, q.y * 2.5);
}

void TestProjection::testRotateCurve()
{
    // Curve points are stored time first: {5, 2, 3} is t = 5, a = 2, b = 3, the point that
    // projectPoint takes below as {2, 3, 5}.
    const PointArray src{{5, 2, 3}, {-1, 0.5f, -4}};
    PointArray dst(2);
    // The last argument is the index of the last point, not a count: 1 covers both points here,
    // and -1 further down covers none.
    rotateCurve(src, dst, 0, 0, 2, 1);
    QCOMPARE(dst[0], (PointF3{4, 6, 10}));  // (a s, b s, t s)
    QCOMPARE(dst[1], (PointF3{1, -8, -2}));

    // The first two components are s times the projection of (a, b, t).
    const double alfa = 0.7, beta = -0.3;
    rotateCurve(src, dst, alfa, beta, 3, 1);
    Point2D q;
    projectPoint({2, 3, 5}, alfa, beta, q);
    QCOMPARE(dst[0][0], float(q.x * 3));
    QCOMPARE(dst[0][1], float(q.y * 3));

    // Nothing happens without points.
    PointArray untouched{{9, 9, 9}};
    rotateCurve(src, untouched, 0, 0, 1, -1);
    QCOMPARE(untouched[0], (PointF3{9, 9, 9}));
}

// Four points at a time in vectors, the last few one by one, both halves on both cores: every
// point gets the bits of the per-point formula at every vector level, the centring included,
// in place or not, for values from tiny to infinite and NaN.
void TestProjection::testRotateCurveFourAtATime_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<bool>("inPlace");
    // 1 and 3 points never fill a group of four, 4 fills one exactly, and 5, 9 and 60001 leave one
    // point over.
    for (const int count : {1, 3, 4, 5, 9, 60001})
        for (const bool centred : {false, true})
            QTest::addRow("%d points%s", count, centred ? ", centred" : "") << count << centred
                                                                           << false;
    QTest::newRow("in place, centred") << 1003 << true << true;
}

void TestProjection::testRotateCurveFourAtATime()
{
    QFETCH(int, count);
    QFETCH(bool, centred);
    QFETCH(bool, inPlace);
    // Seeded with the count, so a failing row fails again on the same points, and the centred and
    // plain rows share their input.
    std::mt19937 random(count);
    std::uniform_real_distribution<float> spread(-3.0f, 3.0f);
    const float special[] = {0.0f, -0.0f, 1e-40f, -3.4e38f, std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()};
    PointArray source(count);
    for (int i = 0; i < count; ++i) {
        for (float &c : source[i])
            c = random() % 9 == 0 ? special[random() % 6] : spread(random);
    }
    const double alfa = 0.7, beta = -2.1, s = 37.5;
    const TimeCentring centring = centred ? TimeCentring{0.25, 3.5, true} : TimeCentring{};
    const double ca = std::cos(alfa), sa = std::sin(alfa), cb = std::cos(beta), sb = std::sin(beta);
    PointArray want(count);
    for (int i = 0; i < count; ++i) {
        const PointF3 p = source[i];
        // Centred time is rounded to float before the rotation, while the rest stays in double
        // until the final conversion. Without this cast the last bits of the expected values would
        // differ.
        const double t = centred ? static_cast<float>((p[0] - 0.25) * 3.5) : p[0];
        const double u = p[1] * ca - t * sa, v = p[1] * sa + t * ca;
        want[i] = {float(u * s), float((p[2] * cb + v * sb) * s), float((-p[2] * sb + v * cb) * s)};
    }
    // QCOMPARE on floats is fuzzy and would let a wrong last bit pass. Comparing bytes also tells
    // -0 from 0; a NaN matches any other NaN, whatever its bits.
    const auto same = [](float a, float b) {
        return std::isnan(a) ? std::isnan(b) : std::memcmp(&a, &b, sizeof a) == 0;
    };
    for (const VectorLevel level : {VectorLevel::Baseline, VectorLevel::Avx2}) {
        if (level > detectedVectorLevel())
            continue;
        forceVectorLevelForTesting(level);
        // In place, each level starts again from the source points, since the call overwrites its
        // input.
        PointArray got = inPlace ? source : PointArray(count);
        rotateCurve(inPlace ? got : source, got, alfa, beta, s, count - 1, centring);
        // Reset before the comparison: QFAIL returns from the function and would leave the level
        // forced for later tests.
        resetVectorLevelForTesting();
        for (int i = 0; i < count; ++i) {
            for (int c = 0; c < 3; ++c) {
                if (!same(got[i][c], want[i][c]))
                    QFAIL(qPrintable(QStringLiteral("point %1, coordinate %2: %3, not %4")
                                         .arg(i).arg(c).arg(got[i][c]).arg(want[i][c])));
            }
        }
    }
}

void TestProjection::testCentreTimeAxis_data()
{
    QTest::addColumn<int>("stepCount");
    QTest::addColumn<int>("middle");
    // A half goes to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1: nearest(0.5) = 0") << 1 << 0;
    QTest::newRow("5: nearest(2.5) = 2") << 5 << 2;
    QTest::newRow("7: nearest(3.5) = 4") << 7 << 4;
}

void TestProjection::testCentreTimeAxis()
{
    QFETCH(int, stepCount);
    QFETCH(int, middle);
    PointArray src, dst(stepCount + 1);
    for (int i = 0; i <= stepCount; ++i)
        src.push_back({float(i), float(i + 10), float(-i)});
    // The source times equal their indices, so 5 steps with middle 2 and scale 2 give -4, -2, 0,
    // 2, 4, 6.
    centreTimeAxis(src, dst, 2.0, stepCount);
    QCOMPARE(dst[middle][0], 0.0f);
    for (int i = 0; i <= stepCount; ++i) {
        QCOMPARE(dst[i][0], float((i - middle) * 2.0));
        QCOMPARE(dst[i][1], src[i][1]);
        QCOMPARE(dst[i][2], src[i][2]);
    }
}

void TestProjection::testMeasureExtents_data()
{
    QTest::addColumn<double>("xmax");
    QTest::addColumn<double>("xmin");
    QTest::addColumn<double>("width");
    // xmax - xmin is 4 in all three rows, yet the expected width differs: it depends on where zero
    // lies in the range.
    QTest::newRow("1, -3 -> 6") << 1.0 << -3.0 << 6.0;
    QTest::newRow("2, -2 -> 4") << 2.0 << -2.0 << 4.0;
    QTest::newRow("3, -1 -> 10") << 3.0 << -1.0 << 10.0;
}

void TestProjection::testMeasureExtents()
{
    QFETCH(double, xmax);
    QFETCH(double, xmin);
    QFETCH(double, width);
    // The axis points span [xmin, xmax] in x and in y; the figure lies inside that range.
    Point2D p[8];
    for (Point2D &q : p)
        q = {0, 0};
    p[0] = {xmax, xmax};
    p[1] = {xmin, xmin};
    const PointArray figure{{0, 0.5f, 0.5f}, {0, -0.5f, 0.25f}};
    double w = 0, h = 0;
    measureExtents(p, figure, 0, 0, 1, w, h);
    QCOMPARE(w, width);
    QCOMPARE(h, width);

    // A figure reaching beyond the axes widens the range (alfa = beta = 0: x = a1, y = a2).
    const PointArray wide{{0, 7, -9}};
    measureExtents(p, wide, 0, 0, 0, w, h);
    // The same range built from axis points alone: x from xmin to 7, y from -9 to xmax. The figure
    // at the origin lies inside it and adds nothing.
    Point2D r[8] = {{7, std::max(xmax, -9.0)}, {xmin, -9}};
    double w2 = 0, h2 = 0;
    measureExtents(r, PointArray{{0, 0, 0}}, 0, 0, 0, w2, h2);
    QCOMPARE(w, w2);
    QCOMPARE(h, h2);
}

// No widgets are used, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestProjection)
#include "test_projection.moc"
