// The vector loops exist twice, for AVX2 and for the baseline, chosen at run time: both copies
// give the same bits, in the sampling, the pixel blocks and the depth-ordered composition, and
// a worker thread computes in extended precision even when its x87 unit was set to 53 bits.

#include "testrig.h"

#include "model/extendedsine.h"
#include "platform/fpuprecision.h"
#include "platform/secondcore.h"
#include "platform/vectorlevel.h"
#include "render/dimetricrenderer.h"
#include "render/offscreentarget.h"
#include "render/orthogonalrenderer.h"
#include "render/pixelblocks.h"

#include <QtTest>

#include <cstring>
#include <numbers>
#include <random>
#include <vector>

using namespace vortella;
using namespace vortella::test;

class TestVectorCopies : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void testSamplingAlike();
    void testPixelBlocksAlike();
    void testDepthPicturesAlike_data();
    void testDepthPicturesAlike();
    void testWorkerComputesExtended();
};

namespace {

// Runs make() at the baseline and at AVX2; the caller compares.
template <typename Make>
auto bothLevels(Make make)
{
    forceVectorLevelForTesting(VectorLevel::Baseline);
    auto baseline = make();
    forceVectorLevelForTesting(VectorLevel::Avx2);
    auto wide = make();
    return std::make_pair(baseline, wide);
}

#if defined(__x86_64__) || defined(__i386__)
void setControlPrecision(unsigned short bits)
{
    unsigned short word;
    asm volatile("fnstcw %0" : "=m"(word));
    word = static_cast<unsigned short>((word & ~0x300) | bits);
    asm volatile("fldcw %0" : : "m"(word));
}
#endif

} // namespace

// Without AVX2 there is one copy only.
#define REQUIRE_AVX2()                                                                         \
    if (detectedVectorLevel() != VectorLevel::Avx2)                                            \
        QSKIP("this processor has no AVX2");

void TestVectorCopies::init()
{
    ensureExtendedPrecision();
}

void TestVectorCopies::cleanup()
{
    resetVectorLevelForTesting();
}

void TestVectorCopies::testSamplingAlike()
{
    REQUIRE_AVX2();
    std::mt19937_64 r(11);
    std::uniform_real_distribution<double> spread(-1.0e4, 1.0e4);
    std::vector<double> t(5000);
    for (double &v : t)
        v = spread(r);
    t[7] = 6.0e5;  // beyond the double's exact reduction
    const auto [baseline, wide] = bothLevels([&] {
        std::vector<float> out(t.size());
        const std::size_t extended = sampleSine(1.75, 10.1, 0.3, t.data(), out.data(), t.size());
        return std::make_pair(out, extended);
    });
    QCOMPARE(baseline.second, wide.second);
    QVERIFY(std::memcmp(baseline.first.data(), wide.first.data(), t.size() * sizeof(float)) == 0);
}

void TestVectorCopies::testPixelBlocksAlike()
{
    REQUIRE_AVX2();
    std::mt19937 r(5);
    std::uniform_real_distribution<float> spread(-500.0f, 500.0f);
    PointArray points(1003);
    for (PointF3 &p : points)
        p = {spread(r), spread(r), spread(r)};
    points[3][0] = 0.5f;  // a half: the extended arithmetic decides
    const auto [baseline, wide] = bothLevels([&] {
        std::vector<std::int32_t> xs(points.size()), ys(points.size()), ox(points.size()),
            oy(points.size());
        dimetricPixels(points.data(), points.size(), std::sqrt(2.0L) / 4, 160, 101, xs.data(),
                       ys.data());
        offsetPixels(points.data(), points.size(), 148.5L, 69.0L, ox.data(), oy.data());
        return std::vector{xs, ys, ox, oy};
    });
    QVERIFY(baseline == wide);
}

void TestVectorCopies::testDepthPicturesAlike_data()
{
    QTest::addColumn<bool>("dimetric");
    QTest::addColumn<int>("widthFactor");
    QTest::newRow("dimetric") << true << 1;
    QTest::newRow("dimetric, three times as thick") << true << 3;
    QTest::newRow("orthogonal, twice as thick") << false << 2;
}

void TestVectorCopies::testDepthPicturesAlike()
{
    REQUIRE_AVX2();
    QFETCH(bool, dimetric);
    QFETCH(int, widthFactor);
    const auto [baseline, wide] = bothLevels([&] {
        Rig rig;
        rig.mode.depthOrdered = true;
        rig.mode.doubleWidth = widthFactor == 2;
        rig.mode.tripleWidth = widthFactor == 3;
        rig.sample(1, 0.8, 10.1, 10, 0, std::numbers::pi / 3, 0, 50, 0.01);
        OffscreenTarget target({321, 202});
        if (dimetric)
            drawDimetric(target, rig.ctx);
        else
            drawOrthogonal(target, rig.ctx, 0.7, 0.4, true);
        return *target.image();
    });
    QCOMPARE(baseline.size(), QSize(321, 202));
    QVERIFY(baseline == wide);
}

void TestVectorCopies::testWorkerComputesExtended()
{
#if defined(__x86_64__) || defined(__i386__)
    // The first job leaves the worker at 53 bits, as Windows starts a thread; the next one must
    // still see the 64-bit mantissa.
    bool lowered = true, extended = false;
    volatile long double tiny = 0x1p-60L;
    long double sum = 0;
    SecondCore::run([] {}, [&] {
        setControlPrecision(0x200);
        lowered = !extendedPrecisionActive();
    });
    SecondCore::run([] {}, [&] {
        extended = extendedPrecisionActive();
        sum = 1.0L + tiny;
    });
    if (!SecondCore::available()) {
        ensureExtendedPrecision();
        QSKIP("no second core: the jobs ran on this thread");
    }
    QVERIFY(lowered);
    QVERIFY(extended);
    QVERIFY(sum != 1.0L);
    // The calling thread is set back the same way.
    setControlPrecision(0x200);
    QVERIFY(!extendedPrecisionActive());
    ensureExtendedPrecision();
    QVERIFY(extendedPrecisionActive());
#else
    QSKIP("no x87 unit");
#endif
}

QTEST_GUILESS_MAIN(TestVectorCopies)
#include "test_vectorcopies.moc"
