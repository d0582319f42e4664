/*
 * Computes the sound frame by frame from the oscillations' formulas. Each set of oscillations
 * becomes a voice with its own time scale, start phases and peak; voiceAt picks the voice for a
 * frame, and frameValues multiplies its sines by gain, volume glide and fade envelope. render
 * writes from m_next on and advances it, while m_end fixes where the sound stops, -1 meaning open.
 * Stopping, switching and volume changes are all set relative to m_next, so frames already written
 * keep their place in the sound.
 */
#include "sound/core/tonegenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vortella {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Voices kept for the moments the output has still to play: far more than it can hold.
constexpr size_t kKeptVoices = 8;

// w*t0 + fi within one turn; long double keeps a large start time exact enough.
double startPhase(double w, double t0, double fi)
{
    const long double turn = 2 * std::numbers::pi_v<long double>;
    return static_cast<double>(std::fmod(static_cast<long double>(w) * t0 + fi, turn));
}

} // namespace

ToneGenerator::ToneGenerator(const Oscillations &oscillations, const ToneSettings &settings)
    : m_settings(settings)
{
    // The list must not be empty: gain(), timeScale() and voiceAt() read its ends unchecked.
    m_voices.push_back(voiceFor(oscillations, 0));
    // Both ends of the glide are equal, so the sound starts at its volume without a ramp.
    m_volumeFrom = m_volumeTo = std::clamp(m_settings.volume, 0.0, 1.0);
    // Rounded to whole frames, so 0.1 s is 4800; at least one frame, since an end of zero would
    // finish the sound before it began.
    if (m_settings.seconds)
        m_end = std::max<std::int64_t>(1, std::llround(*m_settings.seconds * kSampleRate));
}

ToneGenerator::Voice ToneGenerator::voiceFor(const Oscillations &osc, std::int64_t start) const
{
    Voice v;
    v.osc = osc;
    v.start = start;
    const double wMax = std::max(std::abs(osc.w1), std::abs(osc.w2));
    // For w1 = 2, w2 = 3 and 440 Hz, k = 2*pi*440/3, about 921.5, which gives f1 = 293.3 and f2 =
    // 440. With both w zero k stays 0: model time stands at tmin and the values are constant.
    if (wMax > 0 && std::isfinite(wMax))
        v.k = kTwoPi * m_settings.pitchHz / wMax;
    // A negative w runs its sine backwards, as the formula does; it sounds at |w|.
    v.f1 = std::abs(osc.w1) * v.k / kTwoPi;
    v.f2 = std::abs(osc.w2) * v.k / kTwoPi;
    v.phase1 = startPhase(osc.w1, osc.tmin, osc.fi1);
    v.phase2 = startPhase(osc.w2, osc.tmin, osc.fi2);
    const double a1 = std::abs(osc.A1), a2 = std::abs(osc.A2);
    switch (m_settings.channels) {
    case SoundChannels::Stereo: v.peak = std::max(a1, a2); break;
    // The two may peak together, so the bound for the sum is both amplitudes added.
    case SoundChannels::Sum: v.peak = a1 + a2; break;
    case SoundChannels::A1: v.peak = a1; break;
    case SoundChannels::A2: v.peak = a2; break;
    }
    return v;
}

const ToneGenerator::Voice &ToneGenerator::voiceAt(std::int64_t frame) const
{
    // Newest first, because voices are stored by rising start. A frame older than the kept voices
    // gets the oldest one left.
    for (auto v = m_voices.rbegin(); v != m_voices.rend(); ++v)
        if (v->start <= frame)
            return *v;
    return m_voices.front();
}

double ToneGenerator::gainOf(const Voice &voice, double volume) const
{
    // A peak of 2 at volume 0.8 gives 0.8 * 32767 / 2 = 13106.8 per unit. Zero amplitudes give
    // silence instead of a division by zero.
    return voice.peak > 0 && std::isfinite(voice.peak) ? volume * kFullScale / voice.peak : 0;
}

double ToneGenerator::volumeAt(std::int64_t frame) const
{
    if (frame >= m_rampStart + kRampFrames)
        return m_volumeTo;
    if (frame <= m_rampStart)
        return m_volumeFrom;
    return m_volumeFrom
           + (m_volumeTo - m_volumeFrom) * static_cast<double>(frame - m_rampStart) / kRampFrames;
}

double ToneGenerator::envelope(std::int64_t frame) const
{
    const double fade = static_cast<double>(kFadeFrames);
    const Voice &voice = voiceAt(frame);
    // The smallest of the fades wins. The first frame of a voice is 0 and frame 480 of it is 1;
    // the last frame before an end is 0 again. A sound of 481 frames therefore only reaches
    // 240/480 = 0.5, at its middle.
    double e = std::min(1.0, static_cast<double>(frame - voice.start) / fade);
    if (voice.end >= 0)
        e = std::min(e, static_cast<double>(voice.end - 1 - frame) / fade);
    if (const std::int64_t end = m_end.load(); end >= 0)
        e = std::min(e, static_cast<double>(end - 1 - frame) / fade);
    return std::max(0.0, e);
}

void ToneGenerator::frameValues(std::int64_t frame, double *out) const
{
    const Voice &voice = voiceAt(frame);
    const std::int64_t n = frame - voice.start;
    // The turns done since the start, kept below one so the sine's argument stays small.
    auto oscillation = [&voice, n](double w, double amplitude, double phase) {
        // At 440 Hz, frame 1000 is 9.1667 turns and the sine gets 0.1667 of a turn. floor rounds
        // down for a negative w too, so the fraction stays at or above zero.
        const double turns = (w * voice.k / kTwoPi) * static_cast<double>(n) / kSampleRate;
        return amplitude * std::sin(kTwoPi * (turns - std::floor(turns)) + phase);
    };
    const double a1 = oscillation(voice.osc.w1, voice.osc.A1, voice.phase1);
    const double a2 = oscillation(voice.osc.w2, voice.osc.A2, voice.phase2);
    const double scale = gainOf(voice, volumeAt(frame)) * envelope(frame);
    switch (m_settings.channels) {
    case SoundChannels::Stereo:
        out[0] = scale * a1;
        out[1] = scale * a2;
        break;
    case SoundChannels::Sum: out[0] = scale * (a1 + a2); break;
    case SoundChannels::A1: out[0] = scale * a1; break;
    case SoundChannels::A2: out[0] = scale * a2; break;
    }
}

double ToneGenerator::value(int channel, std::int64_t frame) const
{
    double values[2] = {0, 0};
    frameValues(frame, values);
    return values[channel == 1 && channelCount() == 2 ? 1 : 0];
}

std::int64_t ToneGenerator::render(std::int16_t *out, std::int64_t frames)
{
    const std::int64_t start = m_next.load();
    const std::int64_t end = m_end.load();
    // With the end at 1000 and the position at 900, a request for 512 frames writes 100. Past the
    // end the clamp gives 0.
    const std::int64_t count = end < 0 ? frames : std::clamp<std::int64_t>(end - start, 0, frames);
    const int channels = channelCount();
    double values[2] = {0, 0};
    for (std::int64_t i = 0; i < count; ++i) {
        frameValues(start + i, values);
        for (int c = 0; c < channels; ++c) {
            // |value| <= volume * 32767 by the gain: rounding cannot leave the 16-bit range.
            const long v = std::lround(values[c]);
            *out++ = static_cast<std::int16_t>(std::clamp<long>(v, -32767, 32767));
        }
    }
    // Advanced once per call, after the samples are written, so position() moves in whole blocks.
    m_next = start + count;
    return count;
}

void ToneGenerator::requestStop()
{
    // The fade starts at the next frame written and ends kFadeFrames later; a sound already
    // closer to its end keeps its own fade.
    const std::int64_t stopEnd = m_next.load() + kFadeFrames + 1;
    std::int64_t end = m_end.load();
    // The end only ever moves closer. A failed exchange reloads `end`, and the condition is tested
    // again against the new value. The extra frame in stopEnd makes the fade run from exactly 1 at
    // the next frame to 0 at the last.
    while ((end < 0 || stopEnd < end) && !m_end.compare_exchange_weak(end, stopEnd)) {
    }
}

bool ToneGenerator::finished() const
{
    const std::int64_t end = m_end.load();
    return end >= 0 && m_next.load() >= end;
}

void ToneGenerator::setVolume(double volume)
{
    // The order matters: volumeAt reads the old target and ramp start, so both must stay unchanged
    // until the present volume is taken.
    const std::int64_t next = m_next.load();
    // From where the glide under way stands now.
    m_volumeFrom = volumeAt(next);
    m_volumeTo = std::clamp(volume, 0.0, 1.0);
    m_rampStart = next;
}

void ToneGenerator::switchTo(const Oscillations &oscillations)
{
    const std::int64_t next = m_next.load();
    Voice &last = m_voices.back();
    if (last.start > next) {
        // The one before is still fading out: the newest oscillations take its turn.
        last = voiceFor(oscillations, last.start);
        return;
    }
    // The old voice's last frame and the new voice's first both have envelope 0, so the change
    // makes no jump. m_end is left alone.
    last.end = next + kFadeFrames + 1;
    // This may move the vector's storage, so `last` must not be used after it.
    m_voices.push_back(voiceFor(oscillations, last.end));
    if (m_voices.size() > kKeptVoices)
        m_voices.erase(m_voices.begin());
}

ToneGenerator::Moment ToneGenerator::momentAt(double soundSeconds) const
{
    // The whole frame only selects the voice; the model time keeps the fraction. For a voice
    // starting at frame 48000 with k = 2, 1.5 s gives its tmin + 1.
    const auto frame = static_cast<std::int64_t>(std::floor(soundSeconds * kSampleRate));
    const Voice &voice = voiceAt(frame);
    return {voice.osc,
            voice.osc.tmin
                + voice.k * (soundSeconds - static_cast<double>(voice.start) / kSampleRate)};
}

} // namespace vortella
