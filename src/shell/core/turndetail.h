#pragma once

#include <chrono>
#include <cstdint>

namespace vortella {

// How many points a frame of the turning picture is drawn from while the hand moves. A whole
// frame that would miss the display's frame gives way to one from fewer points, chosen from the
// time the frames took: the cost of a point is taken from the last frame measured (its fixed
// part included, which errs towards fewer points), and a frame may use half the display's
// frame, the rest being the events' and the screen's. Never fewer points than four per pixel
// column, so the figure keeps its shape; at rest and on release the picture is drawn whole.
class TurnDetail
{
public:
    // The share of the display's frame a moving frame may take.
    static constexpr double kFrameShare = 0.5;
    static constexpr std::int32_t kPointsPerColumn = 4;

    // Points for the next moving frame of a picture `columns` pixels wide whose curves have
    // `allPoints` points; allPoints itself when a whole frame keeps within the display's frame
    // or nothing has been measured yet.
    std::int32_t movingPoints(std::int32_t allPoints, int columns,
                              std::chrono::nanoseconds frameInterval) const;
    // A frame drawn from `points` points took this long.
    void measured(std::int32_t points, std::chrono::nanoseconds took);

private:
    double m_nsPerPoint = 0;  // 0: nothing measured, or no time measurable
};

} // namespace vortella
