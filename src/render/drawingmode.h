#pragma once

#include <cstdint>

namespace vortella {

// How the pictures are drawn. The switches follow the settings window's check boxes at the
// moment they are clicked; the numbers change only through the settings window's checks, so
// a value outside its range never gets here. Not saved: every start begins with these.
struct DrawingMode
{
    bool DepthOrdered = false;
    std::int32_t LineWidth = 1;      // pixels, 1..50
    bool DoubleWidth = false;        // never true together with TripleWidth
    bool TripleWidth = false;
    bool Stepwise = false;
    std::int32_t StepDelay = 0;      // milliseconds, 0..100
    bool Oscilloscope = false;
    bool ShowGrid = false;
    double AfterglowTime = 0.75;     // periods, above 0 up to 10
    std::int32_t DotDiameter = 3;    // pixels, 1..50
    float DimTimeCoef = 3.0f;        // 0.1..50
    float OrtTimeCoef = 4.0f;        // 0.1..50
};

} // namespace vortella
