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
    double period = 0;  // seconds; the time unit of the fields given in periods
    double tmin = 0;
    double tmax = 0;
    double step = 0;
    std::int32_t stepCount = 0;  // arrays hold stepCount + 1 points; -1 when they are empty

    // Orthogonal view: angles in radians, user scale factor.
    double alfa = 0;
    double beta = 0;
    double R = 0;

    // Status flags.
    bool stopRequested = false;
    bool dataReady = false;
    bool pumpMessages = false;
    bool fitScaleValid = false;
    bool alfaSet = false;
    bool betaSet = false;
    bool rSet = false;
    bool enlargeOrthogonal = false;
    bool enlargeDimetric = false;
    bool oscLocksViewControls = true;
    // Build cycles under way, nested ones counted: a lesson opened meanwhile waits for them.
    std::int32_t buildsRunning = 0;

    // Keyboard layouts requested at start-up (recorded only).
    QString russianLayout;
    QString englishLayout;

    // Point arrays: the sampled curves and the renderers' working arrays.
    PointArray curveA1, curveA2, curveA3;
    // The windows redraw from the work arrays (a turn from the centred ortA1..ortA3). A program
    // that draws one picture a sampling keeps none: the sampling sizes the three curves only,
    // and a renderer transforms them in place, which spares the memory of six arrays per
    // picture. curvesTransformed tells a later picture of the same sampling to sample anew.
    bool keepWorkArrays = true;
    bool curvesTransformed = false;
    // A picture drawn once needs no arrays at all: with streamCurves a sampling of at least
    // streamFromPoints points checks and counts them but keeps none (curvesStreamed), and the
    // renderers sample them a block at a time as they draw (SampleStream). Fewer points are
    // drawn faster from arrays, which then take less memory than the streamed drawing's
    // layers. A picture that needs every point at once (a vector picture, the oscilloscope's
    // frame) samples them into the arrays first (holdStreamedCurves).
    bool streamCurves = false;
    std::int64_t streamFromPoints = std::int64_t(1) << 17;
    bool curvesStreamed = false;
    PointArray dimA1, dimA2, dimA3;
    PointArray ortA1, ortA2, ortA3;
    PointArray viewA1, viewA2, viewA3;
    double sampleTime = 0;  // the running time of the sampling, seconds

    // Dimetric picture layout.
    double dimScale = 0;
    double dimHalfA1 = 0;
    double dimHalfA2 = 0;
    double dimTimeRoom = 0;
    double dimTimeScale = 0;
    std::int32_t nearX = 0, nearY = 0, farX = 0, farY = 0;

    // Orthogonal picture layout.
    double ortBaseScale = 0;
    double ortScale = 0;
    Point3D ortAxes3D[10] = {};
    Point2D ortAxes2D[10] = {};
    Point2D ortAxesPx[10] = {};
    double ortExtentX = 0;
    double ortExtentY = 0;
    double trailLength = 0;

    // The oscillations and the step the point arrays were sampled from (set by every completed
    // sampling; a streamed sampling's pictures take their points from them), and the
    // oscillations of the last build that accepted every input and was not stopped: what the
    // sound plays, whatever refused values the parameters above have been given since.
    Oscillations sampled;
    double sampledStep = 0;  // seconds
    std::optional<Oscillations> built;

    // Bumped by every sampling and every resize of shared buffers. A loop that pumps messages
    // notes it before and compares after each pump: when it changed, a nested handler has
    // replaced the memory the loop was reading, and the loop ends as if stopped.
    std::uint64_t generation = 0;

    // What ortA1..ortA3 were last centred from: the sampling (its generation), the count and
    // the time factor (its bits). The curves change only through a sampling, so the orthogonal
    // renderer centres them again only when one of these changed, not at every turn.
    struct Centring
    {
        std::uint64_t generation = 0;
        std::int32_t count = -1;
        std::uint64_t factorBits = 0;
        bool operator==(const Centring &) const = default;
    };
    std::optional<Centring> ortCentredFrom;

    // True when all arrays in use hold stepCount + 1 points, so a renderer may index them.
    bool pointsReady() const;

    // How many of arrays() are in use: twelve, or the three curves without work arrays.
    std::size_t arraysInUse() const { return keepWorkArrays ? 12 : 3; }

    // The twelve point arrays, for what is done to each of them alike.
    std::array<PointArray *, 12> arrays()
    {
        return {&curveA1, &curveA2, &curveA3, &dimA1, &dimA2, &dimA3,
                &ortA1,   &ortA2,   &ortA3,   &viewA1, &viewA2, &viewA3};
    }
    std::array<const PointArray *, 12> arrays() const
    {
        return {&curveA1, &curveA2, &curveA3, &dimA1, &dimA2, &dimA3,
                &ortA1,   &ortA2,   &ortA3,   &viewA1, &viewA2, &viewA3};
    }
};

} // namespace vortella
