#pragma once

#include <cstdint>

namespace vortella {

// How the pictures are drawn. The switches follow the settings window's check boxes at the
// moment they are clicked; the numbers change only through the settings window's checks, so
// a value outside its range never gets here. Not saved: every start begins with these.
struct DrawingMode
{
    bool depthOrdered = false;
    std::int32_t lineWidth = 1;      // pixels, 1..50
    bool doubleWidth = false;        // never true together with tripleWidth
    bool tripleWidth = false;
    bool stepwise = false;
    std::int32_t stepDelay = 0;      // milliseconds, 0..100
    bool oscilloscope = false;
    bool showGrid = false;
    double afterglowTime = 0.75;     // periods, above 0 up to 10
    std::int32_t dotDiameter = 3;    // pixels, 1..50
    float dimTimeCoef = 3.0f;        // 0.1..50
    float ortTimeCoef = 4.0f;        // 0.1..50
};

} // namespace vortella
