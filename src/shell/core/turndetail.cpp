/*
 * Turns the cost per point of the last measured frame into a point budget for the next one; while
 * that cost is zero, the whole picture is drawn.
 */
#include "shell/core/turndetail.h"

#include <algorithm>
#include <cmath>

namespace vortella {

std::int32_t TurnDetail::movingPoints(std::int32_t allPoints, int columns,
                                      std::chrono::nanoseconds frameInterval) const
{
    if (m_nsPerPoint <= 0 || allPoints <= 0)
        return allPoints;
    const double fits = kFrameShare * static_cast<double>(frameInterval.count()) / m_nsPerPoint;
    const double fewest = static_cast<double>(std::max(columns, 1)) * kPointsPerColumn;
    // At 1000 ns a point, 8333 points fit half of a 16,666,666 ns frame; with 300 columns the
    // floor is 1200.
    const double points = std::max(std::floor(fits), fewest);
    return points >= allPoints ? allPoints : static_cast<std::int32_t>(points);
}

void TurnDetail::measured(std::int32_t points, std::chrono::nanoseconds took)
{
    if (points > 0)
        m_nsPerPoint = static_cast<double>(std::max<std::int64_t>(took.count(), 0)) / points;
}

} // namespace vortella
