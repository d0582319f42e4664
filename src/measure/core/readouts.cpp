#include "measure/core/readouts.h"

#include "model/modelstate.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace vortella::measure {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * std::numbers::pi;

bool moving(const Wave &w)
{
    return w.amplitude > 0 && w.w > 0;
}

// The value of a wave that stands still.
double standing(const Wave &w)
{
    return w.w == 0 ? w.amplitude * std::sin(w.phase) : 0.0;
}

struct Candidate
{
    Ratio ratio;
    double perFigure = 0;  // cycles drifted per figure period
};

// The ratio the figure follows most closely: of the terms up to kMaxTerm, the one it drifts
// from least per figure period, the smaller terms on a tie.
Candidate closestRatio(double w1, double w2)
{
    const double r = w1 / w2;
    Candidate best{{0, 0}, INFINITY};
    auto consider = [&](double p, double q) {
        if (p < 1 || q < 1 || p > kMaxTerm || q > kMaxTerm)
            return;
        const int pi = static_cast<int>(p), qi = static_cast<int>(q);
        if (std::gcd(pi, qi) != 1)
            return;
        const double perFigure = q * std::fabs(q * w1 - p * w2) / w2;
        const auto larger = [](const Ratio &x) { return std::max(x.p, x.q); };
        if (perFigure < best.perFigure
            || (perFigure == best.perFigure && larger({pi, qi}) < larger(best.ratio)))
            best = {{pi, qi}, perFigure};
    };
    for (int n = 1; n <= kMaxTerm; ++n) {
        consider(std::nearbyint(r * n), n);
        consider(n, std::nearbyint(n / r));
    }
    return best;
}

void measureEllipse(Perpendicular &f, const Wave &x, const Wave &y, double deltaPhi)
{
    EllipseReadout e;
    e.deltaPhi = deltaPhi;
    const double a = x.amplitude, b = y.amplitude;
    const double s = std::sin(deltaPhi), c = std::cos(deltaPhi);
    // The figure is C·(sin θ, cos θ) with C = [[a, 0], [b·cos Δφ, b·sin Δφ]]; its axes are the
    // square roots of the eigenvalues of C·Cᵀ = [[a², ab·cos Δφ], [ab·cos Δφ, b²]].
    const double half = (a * a - b * b) / 2;
    const double major2 = (a * a + b * b) / 2 + std::hypot(half, a * b * c);
    e.semiMajor = std::sqrt(major2);
    // The product of the two eigenvalues is the determinant a²b²·sin²Δφ.
    e.semiMinor = e.semiMajor > 0 ? a * b * std::fabs(s) / e.semiMajor : 0.0;
    e.chord = a * std::fabs(s);
    e.chordMax = a;

    const double scale = std::max(a, b);
    const bool line = std::fabs(s) <= kShapeTolerance;
    const bool circle = !line && std::fabs(a - b) <= kShapeTolerance * scale
                        && std::fabs(c) <= kShapeTolerance;
    if (!circle)
        e.tilt = std::atan2(2 * a * b * c, a * a - b * b) / 2;
    // x·dy − y·dx = −ab·sin Δφ·dθ: clockwise with a1 to the right and a2 up when sin Δφ > 0.
    if (!line)
        e.clockwise = s > 0;
    f.shape = line ? Shape::Line : circle ? Shape::Circle : Shape::Ellipse;
    f.ellipse = e;
}

void measurePerpendicular(Readouts &r)
{
    Perpendicular &f = r.perpendicular;
    const Wave &x = r.wave1, &y = r.wave2;
    if (!moving(x) || !moving(y)) {
        f.shape = moving(x) || moving(y) ? Shape::AxisLine : Shape::Point;
        return;
    }
    const double span = r.input.tmax - r.input.tmin;
    const Candidate closest = closestRatio(x.w, y.w);
    if (!(closest.perFigure < kNearDrift)) {
        f.shape = Shape::NotClosing;
        return;
    }
    const int p = closest.ratio.p, q = closest.ratio.q;
    f.ratio = closest.ratio;
    f.figurePeriod = kTwoPi * q / y.w;
    f.periodsShown = span / f.figurePeriod;
    f.driftRate = q * x.w - p * y.w;
    // A drift within the rounding of the frequencies (a sweep's 10 + 0.5·100/100) is none:
    // the ratio is exact, as it is for the values typed exactly.
    if (std::fabs(f.driftRate) <= kExactDrift * (q * x.w + p * y.w))
        f.driftRate = 0;
    if (f.driftRate != 0)
        f.driftPeriod = kTwoPi / std::fabs(f.driftRate);
    f.driftOverInterval = std::fabs(f.driftRate) * span / kTwoPi;
    f.closes = f.driftOverInterval < kClosingDrift;
    if (!f.closes) {
        f.shape = Shape::Turning;
        return;
    }
    // The phases at tmin: the figure drawn is the one they give, should it drift a little.
    const double tmin = r.input.tmin;
    if (p == 1 && q == 1) {
        measureEllipse(f, x, y, reducedAngle((y.phase - x.phase) + (y.w - x.w) * tmin));
        return;
    }
    // x = sin(p·τ + φ1), y = sin(q·τ + φ2) runs back along itself from some τ0 exactly when
    // both derivatives vanish there: p·φ2 − q·φ1 ≡ (p − q)·π/2 (mod π).
    const double phi1 = x.phase + x.w * tmin, phi2 = y.phase + y.w * tmin;
    const double g = p * phi2 - q * phi1 - (p - q) * kPi / 2;
    f.shape = std::fabs(std::sin(g)) <= kShapeTolerance * (p + q) ? Shape::OpenCurve
                                                                  : Shape::Figure;
}

void measureParallel(Readouts &r)
{
    Parallel &s = r.parallel;
    const Wave &x = r.wave1, &y = r.wave2;
    if (!moving(x) || !moving(y)) {
        s.kind = Parallel::Kind::Single;
        const Wave *m = moving(x) ? &x : moving(y) ? &y : nullptr;
        s.offset = (m == &x ? 0.0 : standing(x)) + (m == &y ? 0.0 : standing(y));
        if (m) {
            s.amplitude = m->amplitude;
            s.phase = m->phase;
        }
        s.envelopeMin = s.envelopeMax = s.amplitude;
        return;
    }
    const double a = x.amplitude, b = y.amplitude;
    const Perpendicular &f = r.perpendicular;
    if (f.closes && f.ratio == Ratio{1, 1}) {
        s.kind = Parallel::Kind::Equal;
        const double delta = f.ellipse->deltaPhi;
        s.amplitude = std::sqrt(std::max(0.0, a * a + b * b + 2 * a * b * std::cos(delta)));
        const double sine = a * std::sin(x.phase) + b * std::sin(y.phase);
        const double cosine = a * std::cos(x.phase) + b * std::cos(y.phase);
        s.phase = s.amplitude > 0 ? reducedAngle(std::atan2(sine, cosine)) : 0.0;
        s.envelopeMin = s.envelopeMax = s.amplitude;
        return;
    }
    s.kind = Parallel::Kind::Beats;
    const double f1 = x.w / kTwoPi, f2 = y.w / kTwoPi;
    s.beatFrequency = std::fabs(f1 - f2);
    s.beatPeriod = 1 / s.beatFrequency;
    s.carrier = (f1 + f2) / 2;
    s.envelopeMin = std::fabs(a - b);
    s.envelopeMax = a + b;
    s.beatsShown = (r.input.tmax - r.input.tmin) * s.beatFrequency;
}

} // namespace

Oscillations oscillationsInHertz(double A1, double f1, double fi1, double A2, double f2,
                                 double fi2, double tmin, double tmax)
{
    return {A1, A2, f1 * kTwoPi, f2 * kTwoPi, fi1, fi2, tmin, tmax};
}

double reducedAngle(double radians)
{
    double r = std::remainder(radians, kTwoPi);
    if (r <= -kPi)
        r += kTwoPi;
    return r;
}

Wave waveOf(double A, double w, double fi)
{
    Wave wave{std::fabs(A), std::fabs(w), w < 0 ? -fi : fi};
    // A·sin(−|w|·t + fi) = −A·sin(|w|·t − fi), and −|A|·sin(u) = |A|·sin(u + π).
    if ((w < 0) != (A < 0))
        wave.phase += kPi;
    wave.phase = reducedAngle(wave.phase);
    return wave;
}

Readouts readoutsOf(const Oscillations &o)
{
    Readouts r;
    r.input = o;
    r.wave1 = waveOf(o.A1, o.w1, o.fi1);
    r.wave2 = waveOf(o.A2, o.w2, o.fi2);
    measurePerpendicular(r);
    measureParallel(r);
    return r;
}

std::optional<Readouts> readoutsOfBuild(const ModelState &model)
{
    if (!model.built)
        return std::nullopt;
    return readoutsOf(*model.built);
}

double envelopeAt(const Readouts &r, double t)
{
    const Wave &x = r.wave1, &y = r.wave2;
    if (!moving(x) || !moving(y))
        return r.parallel.amplitude;
    const double a = x.amplitude, b = y.amplitude;
    const double delta = (y.phase - x.phase) + (y.w - x.w) * t;
    return std::sqrt(std::max(0.0, a * a + b * b + 2 * a * b * std::cos(delta)));
}

} // namespace vortella::measure
