#include "base/rounding.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace vortella {

long double roundHalfEven(long double x)
{
    // nearbyintl follows the current rounding mode; the program never changes it from
    // round-to-nearest-even, but say so explicitly rather than rely on it.
    const int saved = std::fegetround();
    if (saved != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const long double r = std::nearbyintl(x);
    if (saved != FE_TONEAREST)
        std::fesetround(saved);
    return r;
}

std::optional<std::int32_t> roundToInt32(long double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    const long double r = roundHalfEven(x);
    if (r < static_cast<long double>(std::numeric_limits<std::int32_t>::min())
        || r > static_cast<long double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

long double roundToDecimals(long double x, int decimals)
{
    long double factor = 1.0L;
    for (int i = 0; i < decimals; ++i)
        factor *= 10.0L;
    return roundHalfEven(x * factor) / factor;
}

} // namespace vortella
