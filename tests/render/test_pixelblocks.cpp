// The block rounding gives every point exactly the pixel the extended arithmetic gives, in the
// four-wide part, the part that is left over and wherever a lane falls back: blocks of every
// length from every start, with values at halves, a hair from one, huge, infinite and NaN.

#include "platform/vectorlevel.h"
#include "render/pixelblocks.h"
#include "render/pixelround.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace vortella;

class TestPixelBlocks : public QObject
{
    Q_OBJECT

private slots:
    void testBlocksAsExtended_data();
    void testBlocksAsExtended();
    void testSampleKernelsAsPointByPoint_data();
    void testSampleKernelsAsPointByPoint();
};

namespace {

using Random = std::mt19937;

enum class Values { Ordinary, NearHalves, Odd };

// A float whose dimetric or orthogonal value lies at a half, a hair from one, or ordinary.
float value(Random &r, Values kind)
{
    std::uniform_real_distribution<float> spread(-400.0f, 400.0f);
    const float whole = std::round(spread(r));
    switch (kind) {
    case Values::Ordinary:
        return spread(r);
    case Values::NearHalves: {
        const float half = whole + 0.5f;
        const int hair = std::uniform_int_distribution<int>(-3, 3)(r);
        float v = half;
        for (int k = 0; k < std::abs(hair); ++k)
            v = std::nextafter(v, hair > 0 ? 1e9f : -1e9f);
        return v;
    }
    case Values::Odd:
        break;
    }
    switch (std::uniform_int_distribution<int>(0, 9)(r)) {
    case 0: return std::numeric_limits<float>::quiet_NaN();
    case 1: return std::numeric_limits<float>::infinity();
    case 2: return -std::numeric_limits<float>::infinity();
    case 3: return 67108864.0f;  // 2^26, where the double arithmetic stops deciding
    case 4: return std::nextafter(67108864.0f, 0.0f);
    case 5: return -3.0e38f;
    case 6: return std::ldexp(1.0f, -140);
    case 7: return -0.0f;
    default: return spread(r);
    }
}

} // namespace

void TestPixelBlocks::testBlocksAsExtended_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<long double>("q");   // the dimetric factor
    QTest::addColumn<long double>("cx");  // the orthogonal centre: whole or a half
    QTest::addColumn<int>("nearX");
    QTest::newRow("ordinary, the depth-ordered factor")
        << int(Values::Ordinary) << std::sqrt(2.0L) / 4 << 148.5L << 160;
    QTest::newRow("near halves, the plain factor")
        << int(Values::NearHalves) << 1.414214L / 4 << 148.5L << 160;
    QTest::newRow("near halves, whole centre") << int(Values::NearHalves) << std::sqrt(2.0L) / 4
                                               << 69.0L << -7;
    QTest::newRow("odd values, far anchor") << int(Values::Odd) << std::sqrt(2.0L) / 4 << 1920.0L
                                            << (1 << 30) - 5;
}

void TestPixelBlocks::testBlocksAsExtended()
{
    QFETCH(int, kind);
    QFETCH(long double, q);
    QFETCH(long double, cx);
    QFETCH(int, nearX);
    const std::int32_t nearY = 101;
    const long double cy = cx - 79;
    Random r(static_cast<Random::result_type>(kind * 7 + nearX));
    for (int round = 0; round < 400; ++round) {
        const std::size_t count = static_cast<std::size_t>(round % 14);
        const std::size_t start = static_cast<std::size_t>(round / 14 % 4);
        PointArray points(start + count);
        for (PointF3 &p : points) {
            p[0] = value(r, Values(kind));
            // The dimetric x and y lie near halves when p[1] and p[2] make them so.
            const long double xq = p[0] * q;
            p[1] = static_cast<float>(std::round(static_cast<double>(xq)))
                + value(r, Values(kind));
            p[2] = value(r, Values(kind)) - static_cast<float>(std::round(static_cast<double>(xq)));
            if (kind == int(Values::NearHalves) && round % 2) {
                // Orthogonal values at halves: the centre is whole or a half.
                p[0] = static_cast<float>(cx) - value(r, Values(kind));
                p[1] = static_cast<float>(cy) - value(r, Values(kind));
            }
        }
        std::vector<std::int32_t> xs(count + 1, -1), ys(count + 1, -1);
        dimetricPixels(points.data() + start, count, q, nearX, nearY, xs.data(), ys.data());
        for (std::size_t i = 0; i < count; ++i) {
            const PointF3 &p = points[start + i];
            const long double xq = static_cast<long double>(p[0]) * q;
            QCOMPARE(xs[i], pixelCoord(nearX - nearestWhole(static_cast<long double>(p[1]) - xq)));
            QCOMPARE(ys[i], pixelCoord(nearY - nearestWhole(xq + static_cast<long double>(p[2]))));
        }
        QCOMPARE(xs[count], -1);  // nothing written past the block
        offsetPixels(points.data() + start, count, cx, cy, xs.data(), ys.data());
        for (std::size_t i = 0; i < count; ++i) {
            const PointF3 &p = points[start + i];
            QCOMPARE(xs[i], nearestPixel(cx - p[0]));
            QCOMPARE(ys[i], nearestPixel(cy - p[1]));
        }
        QCOMPARE(ys[count], -1);
    }
}

void TestPixelBlocks::testSampleKernelsAsPointByPoint_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("baseline");
    QTest::addColumn<double>("factor");  // the extended scaling's
    // 1 + 2^-24 puts products of floats at halves between floats; ties go to even.
    QTest::newRow("ordinary") << int(Values::Ordinary) << false << 0.8127346;
    QTest::newRow("ordinary, baseline") << int(Values::Ordinary) << true << 0.8127346;
    QTest::newRow("near halves, ties") << int(Values::NearHalves) << false << 1 + 0x1p-24;
    QTest::newRow("near halves, ties, baseline")
        << int(Values::NearHalves) << true << 1 + 0x1p-24;
    QTest::newRow("odd values, a large factor") << int(Values::Odd) << false << 3.7e29;
    QTest::newRow("odd values, a small negative factor") << int(Values::Odd) << true << -2.2e-30;
}

// The kernels that take a sample's three points at once: the extended scaling as its formula,
// the three curves' pixels as the point-by-point functions give them (the orthogonal ones
// after the rotation), in both copies.
void TestPixelBlocks::testSampleKernelsAsPointByPoint()
{
    QFETCH(int, kind);
    QFETCH(bool, baseline);
    QFETCH(double, factor);
    forceVectorLevelForTesting(baseline ? VectorLevel::Baseline : VectorLevel::Avx2);
    Random r(static_cast<Random::result_type>(kind * 11 + baseline));
    const long double q = 1.414214L / 4, cx = 148.5L, cy = 69.0L;
    const std::int32_t nearX = 160, nearY = 101;
    for (int round = 0; round < 300; ++round) {
        const std::size_t count = static_cast<std::size_t>(round % 14 + (round % 5 == 0) * 37);
        std::vector<float> dt(count), a1(count), a2(count), scaled(count);
        for (std::size_t i = 0; i < count; ++i) {
            dt[i] = value(r, Values(kind));
            a1[i] = value(r, Values(kind));
            a2[i] = value(r, Values(kind));
        }
        // A power of two times 1 + 2^-24 lies at a half between floats.
        if (count > 0 && round % 3 == 0)
            a1[0] = std::ldexp(1.0f, round % 40 - 20);
        scaleExtended(a1.data(), count, factor, scaled.data());
        for (std::size_t i = 0; i < count; ++i) {
            const float wanted = static_cast<float>(a1[i] * static_cast<long double>(factor));
            QVERIFY2(std::memcmp(&scaled[i], &wanted, sizeof wanted) == 0,
                     qPrintable(QString::asprintf("%a * %a", double(a1[i]), factor)));
        }

        const float zero = round % 2 ? 0.0f : -0.0f;
        std::vector<std::int32_t> v[5];
        for (auto &values : v)
            values.assign(count, -1);
        std::int32_t *const across[2] = {v[0].data(), v[1].data()};
        std::int32_t *const up[3] = {v[2].data(), v[3].data(), v[4].data()};
        dimetricCurvePixels(dt.data(), a1.data(), a2.data(), zero, count, q, nearX, nearY, across,
                            up);
        for (std::size_t i = 0; i < count; ++i) {
            const DimetricPixel p1 = dimetricPixel({dt[i], a1[i], zero}, q, nearX, nearY);
            const DimetricPixel p2 = dimetricPixel({dt[i], zero, a2[i]}, q, nearX, nearY);
            const DimetricPixel p3 = dimetricPixel({dt[i], a1[i], a2[i]}, q, nearX, nearY);
            QCOMPARE(across[0][i], p1.x);
            QCOMPARE(across[0][i], p3.x);
            QCOMPARE(across[1][i], p2.x);
            QCOMPARE(up[0][i], p1.y);
            QCOMPARE(up[1][i], p2.y);
            QCOMPARE(up[1][i], p3.y);
        }

        const TimeCentring centring{round % 3 ? 0.0 : 17.25, 0.37, round % 4 != 0};
        const Rotation turn = Rotation::of(0.1 * round, 0.7 - 0.05 * round, 2.5, centring);
        std::vector<float> depth[3];
        for (auto &values : depth)
            values.assign(count, -1);
        float *const depths[3] = {depth[0].data(), depth[1].data(), depth[2].data()};
        orthogonalCurvePixels(dt.data(), a1.data(), a2.data(), count, turn, cx, cy, across, up,
                              depths);
        for (std::size_t i = 0; i < count; ++i) {
            PointF3 points[3] = {{dt[i], a1[i], 0.0f}, {dt[i], 0.0f, a2[i]}, {dt[i], a1[i], a2[i]}};
            turn.apply(points, points, 3);
            std::int32_t xs[3], ys[3];
            offsetPixels(points, 3, cx, cy, xs, ys);
            QCOMPARE(across[0][i], xs[0]);
            QCOMPARE(across[0][i], xs[2]);
            QCOMPARE(across[1][i], xs[1]);
            for (int c = 0; c < 3; ++c) {
                QCOMPARE(up[c][i], ys[c]);
                QVERIFY(std::memcmp(&depths[c][i], &points[c][2], sizeof(float)) == 0);
            }
        }
    }
    resetVectorLevelForTesting();
}

QTEST_GUILESS_MAIN(TestPixelBlocks)
#include "test_pixelblocks.moc"
