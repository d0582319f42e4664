#pragma once

#include "model/oscillations.h"
#include "model/pointarray.h"
#include "model/projection.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace vortella {

// The model parameters in internal units, the values derived from them, the status flags by
// which the windows, the build cycle and the drawing loops coordinate, the point arrays and
// the renderers' layout values. Exactly one instance, held by the application owner.
struct ModelState
{
    // Model parameters (amplitudes; radians per second; radians; seconds).
    double A1 = 0;
    double A2 = 0;
    double w1 = 0;
    double w2 = 0;
    double fi1 = 0;
    double fi2 = 0;
    double Period = 0;  // seconds; the time unit of the fields given in periods
    double tmin = 0;
    double tmax = 0;
    double Step = 0;
    std::int32_t StepCount = 0;  // arrays hold StepCount + 1 points; -1 when they are empty

    // Orthogonal view: angles in radians, user scale factor.
    double Alfa = 0;
    double Beta = 0;
    double R = 0;

    // Status flags.
    bool StopRequested = false;
    bool DataReady = false;
    bool PumpMessages = false;
    bool FitScaleValid = false;
    bool AlfaSet = false;
    bool BetaSet = false;
    bool RSet = false;
    bool EnlargeOrthogonal = false;
    bool EnlargeDimetric = false;
    bool OscLocksViewControls = true;

    // Keyboard layouts requested at start-up (recorded only).
    QString RussianLayout;
    QString EnglishLayout;

    // Point arrays: the sampled curves and the renderers' working arrays.
    PointArray CurveA1, CurveA2, CurveA3;
    // The windows redraw from the work arrays (a turn from the centred OrtA1..OrtA3). A program
    // that draws one picture a sampling keeps none: the sampling sizes the three curves only,
    // and a renderer transforms them in place, which spares the memory of six arrays per
    // picture. CurvesTransformed tells a later picture of the same sampling to sample anew.
    bool KeepWorkArrays = true;
    bool CurvesTransformed = false;
    PointArray DimA1, DimA2, DimA3;
    PointArray OrtA1, OrtA2, OrtA3;
    PointArray ViewA1, ViewA2, ViewA3;
    double SampleTime = 0;  // the running time of the sampling, seconds

    // Dimetric picture layout.
    double DimScale = 0;
    double DimHalfA1 = 0;
    double DimHalfA2 = 0;
    double DimTimeRoom = 0;
    double DimTimeScale = 0;
    std::int32_t NearX = 0, NearY = 0, FarX = 0, FarY = 0;

    // Orthogonal picture layout.
    double OrtBaseScale = 0;
    double OrtScale = 0;
    Point3D OrtAxes3D[10] = {};
    Point2D OrtAxes2D[10] = {};
    Point2D OrtAxesPx[10] = {};
    double OrtExtentX = 0;
    double OrtExtentY = 0;
    double TrailLength = 0;

    // The oscillations the point arrays were sampled from (set by every completed sampling),
    // and those of the last build that accepted every input: what the main window's pictures
    // show, whatever refused values the parameters above have been given since.
    Oscillations Sampled;
    std::optional<Oscillations> Built;

    // Bumped by every sampling and every resize of shared buffers. A loop that pumps messages
    // notes it before and compares after each pump: when it changed, a nested handler has
    // replaced the memory the loop was reading, and the loop ends as if stopped.
    std::uint64_t Generation = 0;

    // What OrtA1..OrtA3 were last centred from: the sampling (its Generation), the count and
    // the time factor (its bits). The curves change only through a sampling, so the orthogonal
    // renderer centres them again only when one of these changed, not at every turn.
    struct Centring
    {
        std::uint64_t generation = 0;
        std::int32_t count = -1;
        std::uint64_t factorBits = 0;
        bool operator==(const Centring &) const = default;
    };
    std::optional<Centring> OrtCentredFrom;

    // True when all arrays in use hold StepCount + 1 points, so a renderer may index them.
    bool pointsReady() const;

    // How many of arrays() are in use: twelve, or the three curves without work arrays.
    std::size_t arraysInUse() const { return KeepWorkArrays ? 12 : 3; }

    // The twelve point arrays, for what is done to each of them alike.
    std::array<PointArray *, 12> arrays()
    {
        return {&CurveA1, &CurveA2, &CurveA3, &DimA1, &DimA2, &DimA3,
                &OrtA1,   &OrtA2,   &OrtA3,   &ViewA1, &ViewA2, &ViewA3};
    }
    std::array<const PointArray *, 12> arrays() const
    {
        return {&CurveA1, &CurveA2, &CurveA3, &DimA1, &DimA2, &DimA3,
                &OrtA1,   &OrtA2,   &OrtA3,   &ViewA1, &ViewA2, &ViewA3};
    }
};

} // namespace vortella
