#pragma once

namespace vortella {

struct ModelState;

// The two oscillations as the model holds them: amplitudes, circular frequencies (rad/s),
// phases (rad) and the time span (s). Defaults are the start-up inputs.
struct Oscillations
{
    double A1 = 1, A2 = 1;
    double w1 = 10.1, w2 = 10;
    double fi1 = 0, fi2 = 0;
    double tmin = 0;
    double tmax = 0;

    bool operator==(const Oscillations &) const = default;

    // The model's parameters as they stand now, refused values included.
    static Oscillations fromModel(const ModelState &model);
};

} // namespace vortella
