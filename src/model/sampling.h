#pragma once

#include "model/modelstate.h"

#include <cstdint>

namespace vortella {

// The largest number of steps the program samples: twelve arrays of twelve bytes a point
// make about 2.9 GB at this count, well beyond any picture's use.
constexpr std::int32_t kMaxStepCount = 20'000'000;

// (tmax - tmin) / Step in extended precision, rounded half to even; no value when the result
// is not a finite count from 0 to kMaxStepCount.
std::optional<std::int32_t> stepCountFor(double tmin, double tmax, double step);

// Sizes the twelve arrays to StepCount + 1 zero points and samples a1(t), a2(t) and the
// spatial figure into CurveA1..CurveA3 with a running-sum time. Throws InputError (the arrays
// then empty, StepCount -1, DataReady false) when the count is impossible or the memory
// cannot be had; no renderer draws from partly sized arrays.
void SampleCurves(ModelState &state);

} // namespace vortella
