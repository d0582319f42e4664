// Sampling when the memory for the arrays cannot be had. A process of its own, since it
// limits its own address space.

#include "model/sampling.h"
#include "base/inputerror.h"
#include "platform/systemmemory.h"

#include <QtTest>

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vortella;

class TestSamplingMemory : public QObject
{
    Q_OBJECT

private slots:
    void testArraysThatCannotBeAllocated();
    void testArraysBeyondAvailableMemory();
    void testAddressSpaceLimit();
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

    // A streamed sampling keeps no arrays, so no memory for them is asked; a picture that
    // takes the points into arrays after all is refused then.
    s.streamCurves = true;
    s.streamFromPoints = 1000;
    s.tmax = 99'999;
    setAvailableMemoryForTesting(1000);
    sampleCurves(s);
    QVERIFY(s.curvesStreamed && s.pointsReady());
    QCOMPARE(s.stepCount, 99'999);
    message.clear();
    try {
        holdStreamedCurves(s);
    } catch (const InputError &e) {
        message = e.message();
    }
    setAvailableMemoryForTesting(std::nullopt);
    QVERIFY2(message.startsWith(QStringLiteral("Внимание! Недостаточно памяти для 100000 ")),
             qPrintable(message));
    QVERIFY(!s.pointsReady());
    s.streamCurves = false;

    // More steps than a 32-bit count holds: the same refusal, whatever the memory.
    s.tmax = 3e9;
    try {
        sampleCurves(s);
        QFAIL("sampled 3e9 steps");
    } catch (const InputError &e) {
        QVERIFY(e.message().startsWith(QStringLiteral("Внимание! Недостаточно памяти для 3000000001 ")));
    }
}

// Under ulimit -v the figure is what the limit leaves, less a reserve for the windows: a
// sampling that would leave the toolkit no room is refused with the message, before the
// toolkit's own allocations fail where nothing can refuse them. A child of its own, as the
// limit cannot be taken back.
void TestSamplingMemory::testAddressSpaceLimit()
{
    int fds[2];
    QCOMPARE(::pipe(fds), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::close(fds[0]);
        FILE *statm = std::fopen("/proc/self/statm", "r");
        unsigned long pages = 0;
        const bool read = statm && std::fscanf(statm, "%lu", &pages) == 1;
        if (statm)
            std::fclose(statm);
        // 300 MB beyond what the process holds now.
        const rlim_t cap = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (300UL << 20);
        const rlimit limit{cap, RLIM_INFINITY};
        const auto available = read && ::setrlimit(RLIMIT_AS, &limit) == 0
                                   ? availableMemoryBytes()
                                   : std::nullopt;
        const unsigned long long bytes = available ? *available : ~0ULL;
        const bool written = ::write(fds[1], &bytes, sizeof bytes) == sizeof bytes;
        ::_exit(written ? 0 : 3);
    }
    ::close(fds[1]);
    unsigned long long bytes = 0;
    const bool got = ::read(fds[0], &bytes, sizeof bytes) == sizeof bytes;
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    QVERIFY(got && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // 300 MB less the reserve of 128 MiB, less what the child took meanwhile.
    QVERIFY2(bytes <= (300ULL << 20) - (128ULL << 20) && bytes > (100ULL << 20),
             qPrintable(QString::number(bytes)));
}

QTEST_GUILESS_MAIN(TestSamplingMemory)
#include "test_samplingmemory.moc"
