/*
 * Turns a pixel grid into paper millimetres and paper millimetres into a pixel grid.
 */
#include "print/core/vectorsize.h"

#include <algorithm>
#include <cmath>

namespace vortella {

namespace {

constexpr double kGridDotsPerInch = kVectorGridDotsPerInch;
constexpr double kMillimetresPerInch = 25.4;

} // namespace

VectorSize VectorSize::pixels(QSize grid)
{
    return {grid, QSizeF(grid) * (kMillimetresPerInch / kGridDotsPerInch), true};
}

VectorSize VectorSize::paper(QSizeF millimetres)
{
    const auto side = [](double mm) {
        // 86 mm gives 325.04, so 325 pixels; a side that rounds to nothing still gets one.
        return std::max(1, static_cast<int>(std::lround(mm / kMillimetresPerInch * kGridDotsPerInch)));
    };
    return {QSize(side(millimetres.width()), side(millimetres.height())), millimetres, false};
}

} // namespace vortella
