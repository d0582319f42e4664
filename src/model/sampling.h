#pragma once

#include "model/modelstate.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace vortella {

// (tmax - tmin) / Step in extended precision, rounded half to even; no value when the result
// is not a finite count from 0 to the largest 32-bit integer.
std::optional<std::int32_t> stepCountFor(double tmin, double tmax, double step);

// Whether the arrays in use (ModelState::arraysInUse) of `points` points each fit into the
// memory the system can give now, counting the room the arrays hold already. True when the
// system does not tell, and for a sampling that will stream (ModelState::streamCurves).
bool arraysFitInMemory(const ModelState &state, long double points);

// The refusal for a count of points whose arrays cannot be had (or counted).
QString notEnoughMemoryMessage(long double points);

// Sizes the arrays in use to stepCount + 1 zero points (freeing the others) and samples a1(t),
// a2(t) and the spatial figure into curveA1..curveA3 with a running-sum time. Throws InputError (the arrays
// then empty, stepCount -1, dataReady false) when the count is impossible or the memory
// cannot be had, checked before allocating; no renderer draws from partly sized arrays.
//
// With a pump, messages run after every kPumpPoints points (a shorter sampling never pumps):
// meanwhile stepCount is -1 and dataReady false, so no handler takes the points half filled.
// A handler that samples anew (generation changed) ends this sampling, which then touches
// nothing again; stopRequested ends it with the arrays empty. Either returns false; a sampling
// that took every point returns true.
bool sampleCurves(ModelState &state, const std::function<void()> &pump = {});

// Points sampled between two pumps: a millisecond or two of work.
inline constexpr std::size_t kPumpPoints = std::size_t(1) << 18;

// Without work arrays (ModelState::keepWorkArrays) a picture transforms the curves in place:
// a later picture of the same sampling samples them again first, from the model values as they
// stand.
void sampleAgainIfTransformed(ModelState &state);

// A streamed sampling (ModelState::curvesStreamed) taken into the arrays after all, for a picture
// that needs every point at once; nothing to do otherwise.
void holdStreamedCurves(ModelState &state);

} // namespace vortella
