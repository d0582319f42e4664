#include "model/samplestream.h"

#include "model/extendedsine.h"
#include "model/modelstate.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace vortella {

namespace {

// How many of the next additions of step to t keep t within its binade as an arithmetic
// sequence: t + j*delta exactly for j up to the count, delta being the first addition's
// increment. Within a binade (numbers of one sign and exponent) every sum is rounded to the
// same grid, step's remainder on that grid is the same for every t there, and so is its
// rounding, unless that remainder is exactly half the grid, where the rounding goes to even
// and depends on t. 0 when the next sum leaves the binade, ties, or t is not finite or zero.
std::size_t arithmeticRun(double t, double step, double &delta)
{
    if (!std::isfinite(t) || !std::isfinite(step) || std::fabs(t) < DBL_MIN || step == 0)
        return 0;
    const double s = t + step;
    if (!std::isfinite(s))
        return 0;
    delta = s - t;
    // The rounding error of the sum, exactly (two-sum); a tie is an error of half the grid.
    const double err = (t - (s - delta)) + (step - delta);
    int e = 0;
    std::frexp(t, &e);  // |t| in [2^(e-1), 2^e), on a grid of 2^(e-53)
    const double low = std::ldexp(1.0, e - 1), high = std::ldexp(1.0, e);
    if (std::fabs(err) == std::ldexp(1.0, e - 54))
        return 0;
    if (delta == 0)
        return std::size_t(1) << 50;  // t stays
    // The distance to the binade's end in the direction of travel, in increments, with two
    // to spare at the border; then both ends (and one past) checked to lie inside, and with
    // them every sum between.
    const bool outwards = (t > 0) == (delta > 0);
    const double room = outwards ? high - std::fabs(t) : std::fabs(t) - low;
    const double steps = std::floor(room / std::fabs(delta)) - 2;
    if (!(steps >= 1))
        return 0;
    std::size_t k = steps > 0x1p50 ? std::size_t(1) << 50 : static_cast<std::size_t>(steps);
    const auto inside = [&](double x) {
        return (x > 0) == (t > 0) && std::fabs(x) >= low && std::fabs(x) < high;
    };
    while (k > 0 && !inside(t + static_cast<double>(k + 1) * delta))
        k /= 2;
    return k;
}

} // namespace

double advanceTime(double t, double step, std::size_t k)
{
    while (k > 0) {
        double delta = 0;
        const std::size_t run = std::min(k, arithmeticRun(t, step, delta));
        if (run == 0) {
            t += step;
            --k;
            continue;
        }
        t += static_cast<double>(run) * delta;
        k -= run;
    }
    return t;
}

double fillTimes(double t, double step, double *times, std::size_t n)
{
    for (std::size_t j = 0; j < n;) {
        double delta = 0;
        const std::size_t run = std::min(n - j, arithmeticRun(t, step, delta));
        if (run == 0) {
            times[j++] = t;
            t += step;
            continue;
        }
        for (std::size_t i = 0; i < run; ++i)
            times[j + i] = t + static_cast<double>(i) * delta;
        t += static_cast<double>(run) * delta;
        j += run;
    }
    return t;
}

SampleStream::SampleStream(const ModelState &m, std::size_t from, std::size_t to, double t0)
    : m_A1(m.sampled.A1), m_w1(m.sampled.w1), m_fi1(m.sampled.fi1), m_A2(m.sampled.A2),
      m_w2(m.sampled.w2), m_fi2(m.sampled.fi2), m_tmin(m.sampled.tmin), m_step(m.sampledStep),
      m_next(from), m_to(to), m_time(t0)
{
}

bool SampleStream::next()
{
    if (m_next >= m_to)
        return false;
    m_first = m_next;
    m_count = std::min(kBlock, m_to - m_next);
    m_next += m_count;
    m_time = fillTimes(m_time, m_step, m_times, m_count);
    for (std::size_t j = 0; j < m_count; ++j)
        m_dt[j] = static_cast<float>(m_times[j] - m_tmin);
    return true;
}

void SampleStream::sample()
{
    sampleSine(m_A1, m_w1, m_fi1, m_times, m_a1, m_count);
    sampleSine(m_A2, m_w2, m_fi2, m_times, m_a2, m_count);
}

RunningTimes::RunningTimes(const ModelState &m, std::size_t every_)
    : every(every_), tmin(m.sampled.tmin), step(m.sampledStep)
{
    const std::size_t n = m.stepCount < 0 ? 0 : static_cast<std::size_t>(m.stepCount);
    marks.reserve(n / every + 1);
    double t = tmin;
    marks.push_back(t);
    for (std::size_t i = 0; i < n;) {
        const std::size_t end = std::min(n, i + every);
        t = advanceTime(t, step, end - i);
        i = end;
        if (i % every == 0)
            marks.push_back(t);
    }
    last = t;
}

double RunningTimes::at(std::size_t i) const
{
    return advanceTime(marks[i / every], step, i % every);
}

} // namespace vortella
