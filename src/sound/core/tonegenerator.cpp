#include "sound/core/tonegenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vortella {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// w*t0 + fi within one turn; long double keeps a large start time exact enough.
double startPhase(double w, double t0, double fi)
{
    const long double turn = 2 * std::numbers::pi_v<long double>;
    return static_cast<double>(std::fmod(static_cast<long double>(w) * t0 + fi, turn));
}

} // namespace

ToneGenerator::ToneGenerator(const Oscillations &oscillations, const ToneSettings &settings)
    : m_osc(oscillations), m_settings(settings)
{
    const double wMax = std::max(std::abs(m_osc.w1), std::abs(m_osc.w2));
    if (wMax > 0 && std::isfinite(wMax))
        m_k = kTwoPi * m_settings.pitchHz / wMax;
    // A negative w runs its sine backwards, as the formula does; it sounds at |w|.
    m_f1 = std::abs(m_osc.w1) * m_k / kTwoPi;
    m_f2 = std::abs(m_osc.w2) * m_k / kTwoPi;
    m_phase1 = startPhase(m_osc.w1, m_osc.tmin, m_osc.fi1);
    m_phase2 = startPhase(m_osc.w2, m_osc.tmin, m_osc.fi2);

    // The largest magnitude a channel can reach, for one gain over both.
    const double a1 = std::abs(m_osc.A1), a2 = std::abs(m_osc.A2);
    double peak = 0;
    switch (m_settings.channels) {
    case SoundChannels::Stereo: peak = std::max(a1, a2); break;
    case SoundChannels::Sum: peak = a1 + a2; break;
    case SoundChannels::A1: peak = a1; break;
    case SoundChannels::A2: peak = a2; break;
    }
    const double volume = std::clamp(m_settings.volume, 0.0, 1.0);
    if (peak > 0 && std::isfinite(peak))
        m_gain = volume * kFullScale / peak;
    if (m_settings.seconds)
        m_end = std::max<std::int64_t>(1, std::llround(*m_settings.seconds * kSampleRate));
}

double ToneGenerator::envelope(std::int64_t frame) const
{
    const double fade = static_cast<double>(kFadeFrames);
    double e = std::min(1.0, static_cast<double>(frame) / fade);
    if (const std::int64_t end = m_end.load(); end >= 0)
        e = std::min(e, static_cast<double>(end - 1 - frame) / fade);
    return std::max(0.0, e);
}

double ToneGenerator::value(int channel, std::int64_t frame) const
{
    // The turns done since the start, kept below one so the sine's argument stays small.
    auto oscillation = [this, frame](double w, double amplitude, double phase) {
        const double turns = (w * m_k / kTwoPi) * static_cast<double>(frame) / kSampleRate;
        return amplitude * std::sin(kTwoPi * (turns - std::floor(turns)) + phase);
    };
    const double a1 = oscillation(m_osc.w1, m_osc.A1, m_phase1);
    const double a2 = oscillation(m_osc.w2, m_osc.A2, m_phase2);
    double v = 0;
    switch (m_settings.channels) {
    case SoundChannels::Stereo: v = channel == 0 ? a1 : a2; break;
    case SoundChannels::Sum: v = a1 + a2; break;
    case SoundChannels::A1: v = a1; break;
    case SoundChannels::A2: v = a2; break;
    }
    return m_gain * envelope(frame) * v;
}

std::int64_t ToneGenerator::render(std::int16_t *out, std::int64_t frames)
{
    const std::int64_t start = m_next.load();
    const std::int64_t end = m_end.load();
    const std::int64_t count = end < 0 ? frames : std::clamp<std::int64_t>(end - start, 0, frames);
    const int channels = channelCount();
    for (std::int64_t i = 0; i < count; ++i) {
        for (int c = 0; c < channels; ++c) {
            // |value| <= volume * 32767 by the gain: rounding cannot leave the 16-bit range.
            const long v = std::lround(value(c, start + i));
            *out++ = static_cast<std::int16_t>(std::clamp<long>(v, -32767, 32767));
        }
    }
    m_next = start + count;
    return count;
}

void ToneGenerator::requestStop()
{
    // The fade starts at the next frame written and ends kFadeFrames later; a sound already
    // closer to its end keeps its own fade.
    const std::int64_t stopEnd = m_next.load() + kFadeFrames + 1;
    std::int64_t end = m_end.load();
    while ((end < 0 || stopEnd < end) && !m_end.compare_exchange_weak(end, stopEnd)) {
    }
}

bool ToneGenerator::finished() const
{
    const std::int64_t end = m_end.load();
    return end >= 0 && m_next.load() >= end;
}

} // namespace vortella
