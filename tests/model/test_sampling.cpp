#include "model/extendedsine.h"
#include "model/sampling.h"
#include "base/inputerror.h"

#include <QtTest>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>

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
    void testPumpedSampling_data();
    void testPumpedSampling();
    void testExtendedSine();
    void testDoubleSine();
    void testSineAsExtended_data();
    void testSineAsExtended();
    void testWorkArraysZeroedAgain();
    void testWithoutWorkArrays();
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
    s.step = step;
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
    sampleCurves(s);
    QCOMPARE(s.stepCount, count);
    QCOMPARE(s.curveA1.size(), size_t(count) + 1);
    QVERIFY(s.pointsReady());
    QVERIFY(s.dataReady);
}

void TestSampling::testQuarterSteps()
{
    ModelState s = model(0, 1, 0.25);
    sampleCurves(s);
    QCOMPARE(s.stepCount, 4);
    const float expected[] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(s.curveA1[i][0], expected[i]);
}

void TestSampling::testRunningSumTime()
{
    // 0.1 is not exact in binary: ten additions differ from 10 * 0.1 in the last bits.
    ModelState s = model(0.3, 0.3 + 1000 * 0.1, 0.1);
    sampleCurves(s);
    QCOMPARE(s.stepCount, 1000);
    double t = s.tmin;
    for (int i = 0; i < 1000; ++i)
        t += s.step;
    QCOMPARE(s.sampleTime, t + s.step);
    QCOMPARE(s.curveA3[1000][0], static_cast<float>(t - s.tmin));
    QVERIFY(t != s.tmin + 1000 * s.step);
    // The sine is taken of the running time, in extended precision.
    const long double a1 = 1.0L * std::sin(static_cast<long double>(10.1) * t + 0.0L);
    QCOMPARE(s.curveA1[1000][1], static_cast<float>(a1));
}

void TestSampling::testComponents()
{
    ModelState s = model(0, 2, 0.01);
    s.A1 = 0;
    s.A2 = 2;
    s.fi2 = 0.5;
    sampleCurves(s);
    for (int i = 0; i <= s.stepCount; ++i) {
        QCOMPARE(s.curveA1[i][1], 0.0f);
        QCOMPARE(s.curveA3[i][1], 0.0f);
        QCOMPARE(s.curveA1[i][2], 0.0f);
        QCOMPARE(s.curveA2[i][1], 0.0f);
        QCOMPARE(s.curveA2[i][2], s.curveA3[i][2]);
        QCOMPARE(s.dimA3[i], (PointF3{0, 0, 0}));
        QCOMPARE(s.viewA3[i], (PointF3{0, 0, 0}));
    }
    QCOMPARE(s.curveA2[0][2], static_cast<float>(2 * std::sin(0.5L)));
}

void TestSampling::testSecondCallReplacesEverything()
{
    ModelState s = model(0, 10, 0.01);
    sampleCurves(s);
    s.dimA1[5] = {1, 2, 3};
    const auto generation = s.generation;
    s.tmax = 1;
    sampleCurves(s);
    QCOMPARE(s.stepCount, 100);
    QVERIFY(s.pointsReady());
    QCOMPARE(s.dimA1[5], (PointF3{0, 0, 0}));
    QVERIFY(s.generation != generation);
    QVERIFY(s.dataReady);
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
    sampleCurves(s);
    s.tmin = tmin;
    s.tmax = tmax;
    s.step = step;
    bool refused = false;
    try {
        sampleCurves(s);
    } catch (const InputError &e) {
        refused = true;
        QVERIFY(e.message().startsWith(QStringLiteral("Внимание!")));
    }
    QVERIFY(refused);
    // Nothing is left for a renderer to index.
    QCOMPARE(s.stepCount, -1);
    QVERIFY(s.curveA1.empty() && s.viewA3.empty());
    QVERIFY(!s.pointsReady());
    QVERIFY(!s.dataReady);
}

void TestSampling::testParallelEqualsSerial()
{
    // Large enough to be split over two cores; every point must equal a single serial pass.
    ModelState s = model(0.7, 0.7 + 200000 * 0.0013, 0.0013);
    s.fi1 = 0.3;
    s.A2 = -3;
    sampleCurves(s);
    QCOMPARE(s.stepCount, 200000);
    double t = s.tmin;
    for (int i = 0; i <= s.stepCount; ++i) {
        // The model's doubles widened, not long double literals: 10.1L is another number.
        const long double w1 = 10.1, fi1 = 0.3;
        const float a1 = static_cast<float>(1.0L * sinExtended(w1 * t + fi1));
        const float a2 = static_cast<float>(-3.0L * sinExtended(10.0L * t + 0.0L));
        const PointF3 expected{static_cast<float>(t - s.tmin), a1, a2};
        if (s.curveA3[i] != expected)
            QFAIL(qPrintable(QStringLiteral("point %1 differs").arg(i)));
        t += s.step;
    }
    QCOMPARE(s.sampleTime, t);
}

void TestSampling::testPumpedSampling_data()
{
    QTest::addColumn<QString>("nested");
    // What a handler does from the pump after the first round of points.
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("stop") << "stop";
    // Larger arrays: their memory is new, the old freed under the outer sampling's feet.
    QTest::newRow("a larger sampling") << "larger";
    QTest::newRow("a refused sampling") << "refused";
}

// Messages run between rounds of points; a handler run there never finds points half filled,
// a stop ends the sampling with the arrays empty, and a sampling of its own ends the outer one,
// which then touches nothing (AddressSanitizer watches the freed arrays).
void TestSampling::testPumpedSampling()
{
    QFETCH(QString, nested);
    const double step = 0.0013;
    const std::int32_t count = std::int32_t(2 * kPumpPoints + 1000);
    ModelState s = model(0.7, 0.7 + count * step, step);
    s.keepWorkArrays = true;
    ModelState serial = s;
    sampleCurves(serial);
    QCOMPARE(serial.stepCount, count);

    int pumps = 0;
    bool seenHalfFilled = false;
    const std::int32_t larger = count + 7000;
    const bool complete = sampleCurves(s, [&] {
        ++pumps;
        seenHalfFilled = seenHalfFilled || s.pointsReady() || s.dataReady;
        if (pumps > 1)
            return;
        if (nested == "stop") {
            s.stopRequested = true;
        } else if (nested == "larger") {
            s.tmax = s.tmin + larger * step;
            sampleCurves(s);
        } else if (nested == "refused") {
            s.step = -1;
            QVERIFY_THROWS_EXCEPTION(InputError, sampleCurves(s));
        }
    });
    QVERIFY(!seenHalfFilled);
    QCOMPARE(pumps, nested == "nothing" ? 2 : 1);
    QCOMPARE(complete, nested == "nothing");
    if (nested == "nothing") {
        // Bit for bit what one pass gives.
        QCOMPARE(s.stepCount, count);
        QVERIFY(s.dataReady && s.pointsReady());
        QCOMPARE(s.sampleTime, serial.sampleTime);
        for (const auto &[ours, theirs] : {std::pair{&s.curveA1, &serial.curveA1},
                                          std::pair{&s.curveA2, &serial.curveA2},
                                          std::pair{&s.curveA3, &serial.curveA3}})
            QVERIFY(std::memcmp(ours->data(), theirs->data(), ours->size() * sizeof(PointF3)) == 0);
    } else if (nested == "larger") {
        // The nested sampling's points, whole.
        QCOMPARE(s.stepCount, larger);
        QVERIFY(s.dataReady && s.pointsReady());
        ModelState alone = s;
        sampleCurves(alone);
        QVERIFY(std::memcmp(s.curveA3.data(), alone.curveA3.data(),
                            s.curveA3.size() * sizeof(PointF3)) == 0);
    } else {
        QCOMPARE(s.stepCount, -1);
        QVERIFY(!s.dataReady && !s.pointsReady());
        QVERIFY(s.curveA1.empty());
    }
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
    // MinGW's library sine is the x87 unit's own instruction, some ulps off where glibc's is
    // within one: there only the floats are held to it.
#if !defined(_WIN32)
    QVERIFY(worst <= 0x1p-63L);
    // (The compiler folds the constant exactly; MinGW's library at run time does not.)
    QCOMPARE(sinExtended(1e9L), std::sin(1e9L));
#endif
    QCOMPARE(sinExtended(0.0L), 0.0L);
}

void TestSampling::testDoubleSine()
{
    // The double sine is trusted to 2^-51 by the sampling's bound; hold it to that against the
    // extended one (itself within an ulp of the library's) over the whole range it serves,
    // with small arguments and multiples of pi/2 among them.
    std::mt19937_64 random(19);
    std::uniform_real_distribution<double> wide(-0x1p19, 0x1p19), near(-1000, 1000);
    long double worst = 0;
    for (int i = 0; i < 400000; ++i) {
        double x = i % 2 ? wide(random) : near(random);
        if (i % 5 == 0)
            x = std::ldexp(x, -std::uniform_int_distribution<int>(0, 80)(random));
        if (i % 7 == 0)
            x = std::round(x / (std::numbers::pi / 2)) * (std::numbers::pi / 2);
        worst = std::max(worst, std::fabs(sinDouble(x) - sinExtended(x)));
    }
    QVERIFY2(worst <= 0x1p-51L, qPrintable(QString::number(double(worst))));
}

void TestSampling::testSineAsExtended_data()
{
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("fi");
    QTest::addColumn<bool>("ordinary");  // mostly taken the double way
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("start-up a1") << 1.0 << 10.1 << 0.0 << true;
    QTest::newRow("negative amplitude, phase") << -3.0 << 10.0 << 0.3 << true;
    QTest::newRow("odd numbers") << 0.7316 << 3.0001 << -2.5 << true;
    QTest::newRow("negative frequency") << 2.5 << -7.3 << 1.0 << true;
    QTest::newRow("large phase") << 1.0 << 10.0 << -1e5 << true;
    QTest::newRow("slow") << 1e-3 << 1e-3 << 0.0 << true;
    QTest::newRow("fast, beyond the double's reduction") << 1.0 << 3e3 << 0.0 << false;
    QTest::newRow("at pi, frequency 0") << 1.0 << 0.0 << std::numbers::pi << false;
    QTest::newRow("zero amplitude") << 0.0 << 10.1 << 0.0 << true;
    QTest::newRow("negative zero amplitude") << -0.0 << 10.1 << 0.2 << true;
    QTest::newRow("subnormal amplitude") << 5e-324 << 10.1 << 0.0 << true;
    QTest::newRow("tiny amplitude") << 1e-310 << 10.1 << 0.0 << true;
    QTest::newRow("float underflow") << 1e-44 << 10.1 << 0.0 << true;
    QTest::newRow("about the largest float") << 3.4028235e38 << 10.1 << 0.0 << true;
    QTest::newRow("beyond float") << -1e39 << 10.1 << 0.0 << true;
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << 10.1 << 0.0 << true;
    QTest::newRow("infinite amplitude") << inf << 10.1 << 0.0 << false;
    QTest::newRow("NaN amplitude") << nan << 10.1 << 0.0 << false;
    QTest::newRow("NaN frequency") << 1.0 << nan << 0.0 << false;
    QTest::newRow("infinite phase") << 1.0 << 10.0 << -inf << false;
}

void TestSampling::testSineAsExtended()
{
    // Every value bit for bit as the extended formula gives it: random times over 200 s, a
    // running sum, times where the sine crosses zero or peaks, negative, huge and odd times.
    QFETCH(double, A);
    QFETCH(double, w);
    QFETCH(double, fi);
    QFETCH(bool, ordinary);
    std::mt19937_64 random(std::hash<double>{}(A) ^ std::hash<double>{}(w));
    std::vector<double> t(100000);
    double sum = 0.37;
    for (size_t i = 0; i < t.size(); ++i) {
        switch (i % 8) {
        case 0: t[i] = sum += 0.0013; break;
        case 1: t[i] = std::uniform_real_distribution<double>(-200, 200)(random); break;
        case 2:  // sin(w t + fi) a hair from zero or from a peak
            t[i] = (std::round(t[i - 1] * w / std::numbers::pi * 2) * std::numbers::pi / 2 - fi) / w;
            break;
        case 3: t[i] = std::nextafter(t[i - 1], std::uniform_int_distribution<int>(0, 1)(random) ? 1e9 : -1e9); break;
        case 4: t[i] = std::uniform_real_distribution<double>(-1e5, 1e5)(random); break;
        case 5: t[i] = std::ldexp(1.0, std::uniform_int_distribution<int>(-1074, 30)(random)); break;
        default: t[i] = std::uniform_real_distribution<double>(0, 200)(random);
        }
    }
    t[1] = std::numeric_limits<double>::quiet_NaN();
    t[9] = std::numeric_limits<double>::infinity();
    t[17] = 0.0;
    t[25] = -0.0;
    std::vector<float> out(t.size());
    sampleSine(A, w, fi, t.data(), out.data(), t.size());
    const long double Ax = A, wx = w, fix = fi;
    int differ = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const float expected = static_cast<float>(Ax * sinExtended(wx * t[i] + fix));
        differ += std::bit_cast<std::uint32_t>(out[i]) != std::bit_cast<std::uint32_t>(expected);
    }
    QCOMPARE(differ, 0);
    // Over ordinary times (a running sum, 0 to 200 s) nearly all go the double way.
    std::vector<double> plain(20000);
    for (size_t i = 0; i < plain.size(); ++i)
        plain[i] = i % 2 ? plain[i - 1] + 0.0013 : std::uniform_real_distribution<double>(0, 200)(random);
    const size_t extended = sampleSine(A, w, fi, plain.data(), out.data(), plain.size());
    if (ordinary)
        QVERIFY2(extended < plain.size() / 50, qPrintable(QString::number(extended)));
    else
        QVERIFY2(extended > 0, "the extended way was never tried");
}

void TestSampling::testWorkArraysZeroedAgain()
{
    // Arrays with room enough keep their memory; the work arrays, filled as a renderer fills
    // them, are zero again after every sampling, the curves as a fresh sampling gives them.
    ModelState s = model(0, 1, 1e-5);
    s.fi2 = 1.1;
    for (const double tmax : {1.0, 1.0, 0.01, 0.3, 0.5, 2.0}) {
        for (PointArray *a : s.arrays())
            std::fill(a->begin(), a->end(), PointF3{7, 7, 7});
        s.tmax = tmax;
        sampleCurves(s);
        ModelState fresh = model(0, tmax, 1e-5);
        fresh.fi2 = 1.1;
        sampleCurves(fresh);
        const size_t n = static_cast<size_t>(s.stepCount) + 1;
        QCOMPARE(s.stepCount, fresh.stepCount);
        QVERIFY(s.pointsReady());
        QCOMPARE(s.sampleTime, fresh.sampleTime);
        for (size_t i = 3; i < 12; ++i) {
            const PointArray &a = *s.arrays()[i];
            QVERIFY(std::all_of(a.begin(), a.end(), [](const PointF3 &p) { return p == PointF3{0, 0, 0}; }));
        }
        for (size_t i = 0; i < 3; ++i)
            QVERIFY(std::memcmp(s.arrays()[i]->data(), fresh.arrays()[i]->data(), n * sizeof(PointF3)) == 0);
    }
}

// Without work arrays only the three curves take memory, and arrays an earlier sampling held
// are given back; curves transformed in place are sampled again, to the same points.
void TestSampling::testWithoutWorkArrays()
{
    ModelState s = model(0, 2, 0.001);
    sampleCurves(s);
    QVERIFY(s.viewA3.capacity() > 0);
    s.keepWorkArrays = false;
    sampleCurves(s);
    QVERIFY(s.pointsReady());
    const auto arrays = s.arrays();
    for (std::size_t i = 0; i < arrays.size(); ++i)
        QCOMPARE(arrays[i]->capacity(), i < 3 ? std::size_t{2001} : std::size_t{0});
    QVERIFY(arraysFitInMemory(s, 2001));

    const PointArray sampled = s.curveA3;
    sampleAgainIfTransformed(s);
    QCOMPARE(s.curveA3[7], sampled[7]);  // not transformed: left alone
    s.curveA3[7] = {9, 9, 9};
    s.curvesTransformed = true;
    const auto generation = s.generation;
    sampleAgainIfTransformed(s);
    QVERIFY(s.generation != generation);
    QVERIFY(!s.curvesTransformed);
    QVERIFY(std::memcmp(s.curveA3.data(), sampled.data(), sampled.size() * sizeof(PointF3)) == 0);
}

QTEST_GUILESS_MAIN(TestSampling)
#include "test_sampling.moc"
