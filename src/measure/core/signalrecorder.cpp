/*
 * Keeps the newest stereo frames in two equally long rings that share one write position, and
 * gathers peaks and a frame count beside them. append() feeds all of these; last() copies a
 * stretch out and changes nothing, while takeLevels() and takeArrived() hand over their value and
 * reset it, so each suits a single reader.
 */
#include "measure/core/signalrecorder.h"

#include <algorithm>
#include <cmath>

namespace vortella::measure {

SignalRecorder::SignalRecorder(double sampleRate, double seconds)
    : m_rate(sampleRate),
      m_left(std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(sampleRate * seconds)))),
      m_right(m_left.size())
{
}

void SignalRecorder::append(std::span<const float> interleaved)
{
    const std::size_t capacity = m_left.size();
    // A trailing sample without its partner is dropped.
    for (std::size_t i = 0; i + 1 < interleaved.size(); i += 2) {
        const float l = interleaved[i], r = interleaved[i + 1];
        m_left[m_next] = l;
        m_right[m_next] = r;
        m_next = (m_next + 1) % capacity;
        m_levels.left = std::max(m_levels.left, std::fabs(l));
        m_levels.right = std::max(m_levels.right, std::fabs(r));
        m_levels.fresh = true;
    }
    const std::size_t frames = interleaved.size() / 2;
    m_size = std::min(capacity, m_size + frames);
    m_arrived += frames;
}

void SignalRecorder::clear()
{
    m_next = m_size = m_arrived = 0;
    m_levels = {};
}

std::vector<float> SignalRecorder::last(int channel, std::size_t count) const
{
    const std::vector<float> &ring = channel == 0 ? m_left : m_right;
    count = std::min(count, m_size);
    std::vector<float> out(count);
    const std::size_t capacity = ring.size();
    // With capacity 4, m_next 1 and count 3 this gives (1 + 4 - 3) % 4 = 2, so slots 2, 3, 0 are
    // read; adding capacity first keeps the unsigned difference from wrapping.
    std::size_t from = (m_next + capacity - count) % capacity;
    for (std::size_t i = 0; i < count; ++i, from = (from + 1) % capacity)
        out[i] = ring[from];
    return out;
}

SignalRecorder::Levels SignalRecorder::takeLevels()
{
    const Levels levels = m_levels;
    m_levels = {};
    return levels;
}

std::size_t SignalRecorder::takeArrived()
{
    const std::size_t arrived = m_arrived;
    m_arrived = 0;
    return arrived;
}

} // namespace vortella::measure
