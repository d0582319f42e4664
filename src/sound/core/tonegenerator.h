#pragma once

#include "sound/core/tonesettings.h"

#include <atomic>
#include <cstdint>

namespace vortella {

// 16-bit samples of the two oscillations, computed from their formulas as they are asked
// for, so a sound of any length costs the same memory. Sound time tau (seconds) stands for
// model time t = tmin + k*tau, with k chosen so that the higher of |w1| and |w2| sounds at the
// pitch: a_i = A_i*sin(w_i*t + fi_i). The amplitudes share one gain, which brings the loudest
// possible sample to the volume; the sound fades in over its first 10 ms and out over its last.
class ToneGenerator
{
public:
    static constexpr int kSampleRate = 48000;  // frames per second
    static constexpr std::int64_t kFadeFrames = kSampleRate / 100;  // 10 ms
    static constexpr double kFullScale = 32767;

    ToneGenerator(const Oscillations &oscillations, const ToneSettings &settings);

    int channelCount() const { return m_settings.channels == SoundChannels::Stereo ? 2 : 1; }
    // The two oscillations' frequencies in the sound, hertz (|w| scaled).
    double frequency1Hz() const { return m_f1; }
    double frequency2Hz() const { return m_f2; }
    // Model seconds per second of sound.
    double timeScale() const { return m_k; }
    // Sample units per unit of amplitude.
    double gain() const { return m_gain; }
    // The frames of the whole sound; -1 while it runs until stopped.
    std::int64_t totalFrames() const { return m_end.load(); }

    // The fade envelope at a frame, 0..1.
    double envelope(std::int64_t frame) const;
    // The value of a channel (0 left or the only one, 1 right) at a frame, before rounding.
    double value(int channel, std::int64_t frame) const;

    // Writes up to `frames` interleaved frames from the current position on; the number
    // written, 0 once the sound has ended.
    std::int64_t render(std::int16_t *out, std::int64_t frames);
    // The frame render writes next.
    std::int64_t position() const { return m_next.load(); }
    // Ends the sound with a fade from the current position; the frames already written stay.
    void requestStop();
    bool finished() const;

    // The model time a point of the sound stands for, seconds.
    double modelTimeAt(double soundSeconds) const { return m_osc.tmin + m_k * soundSeconds; }

private:
    Oscillations m_osc;
    ToneSettings m_settings;
    double m_f1 = 0, m_f2 = 0;
    double m_k = 0;
    double m_gain = 0;
    // Phase at the start, reduced to one turn, radians.
    double m_phase1 = 0, m_phase2 = 0;
    std::atomic<std::int64_t> m_next{0};
    std::atomic<std::int64_t> m_end{-1};
};

} // namespace vortella
