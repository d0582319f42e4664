#include "model/streamedextents.h"

#include "model/modelstate.h"
#include "model/samplestream.h"
#include "platform/secondcore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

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

// The values float(A * sin(w t + fi)) the sampling gives for times t from ta to tb: from the
// sines at both ends, or a crest or trough between them, with room for the roundings of the
// sampling's argument, its sine and its float; the whole range of the amplitude where the
// angle is large, not finite or sweeps more than a radian.
Interval sampledRange(double A, double w, double fi, double ta, double tb)
{
    const double most = largestValue(A);
    const Interval all{-most, most};
    double lo = w * ta + fi, hi = w * tb + fi;
    if (lo > hi)
        std::swap(lo, hi);
    if (!(lo >= -1e6 && hi <= 1e6 && hi - lo <= 1) || std::isinf(most))
        return all;
    const double pad = 0x1p-30 * (1 + std::fabs(lo) + std::fabs(hi));
    lo -= pad;
    hi += pad;
    double smin = std::min(std::sin(lo), std::sin(hi)), smax = std::max(std::sin(lo), std::sin(hi));
    // The crests and troughs pi/2 + j pi near the interval (it is shorter than pi).
    const double pi = std::numbers::pi;
    const double first = std::floor((lo - pi / 2) / pi) - 1;
    for (double j = first; j <= first + 3; ++j) {
        const double at = pi / 2 + j * pi;
        if (at < lo - 1e-9 || at > hi + 1e-9)
            continue;
        if (std::fmod(j, 2.0) == 0)
            smax = 1;
        else
            smin = -1;
    }
    smin -= 1e-12;
    smax += 1e-12;
    const double p = A * smin, q = A * smax;
    const double room = std::fabs(A) * 0x1p-22;
    return {std::max(std::min(p, q) - room, -most), std::min(std::max(p, q) + room, most)};
}

// Whether no point with a1, a2 and the centred time in the given intervals can lie outside the
// range r. Comparisons with NaN are false: then the block is measured.
bool staysInside(const ExtentRange &r, const ExtentRange::Trig &g, Interval a1, Interval a2,
                 Interval t)
{
    // u = a1 ca - t sa
    const Interval ac = times(a1, g.ca), ts = times(t, g.sa);
    const double uRoom = (magnitude(ac) + magnitude(ts)) * kRoom;
    const double uhi = ac.hi - ts.lo + uRoom, ulo = ac.lo - ts.hi - uRoom;
    // v = a1 sa + t ca, y = a2 cb + v sb
    const Interval as = times(a1, g.sa), tc = times(t, g.ca);
    const double vRoom = (magnitude(as) + magnitude(tc)) * kRoom;
    const Interval v{as.lo + tc.lo - vRoom, as.hi + tc.hi + vRoom};
    const Interval bc = times(a2, g.cb), vs = times(v, g.sb);
    const double yRoom = (magnitude(bc) + magnitude(vs)) * kRoom;
    const double yhi = bc.hi + vs.hi + yRoom, ylo = bc.lo + vs.lo - yRoom;
    return uhi <= r.xmax && ulo >= r.xmin && yhi <= r.ymax && ylo >= r.ymin;
}

// The points [from, to) into r, from a multiple of the block on.
void measurePart(const ModelState &m, const ExtentRange::Trig &trig,
                 const TimeCentring &centring, const RunningTimes &times, std::size_t from,
                 std::size_t to, ExtentRange &r)
{
    SampleStream stream(m, from, to, times.at(from));
    const Oscillations &o = m.sampled;
    PointF3 points[SampleStream::kBlock];
    while (stream.next()) {
        const std::size_t count = stream.count();
        // The running time only grows (or only falls) from point to point, and so do the time
        // offsets, their centred values and the sines' angles: the block's lie between its
        // first point's and its last one's.
        const double ta = stream.times()[0], tb = stream.times()[count - 1];
        const double c0 = centring(stream.dt()[0]), c1 = centring(stream.dt()[count - 1]);
        if (!std::isnan(c0) && !std::isnan(c1)
            && staysInside(r, trig, sampledRange(o.A1, o.w1, o.fi1, ta, tb),
                           sampledRange(o.A2, o.w2, o.fi2, ta, tb),
                           {std::min(c0, c1), std::max(c0, c1)}))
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
