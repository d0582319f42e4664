#include "model/samplestream.h"

#include "model/extendedsine.h"
#include "model/modelstate.h"

#include <algorithm>

namespace vortella {

SampleStream::SampleStream(const ModelState &m, std::size_t from, std::size_t to, double t0)
    : m_A1(m.A1), m_w1(m.w1), m_fi1(m.fi1), m_A2(m.A2), m_w2(m.w2), m_fi2(m.fi2),
      m_tmin(m.tmin), m_step(m.step), m_next(from), m_to(to), m_time(t0)
{
}

bool SampleStream::next()
{
    if (m_next >= m_to)
        return false;
    m_first = m_next;
    m_count = std::min(kBlock, m_to - m_next);
    m_next += m_count;
    double t = m_time;
    for (std::size_t j = 0; j < m_count; ++j) {
        m_times[j] = t;
        t += m_step;
    }
    m_time = t;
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
    : every(every_), tmin(m.tmin), step(m.step)
{
    const std::size_t n = m.stepCount < 0 ? 0 : static_cast<std::size_t>(m.stepCount);
    marks.reserve(n / every + 1);
    double t = m.tmin;
    marks.push_back(t);
    for (std::size_t i = 0; i < n;) {
        const std::size_t end = std::min(n, i + every);
        for (; i < end; ++i)
            t += step;
        if (i % every == 0)
            marks.push_back(t);
    }
    last = t;
}

double RunningTimes::at(std::size_t i) const
{
    double t = marks[i / every];
    for (std::size_t j = i / every * every; j < i; ++j)
        t += step;
    return t;
}

} // namespace vortella
