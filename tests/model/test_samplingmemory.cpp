// Sampling when the memory for the arrays cannot be had. A process of its own, since it
// limits its own address space.

#include "model/sampling.h"
#include "base/inputerror.h"
#include "platform/systemmemory.h"

#include <QtTest>

#include <sys/resource.h>

using namespace vortella;

class TestSamplingMemory : public QObject
{
    Q_OBJECT

private slots:
    void testArraysThatCannotBeAllocated();
    void testArraysBeyondAvailableMemory();
};

void TestSamplingMemory::testArraysThatCannotBeAllocated()
{
    ModelState s;
    s.A1 = s.A2 = 1;
    s.w1 = 10.1;
    s.w2 = 10;
    s.tmin = 0;
    s.tmax = 1;
    s.step = 0.25;
    sampleCurves(s);
    QVERIFY(s.pointsReady());

    // 15 million points want 2.2 GB, 180 MB an array: more than the address space left us
    // below, or, under AddressSanitizer (whose own reservations an address-space limit would
    // break), more than its largest allocation (the test's ASAN_OPTIONS set 100 MB).
#if !defined(__SANITIZE_ADDRESS__)
    rlimit limit{};
    QVERIFY(getrlimit(RLIMIT_AS, &limit) == 0);
    const rlimit saved = limit;
    FILE *statm = fopen("/proc/self/statm", "r");
    QVERIFY(statm);
    unsigned long pages = 0;  // the address space in use now
    QVERIFY(fscanf(statm, "%lu", &pages) == 1);
    fclose(statm);
    limit.rlim_cur = pages * 4096UL + (256UL << 20);
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_cur > limit.rlim_max)
        QSKIP("the address space cannot be limited here");
    QVERIFY(setrlimit(RLIMIT_AS, &limit) == 0);
#endif

    s.tmax = 15'000'000;
    s.step = 1;
    QString message;
    try {
        sampleCurves(s);
    } catch (const InputError &e) {
        message = e.message();
    }
#if !defined(__SANITIZE_ADDRESS__)
    setrlimit(RLIMIT_AS, &saved);
#endif

    QVERIFY2(message.startsWith(QStringLiteral("Внимание! Недостаточно памяти")), qPrintable(message));
    QCOMPARE(s.stepCount, -1);
    QVERIFY(s.curveA1.empty() && s.dimA1.empty() && s.ortA1.empty() && s.viewA3.empty());
    QVERIFY(!s.pointsReady());
    QVERIFY(!s.dataReady);

    // A later sampling that fits works again.
    s.tmax = 10;
    sampleCurves(s);
    QVERIFY(s.pointsReady());
    QCOMPARE(s.stepCount, 10);
}

void TestSamplingMemory::testArraysBeyondAvailableMemory()
{
    ModelState s;
    s.A1 = s.A2 = 1;
    s.w1 = s.w2 = 1;
    s.tmin = 0;
    s.tmax = 999;
    s.step = 1;
    sampleCurves(s);  // 1 000 points held: 144 000 bytes in the twelve arrays

    // 2 000 points want 144 000 bytes more than the arrays hold already.
    s.tmax = 1999;
    setAvailableMemoryForTesting(143'999);
    QString message;
    try {
        sampleCurves(s);
    } catch (const InputError &e) {
        message = e.message();
    }
    QCOMPARE(message, QStringLiteral("Внимание! Недостаточно памяти для 2000 расчетных точек.\r"
                                     "Уменьшите интервал времени или увеличьте шаг."));
    QCOMPARE(s.stepCount, -1);
    QVERIFY(!s.pointsReady() && !s.dataReady);

    // The refusal released the arrays: now all 2 000 points count. Enough for them builds.
    setAvailableMemoryForTesting(288'000);
    sampleCurves(s);
    setAvailableMemoryForTesting(std::nullopt);
    QCOMPARE(s.stepCount, 1999);
    QVERIFY(s.pointsReady());

    // More steps than a 32-bit count holds: the same refusal, whatever the memory.
    s.tmax = 3e9;
    try {
        sampleCurves(s);
        QFAIL("sampled 3e9 steps");
    } catch (const InputError &e) {
        QVERIFY(e.message().startsWith(QStringLiteral("Внимание! Недостаточно памяти для 3000000001 ")));
    }
}

QTEST_GUILESS_MAIN(TestSamplingMemory)
#include "test_samplingmemory.moc"
