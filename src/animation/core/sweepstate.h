#pragma once

#include <array>
#include <cstdint>

namespace vortella {

// The parameters a sweep varies, in the order of the window's rows.
enum class SweepParam { A1, A2, w1, w2, fi1, fi2 };
inline constexpr int kSweepParamCount = 6;

// What the animation window keeps between runs: the range of each parameter, the number of
// steps and the model values a run put aside to restore when it ends. One instance, held by
// the application owner.
struct SweepState
{
    // Start and end as typed (phases in radians, frequencies in radians per second) and the
    // increment per frame.
    struct Range
    {
        double start = 0;
        double end = 0;
        double increment = 0;
    };

    // The model values a run restores when it ends.
    struct Saved
    {
        double A1 = 0, A2 = 0, w1 = 0, w2 = 0, fi1 = 0, fi2 = 0, tmin = 0, tmax = 0;
    };

    std::array<Range, kSweepParamCount> ranges{};
    std::int32_t frameCount = 0;  // steps between start and end, 1..1 000 000
    Saved savedModel;
    // True from the moment a run saves the model until the values are put back. Before any
    // run savedModel holds nothing worth writing into the model.
    bool savedModelHeld = false;
};

} // namespace vortella
