#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace vortella::measure {

// The last few seconds of a stereo input, kept as it arrives: a ring of frames in full-scale
// units, the peaks of the frames added since the levels were last taken, and how many frames
// came in since the last look (a device that stopped delivering shows as none).
class SignalRecorder
{
public:
    SignalRecorder(double sampleRate, double seconds);

    double sampleRate() const { return m_rate; }
    // Interleaved frames, left then right.
    void append(std::span<const float> interleaved);
    void clear();

    // The frames kept, at most `seconds` of them.
    std::size_t size() const { return m_size; }
    // The last `count` frames of a channel (0 left, 1 right), the oldest first; fewer when fewer
    // are kept.
    std::vector<float> last(int channel, std::size_t count) const;

    struct Levels
    {
        float left = 0, right = 0;  // peak |sample|, of full scale
        bool fresh = false;         // frames came in since the last call
    };
    // The peaks since the last call, and starts anew.
    Levels takeLevels();
    // The frames appended since the last call, and starts anew.
    std::size_t takeArrived();

private:
    double m_rate;
    std::vector<float> m_left, m_right;
    std::size_t m_next = 0, m_size = 0;
    Levels m_levels;
    std::size_t m_arrived = 0;
};

} // namespace vortella::measure
