#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vortella {

struct ModelState;

// t after k additions of step, each rounded (t += step, k times), bit for bit; where the sums
// stay within one binade, they form an arithmetic sequence, taken in one jump.
double advanceTime(double t, double step, std::size_t k);

// times[j] = t after j additions of step for j < n, as advanceTime gives them; returns t after
// n additions.
double fillTimes(double t, double step, double *times, std::size_t n);

// The points of a sampling (sampleCurves) without arrays of them: a picture drawn once takes
// them a block at a time, each value with the bits the sampling would store. A point i has the
// time offset dt = float(t(i) - tmin), a1 and a2, t(i) being the running sum tmin + step + ...
// (i additions, each rounded), as the sampling sums it.
class SampleStream
{
public:
    // Points a block: the block's values stay in the first level caches.
    static constexpr std::size_t kBlock = 2048;

    // The values the model's sampling was taken from (ModelState::sampled, sampledStep), read
    // once here, points [from, to), t0 being the running time at `from`.
    SampleStream(const ModelState &model, std::size_t from, std::size_t to, double t0);

    // The next block's times and time offsets; false after the last point.
    bool next();
    // Both sines of the block just taken.
    void sample();

    std::size_t first() const { return m_first; }
    std::size_t count() const { return m_count; }
    const double *times() const { return m_times; }
    const float *dt() const { return m_dt; }
    const float *a1() const { return m_a1; }
    const float *a2() const { return m_a2; }
    // The running time after the last point taken.
    double time() const { return m_time; }

private:
    double m_A1, m_w1, m_fi1, m_A2, m_w2, m_fi2, m_tmin, m_step;
    std::size_t m_next, m_to;
    std::size_t m_first = 0, m_count = 0;
    double m_time;
    double m_times[kBlock];
    float m_dt[kBlock], m_a1[kBlock], m_a2[kBlock];
};

// The running times at points 0, every, 2 * every, ... up to the last point (stepCount), and
// at the last point itself: one serial pass of additions, so that passes over parts of the
// sampling can start anywhere on a multiple of `every`.
struct RunningTimes
{
    std::size_t every = 0;
    double tmin = 0, step = 0;
    std::vector<double> marks;  // marks[k]: the time at point k * every
    double last = 0;            // the time at point stepCount

    RunningTimes(const ModelState &model, std::size_t every);
    // The time at point i, counted on from the mark before it.
    double at(std::size_t i) const;
    // The time offset of point i as the sampling stores it.
    float offsetAt(std::size_t i) const { return static_cast<float>(at(i) - tmin); }
};

} // namespace vortella
