#pragma once

#include "model/projection.h"

namespace vortella {

struct ModelState;
struct RunningTimes;

// measureExtents over the a1 + a2 curve of the model's sampling, taken a block at a time as it
// is sampled (no arrays), with the same result bit for bit. `times` marks every
// SampleStream::kBlock points. A block whose points cannot reach past the range met so far,
// by a bound from the amplitudes and its times, is not sampled at all.
void measureStreamedExtents(const Point2D (&axes)[8], const ModelState &model, double alfa,
                            double beta, const TimeCentring &centring, const RunningTimes &times,
                            double &width, double &height);

} // namespace vortella
