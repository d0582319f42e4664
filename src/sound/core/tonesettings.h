#pragma once

#include "model/oscillations.h"

#include <optional>

namespace vortella {

// What is heard: a1(t) on the left and a2(t) on the right, their sum, or one of them alone.
// The sum and the single oscillations are one channel.
enum class SoundChannels { Stereo, Sum, A1, A2 };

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
