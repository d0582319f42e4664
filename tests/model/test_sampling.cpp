#include "model/extendedsine.h"
#include "model/sampling.h"
#include "platform/core/inputerror.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace vortella;

class TestSampling : public QObject
{
    Q_OBJECT

private slots:
    void testStepCount_data();
    void testStepCount();
    void testQuarterSteps();
    void testRunningSumTime();
    void testComponents();
    void testSecondCallReplacesEverything();
    void testRefusedCounts_data();
    void testRefusedCounts();
    void testParallelEqualsSerial();
    void testExtendedSine();
};

namespace {

ModelState model(double tmin, double tmax, double step)
{
    ModelState s;
    s.A1 = 1;
    s.A2 = 1;
    s.w1 = 10.1;
    s.w2 = 10;
    s.tmin = tmin;
    s.tmax = tmax;
    s.Step = step;
    return s;
}

} // namespace

void TestSampling::testStepCount_data()
{
    QTest::addColumn<double>("tmin");
    QTest::addColumn<double>("tmax");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("count");
    QTest::newRow("2.5 steps -> 2") << 0.0 << 2.5 << 1.0 << 2;
    QTest::newRow("3.5 steps -> 4") << 0.0 << 3.5 << 1.0 << 4;
    QTest::newRow("under half a step") << 5.0 << 5.4 << 1.0 << 0;
    QTest::newRow("equal times") << 5.0 << 5.0 << 1.0 << 0;
    QTest::newRow("600 000 steps") << 0.0 << 150000.0 << 0.25 << 600000;
}

void TestSampling::testStepCount()
{
    QFETCH(double, tmin);
    QFETCH(double, tmax);
    QFETCH(double, step);
    QFETCH(int, count);
    ModelState s = model(tmin, tmax, step);
    SampleCurves(s);
    QCOMPARE(s.StepCount, count);
    QCOMPARE(s.CurveA1.size(), size_t(count) + 1);
    QVERIFY(s.pointsReady());
    QVERIFY(s.DataReady);
}

void TestSampling::testQuarterSteps()
{
    ModelState s = model(0, 1, 0.25);
    SampleCurves(s);
    QCOMPARE(s.StepCount, 4);
    const float expected[] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(s.CurveA1[i][0], expected[i]);
}

void TestSampling::testRunningSumTime()
{
    // 0.1 is not exact in binary: ten additions differ from 10 * 0.1 in the last bits.
    ModelState s = model(0.3, 0.3 + 1000 * 0.1, 0.1);
    SampleCurves(s);
    QCOMPARE(s.StepCount, 1000);
    double t = s.tmin;
    for (int i = 0; i < 1000; ++i)
        t += s.Step;
    QCOMPARE(s.SampleTime, t + s.Step);
    QCOMPARE(s.CurveA3[1000][0], static_cast<float>(t - s.tmin));
    QVERIFY(t != s.tmin + 1000 * s.Step);
    // The sine is taken of the running time, in extended precision.
    const long double a1 = 1.0L * std::sin(static_cast<long double>(10.1) * t + 0.0L);
    QCOMPARE(s.CurveA1[1000][1], static_cast<float>(a1));
}

void TestSampling::testComponents()
{
    ModelState s = model(0, 2, 0.01);
    s.A1 = 0;
    s.A2 = 2;
    s.fi2 = 0.5;
    SampleCurves(s);
    for (int i = 0; i <= s.StepCount; ++i) {
        QCOMPARE(s.CurveA1[i][1], 0.0f);
        QCOMPARE(s.CurveA3[i][1], 0.0f);
        QCOMPARE(s.CurveA1[i][2], 0.0f);
        QCOMPARE(s.CurveA2[i][1], 0.0f);
        QCOMPARE(s.CurveA2[i][2], s.CurveA3[i][2]);
        QCOMPARE(s.DimA3[i], (PointF3{0, 0, 0}));
        QCOMPARE(s.ViewA3[i], (PointF3{0, 0, 0}));
    }
    QCOMPARE(s.CurveA2[0][2], static_cast<float>(2 * std::sin(0.5L)));
}

void TestSampling::testSecondCallReplacesEverything()
{
    ModelState s = model(0, 10, 0.01);
    SampleCurves(s);
    s.DimA1[5] = {1, 2, 3};
    const auto generation = s.Generation;
    s.tmax = 1;
    SampleCurves(s);
    QCOMPARE(s.StepCount, 100);
    QVERIFY(s.pointsReady());
    QCOMPARE(s.DimA1[5], (PointF3{0, 0, 0}));
    QVERIFY(s.Generation != generation);
    QVERIFY(s.DataReady);
}

void TestSampling::testRefusedCounts_data()
{
    QTest::addColumn<double>("tmin");
    QTest::addColumn<double>("tmax");
    QTest::addColumn<double>("step");
    QTest::newRow("tmax below tmin") << 10.0 << 1.0 << 0.5;
    QTest::newRow("beyond 32 bits") << 0.0 << 1e9 << 1e-3;
    QTest::newRow("one beyond 32 bits") << 0.0 << 2147483648.0 << 1.0;
    QTest::newRow("zero step") << 0.0 << 1.0 << 0.0;
    QTest::newRow("nan") << 0.0 << std::numeric_limits<double>::quiet_NaN() << 1.0;
}

void TestSampling::testRefusedCounts()
{
    QFETCH(double, tmin);
    QFETCH(double, tmax);
    QFETCH(double, step);
    ModelState s = model(0, 1, 0.1);
    SampleCurves(s);
    s.tmin = tmin;
    s.tmax = tmax;
    s.Step = step;
    bool refused = false;
    try {
        SampleCurves(s);
    } catch (const InputError &e) {
        refused = true;
        QVERIFY(e.message().startsWith(QStringLiteral("Внимание!")));
    }
    QVERIFY(refused);
    // Nothing is left for a renderer to index.
    QCOMPARE(s.StepCount, -1);
    QVERIFY(s.CurveA1.empty() && s.ViewA3.empty());
    QVERIFY(!s.pointsReady());
    QVERIFY(!s.DataReady);
}

void TestSampling::testParallelEqualsSerial()
{
    // Large enough to be split over two cores; every point must equal a single serial pass.
    ModelState s = model(0.7, 0.7 + 200000 * 0.0013, 0.0013);
    s.fi1 = 0.3;
    s.A2 = -3;
    SampleCurves(s);
    QCOMPARE(s.StepCount, 200000);
    double t = s.tmin;
    for (int i = 0; i <= s.StepCount; ++i) {
        // The model's doubles widened, not long double literals: 10.1L is another number.
        const long double w1 = 10.1, fi1 = 0.3;
        const float a1 = static_cast<float>(1.0L * sinExtended(w1 * t + fi1));
        const float a2 = static_cast<float>(-3.0L * sinExtended(10.0L * t + 0.0L));
        const PointF3 expected{static_cast<float>(t - s.tmin), a1, a2};
        if (s.CurveA3[i] != expected)
            QFAIL(qPrintable(QStringLiteral("point %1 differs").arg(i)));
        t += s.Step;
    }
    QCOMPARE(s.SampleTime, t);
}

void TestSampling::testExtendedSine()
{
    // Within an ulp of the C library's extended sine, so no sampled float differs from it;
    // arguments beyond the exact reduction go to the library itself.
    int floatDiffs = 0;
    long double worst = 0;
    for (int i = -200000; i <= 200000; ++i) {
        const long double x = i * 0.0123456789L + (i % 3) * 1e5L;
        const long double a = sinExtended(x), b = std::sin(x);
        floatDiffs += static_cast<float>(a) != static_cast<float>(b);
        worst = std::max(worst, std::fabs(a - b));
    }
    QCOMPARE(floatDiffs, 0);
    QVERIFY(worst <= 0x1p-63L);
    QCOMPARE(sinExtended(1e9L), std::sin(1e9L));
    QCOMPARE(sinExtended(0.0L), 0.0L);
}

QTEST_GUILESS_MAIN(TestSampling)
#include "test_sampling.moc"
