#include "measure/core/sinefit.h"

#include "measure/core/readouts.h"
#include "measure/core/dominantfrequency.h"

#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace vortella::measure {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kParameters = 4;
constexpr int kMaxIterations = 30;

using Matrix = std::array<std::array<double, kParameters>, kParameters>;
using Vector = std::array<double, kParameters>;

// Gauss-Jordan with partial pivoting; false for a singular matrix.
bool invert(Matrix m, Matrix &inverse, int size)
{
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j)
            inverse[i][j] = i == j ? 1.0 : 0.0;
    for (int col = 0; col < size; ++col) {
        int pivot = col;
        for (int row = col + 1; row < size; ++row)
            if (std::fabs(m[row][col]) > std::fabs(m[pivot][col]))
                pivot = row;
        if (!(std::fabs(m[pivot][col]) > 0))
            return false;
        std::swap(m[col], m[pivot]);
        std::swap(inverse[col], inverse[pivot]);
        const double d = m[col][col];
        for (int j = 0; j < size; ++j) {
            m[col][j] /= d;
            inverse[col][j] /= d;
        }
        for (int row = 0; row < size; ++row) {
            if (row == col)
                continue;
            const double f = m[row][col];
            for (int j = 0; j < size; ++j) {
                m[row][j] -= f * m[col][j];
                inverse[row][j] -= f * inverse[col][j];
            }
        }
    }
    return true;
}

// cos(w·t) and sin(w·t) at t = (n − centre) / fs for n = 0, 1, …: a rotation by w / fs per
// sample, set anew from the library's cosine every kResync samples, so the rounding of the
// rotations stays near the last bit while the loop costs a few multiplications a sample.
class Phasor
{
public:
    Phasor(double w, double sampleRate, double centre)
        : m_w(w), m_rate(sampleRate), m_centre(centre),
          m_stepCos(std::cos(w / sampleRate)), m_stepSin(std::sin(w / sampleRate))
    {
    }
    void at(std::size_t n, double &c, double &s)
    {
        if (n % kResync == 0) {
            const double angle = m_w * ((static_cast<double>(n) - m_centre) / m_rate);
            m_cos = std::cos(angle);
            m_sin = std::sin(angle);
        }
        c = m_cos;
        s = m_sin;
        const double nextCos = m_cos * m_stepCos - m_sin * m_stepSin;
        m_sin = m_sin * m_stepCos + m_cos * m_stepSin;
        m_cos = nextCos;
    }

private:
    static constexpr std::size_t kResync = 256;
    double m_w, m_rate, m_centre, m_stepCos, m_stepSin;
    double m_cos = 1, m_sin = 0;
};

// One least-squares step at the circular frequency w (rad/s) over times centred on the
// window's middle: x ≈ a·cos(w·t) + b·sin(w·t) + c, with the fourth column
// t·(−a0·sin(w·t) + b0·cos(w·t)) for the change of w when `four` (a0, b0 from the last step).
struct Step
{
    Vector solution{};  // a, b, c, Δw
    Matrix inverse{};   // of the normal matrix
    bool ok = false;
};

Step solve(std::span<const float> x, double sampleRate, double centre, double w, double a0,
           double b0, bool four)
{
    const int size = four ? 4 : 3;
    Matrix normal{};
    Vector right{};
    Phasor phasor(w, sampleRate, centre);
    for (std::size_t n = 0; n < x.size(); ++n) {
        const double t = (static_cast<double>(n) - centre) / sampleRate;
        double c, s;
        phasor.at(n, c, s);
        const Vector row{c, s, 1.0, four ? t * (b0 * c - a0 * s) : 0.0};
        for (int i = 0; i < size; ++i) {
            right[i] += row[i] * x[n];
            for (int j = i; j < size; ++j)
                normal[i][j] += row[i] * row[j];
        }
    }
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < i; ++j)
            normal[i][j] = normal[j][i];
    Step step;
    step.ok = invert(normal, step.inverse, size);
    if (step.ok)
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j)
                step.solution[i] += step.inverse[i][j] * right[j];
    return step;
}

} // namespace

ChannelFit fitChannel(std::span<const float> samples, double sampleRate)
{
    ChannelFit fit;
    if (samples.empty() || !(sampleRate > 0))
        return fit;
    const double count = static_cast<double>(samples.size());
    const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / count;
    double square = 0;
    int run = 0;
    bool clipped = false;
    for (const float v : samples) {
        square += (v - mean) * (v - mean);
        fit.peak = std::max(fit.peak, double(std::fabs(v)));
        run = std::fabs(v) >= kClipLevel ? run + 1 : 0;
        clipped = clipped || run >= kClipRun;
    }
    fit.rms = std::sqrt(square / count);
    if (!(fit.rms >= kSilenceRms))
        return fit;  // Silent
    if (!spectrumAvailable()) {
        fit.status = ChannelFit::Status::NoSpectrum;
        return fit;
    }
    fit.status = ChannelFit::Status::Noise;
    const std::optional<double> start = dominantFrequency(samples, sampleRate);
    if (!start || samples.size() < 2 * kParameters)
        return fit;

    // The three-parameter fit at the spectrum's frequency, then four-parameter steps until
    // the frequency settles.
    const double centre = (count - 1) / 2;
    double w = kTwoPi * *start;
    Step step = solve(samples, sampleRate, centre, w, 0, 0, false);
    if (!step.ok)
        return fit;
    for (int i = 0; i < kMaxIterations; ++i) {
        const Step next = solve(samples, sampleRate, centre, w, step.solution[0],
                                step.solution[1], true);
        if (!next.ok)
            return fit;
        step = next;
        const double dw = step.solution[3];
        w += dw;
        if (!std::isfinite(w) || w <= 0 || w >= std::numbers::pi * sampleRate)
            return fit;
        if (std::fabs(dw) <= 1e-13 * w)
            break;
    }
    // The normal matrix at the final frequency, for the residuals and the uncertainties.
    step = solve(samples, sampleRate, centre, w, step.solution[0], step.solution[1], true);
    if (!step.ok)
        return fit;
    const double a = step.solution[0], b = step.solution[1], c = step.solution[2];
    double residual = 0;
    Phasor phasor(w, sampleRate, centre);
    for (std::size_t n = 0; n < samples.size(); ++n) {
        double cw, sw;
        phasor.at(n, cw, sw);
        const double e = samples[n] - (a * cw + b * sw + c);
        residual += e * e;
    }
    const double amplitude = std::hypot(a, b);
    SineFit sine;
    sine.frequency = w / kTwoPi;
    sine.amplitude = amplitude;
    sine.offset = c;
    // a·cos + b·sin = R·sin(w·t + θ) with θ = atan2(a, b); at the first sample t = −centre / fs.
    const double t0 = centre / sampleRate;
    sine.phase = reducedAngle(std::atan2(a, b) - w * t0);
    sine.residualRms = std::sqrt(residual / count);
    const double variance = residual / (count - kParameters);
    sine.snrDb = variance > 0 ? 10 * std::log10(amplitude * amplitude / 2 / variance) : INFINITY;

    // Uncertainties: the covariance variance·inverse, carried through R = hypot(a, b) and
    // φ = atan2(a, b) − w·t0 by their gradients.
    const Matrix &cov = step.inverse;
    const auto spread = [&](const Vector &g) {
        double v = 0;
        for (int i = 0; i < kParameters; ++i)
            for (int j = 0; j < kParameters; ++j)
                v += g[i] * cov[i][j] * g[j];
        return std::sqrt(std::max(0.0, v * variance));
    };
    const double r2 = amplitude * amplitude;
    sine.frequencySigma = spread({0, 0, 0, 1}) / kTwoPi;
    sine.amplitudeSigma = amplitude > 0 ? spread({a / amplitude, b / amplitude, 0, 0}) : 0.0;
    sine.phaseSigma = r2 > 0 ? spread({b / r2, -a / r2, 0, -t0}) : 0.0;

    // A clipped sine is flattened into something squarer, whose residuals are large: it is
    // named clipped, not noise.
    if (!clipped && !(sine.snrDb >= kMinSnrDb))
        return fit;  // Noise
    fit.status = clipped ? ChannelFit::Status::Clipped : ChannelFit::Status::Sine;
    fit.sine = sine;
    return fit;
}

} // namespace vortella::measure
