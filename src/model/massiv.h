#pragma once

#include <array>
#include <vector>

namespace vortella {

// One sampled point: [0] time offset (seconds, possibly scaled), [1] a1 component,
// [2] a2 component, each in single precision. Points lie in one contiguous block.
using PointF3 = std::array<float, 3>;
using massiv = std::vector<PointF3>;

} // namespace vortella
