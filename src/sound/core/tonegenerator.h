#pragma once

#include "sound/core/tonesettings.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace vortella {

// 16-bit samples of the two oscillations, computed from their formulas as they are asked
// for, so a sound of any length costs the same memory. Sound time tau (seconds) stands for
// model time t = tmin + k*tau, with k chosen so that the higher of |w1| and |w2| sounds at the
// pitch: a_i = A_i*sin(w_i*t + fi_i). The amplitudes share one gain, which brings the loudest
// possible sample to the volume; the sound fades in over its first 10 ms and out over its last.
//
// While it plays, the volume may change (it glides there over 20 ms) and other oscillations
// may take over (the sound fades out and the new one fades in from its own tmin). Those calls
// and render() belong to one thread, the one the audio output pulls on.
class ToneGenerator
{
public:
    static constexpr int kSampleRate = 48000;  // frames per second
    static constexpr std::int64_t kFadeFrames = kSampleRate / 100;  // 10 ms
    static constexpr std::int64_t kRampFrames = kSampleRate / 50;   // 20 ms
    static constexpr double kFullScale = 32767;

    ToneGenerator(const Oscillations &oscillations, const ToneSettings &settings);

    int channelCount() const { return m_settings.channels == SoundChannels::Stereo ? 2 : 1; }
    // The frequencies of the oscillations playing last, hertz (|w| scaled).
    double frequency1Hz() const { return m_voices.back().f1; }
    double frequency2Hz() const { return m_voices.back().f2; }
    // Model seconds per second of sound.
    double timeScale() const { return m_voices.back().k; }
    // Sample units per unit of amplitude, at the volume asked for last.
    double gain() const { return gainOf(m_voices.back(), m_volumeTo); }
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

    // The volume (0..1) from the next frame written on, reached over kRampFrames.
    void setVolume(double volume);
    // Other oscillations from the next frame written on: the sound fades out over kFadeFrames,
    // then the new oscillations fade in, starting at their tmin. The length stays.
    void switchTo(const Oscillations &oscillations);

    // What a point of the sound stands for: the oscillations heard there and their model time,
    // seconds.
    struct Moment
    {
        Oscillations oscillations;
        double modelTime = 0;
    };
    Moment momentAt(double soundSeconds) const;
    double modelTimeAt(double soundSeconds) const { return momentAt(soundSeconds).modelTime; }

private:
    // One set of oscillations as it sounds, from its first frame.
    struct Voice
    {
        Oscillations osc;
        double k = 0, f1 = 0, f2 = 0;
        double peak = 0;  // the largest magnitude a channel can reach
        // Phase at the start, reduced to one turn, radians.
        double phase1 = 0, phase2 = 0;
        std::int64_t start = 0;
        std::int64_t end = -1;  // the frame after its fade-out once another follows
    };

    Voice voiceFor(const Oscillations &oscillations, std::int64_t start) const;
    // Every channel's value at a frame, before rounding: both oscillations computed once.
    void frameValues(std::int64_t frame, double *out) const;
    const Voice &voiceAt(std::int64_t frame) const;
    double gainOf(const Voice &voice, double volume) const;
    double volumeAt(std::int64_t frame) const;

    ToneSettings m_settings;
    // In the order they sound; the last plays now. Only the few the output may still be
    // playing are kept.
    std::vector<Voice> m_voices;
    // The volume glides from m_volumeFrom to m_volumeTo over kRampFrames from m_rampStart.
    double m_volumeFrom = 0, m_volumeTo = 0;
    std::int64_t m_rampStart = 0;
    std::atomic<std::int64_t> m_next{0};
    std::atomic<std::int64_t> m_end{-1};
};

} // namespace vortella
