#include "model/streamedextents.h"

#include "model/modelstate.h"
#include "model/samplestream.h"
#include "platform/secondcore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vortella {

namespace {

// Below this many points the measurement stays on one core.
constexpr std::size_t kParallelPoints = 20000;

struct Interval
{
    double lo, hi;
};

// {a*x : x in [lo, hi]}.
Interval times(Interval i, double a)
{
    const double p = i.lo * a, q = i.hi * a;
    return {std::min(p, q), std::max(p, q)};
}

double magnitude(Interval i)
{
    return std::max(std::fabs(i.lo), std::fabs(i.hi));
}

// Relative room for the roundings of the projection's few double operations (each within 2^-53
// of its exact value), with plenty to spare.
constexpr double kRoom = 0x1p-48;

// The largest magnitude a sampled value of amplitude A can have: float(A * s) with |s| at most
// a rounding above 1; infinite when a float of that size overflows.
double largestValue(double A)
{
    const double most = std::fabs(A) * (1 + 0x1p-20);
    return most < std::numeric_limits<float>::max() ? most : std::numeric_limits<double>::infinity();
}

// Whether no point with |a1| <= a1max, |a2| <= a2max and a centred time in `t` can lie outside
// the range r. Comparisons with NaN are false: then the block is measured.
bool staysInside(const ExtentRange &r, const ExtentRange::Trig &g, double a1max, double a2max,
                 Interval t)
{
    // u = a1 ca - t sa
    const Interval ts = times(t, g.sa);
    const double a1c = a1max * std::fabs(g.ca);
    const double uRoom = (a1c + magnitude(ts)) * kRoom;
    const double uhi = a1c - ts.lo + uRoom, ulo = -a1c - ts.hi - uRoom;
    // v = a1 sa + t ca, y = a2 cb + v sb
    const Interval tc = times(t, g.ca);
    const double a1s = a1max * std::fabs(g.sa);
    const double vRoom = (a1s + magnitude(tc)) * kRoom;
    const Interval v{-a1s + tc.lo - vRoom, a1s + tc.hi + vRoom};
    const Interval vs = times(v, g.sb);
    const double a2c = a2max * std::fabs(g.cb);
    const double yRoom = (a2c + magnitude(vs)) * kRoom;
    const double yhi = a2c + vs.hi + yRoom, ylo = -a2c + vs.lo - yRoom;
    return uhi <= r.xmax && ulo >= r.xmin && yhi <= r.ymax && ylo >= r.ymin;
}

// The points [from, to) into r, from a multiple of the block on.
void measurePart(const ModelState &m, const ExtentRange::Trig &trig,
                 const TimeCentring &centring, const RunningTimes &times, std::size_t from,
                 std::size_t to, ExtentRange &r)
{
    const double a1max = largestValue(m.A1), a2max = largestValue(m.A2);
    const double tmin = m.tmin;
    SampleStream stream(m, from, to, times.at(from));
    PointF3 points[SampleStream::kBlock];
    while (stream.next()) {
        const std::size_t count = stream.count();
        // The running time only grows (or only falls) from point to point, and so do the time
        // offsets and their centred values: the block's lie between its first point's and
        // those of the point after it.
        const double c0 = centring(stream.dt()[0]);
        const double c1 = centring(static_cast<float>(stream.time() - tmin));
        if (!std::isnan(c0) && !std::isnan(c1)
            && staysInside(r, trig, a1max, a2max, {std::min(c0, c1), std::max(c0, c1)}))
            continue;
        stream.sample();
        const float *dt = stream.dt(), *a1 = stream.a1(), *a2 = stream.a2();
        for (std::size_t j = 0; j < count; ++j)
            points[j] = {dt[j], a1[j], a2[j]};
        r.takeFigure(points, count, trig, centring);
    }
}

} // namespace

void measureStreamedExtents(const Point2D (&axes)[8], const ModelState &m, double alfa,
                            double beta, const TimeCentring &centring, const RunningTimes &times,
                            double &width, double &height)
{
    const ExtentRange::Trig trig{std::cos(alfa), std::sin(alfa), std::cos(beta), std::sin(beta)};
    const ExtentRange start = ExtentRange::ofAxes(axes);
    ExtentRange halves[2] = {start, start};
    const std::size_t count = m.stepCount < 0 ? 0 : static_cast<std::size_t>(m.stepCount) + 1;
    const std::size_t block = SampleStream::kBlock;
    const bool both = count >= kParallelPoints && SecondCore::available();
    // The halves meet on a block's border, where the running times are marked.
    const std::size_t split = both ? (count / 2 + block - 1) / block * block : count;
    const auto low = [&] { measurePart(m, trig, centring, times, 0, split, halves[0]); };
    const auto high = [&] { measurePart(m, trig, centring, times, split, count, halves[1]); };
    if (both) {
        SecondCore::run(low, high);
    } else {
        low();
    }
    halves[0].join(halves[1]);
    halves[0].spans(width, height);
}

} // namespace vortella
