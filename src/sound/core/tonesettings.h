#pragma once

#include <optional>

namespace vortella {

struct ModelState;

// What is heard: a1(t) on the left and a2(t) on the right, their sum, or one of them alone.
// The sum and the single oscillations are one channel.
enum class SoundChannels { Stereo, Sum, A1, A2 };

// The two oscillations as a build left them: amplitudes, circular frequencies (rad/s),
// phases (rad) and the start of the time span (s), where the sound begins.
struct Oscillations
{
    double A1 = 1, A2 = 1;
    double w1 = 10.1, w2 = 10;
    double fi1 = 0, fi2 = 0;
    double tmin = 0;
    double tmax = 0;

    static Oscillations fromModel(const ModelState &model);
};

// How the oscillations are played: the higher frequency sounds at pitchHz, the other keeps
// the ratio; seconds of sound, none for a sound that runs until it is stopped; volume 0..1 of
// full scale, the peak of the louder channel.
struct ToneSettings
{
    SoundChannels channels = SoundChannels::Stereo;
    double pitchHz = 440;
    std::optional<double> seconds = 5.0;
    double volume = 0.8;
};

} // namespace vortella
