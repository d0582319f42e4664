#pragma once

#include "model/oscillations.h"

#include <optional>

namespace vortella {

struct ModelState;

// What a figure of the two oscillations shows, computed from their values alone: the frequency
// ratio and the phase difference of the plane figure (a1 across, a2 up), and the beats of their
// sum a1 + a2. Every value is in SI units: amplitudes in the oscillations' own unit, circular
// frequencies in rad/s, frequencies in Hz, phases in radians, times in seconds.
//
// The oscillations are taken as the figure draws them: a negative amplitude or frequency turns
// into a positive one with the phase that draws the same curve (A·sin(w·t + fi) with A < 0 is
// |A|·sin(w·t + fi + π); with w < 0 it is A·sin(|w|·t − fi + π)).
namespace measure {

// The ratio w1 : w2 = p : q in lowest terms.
struct Ratio
{
    int p = 0;
    int q = 0;
    bool operator==(const Ratio &) const = default;
};

// The largest term of a ratio looked for: p and q are at most this. A figure of larger terms
// touches its sides too often to be counted; it reads as "does not close".
inline constexpr int kMaxTerm = 20;
// The figure closes within the drawn interval when its phase drifts by less than this fraction
// of a cycle over tmax - tmin; whether the interval holds a whole figure period is
// Perpendicular::periodsShown.
inline constexpr double kClosingDrift = 0.01;
// A ratio is near when the figure drifts by less than this fraction of a cycle per figure
// period: it then keeps its p : q shape and turns through its phases slowly.
inline constexpr double kNearDrift = 0.1;
// The drift q·w1 - p·w2 is rounding noise, the ratio exact, when it is at most this fraction
// of q·w1 + p·w2.
inline constexpr double kExactDrift = 1e-9;
// Relative tolerance of the special shapes (a line, a circle) and of equal values.
inline constexpr double kShapeTolerance = 1e-9;

// One oscillation as the figure draws it: amplitude >= 0, circular frequency >= 0 (rad/s),
// phase in (-π, π] (rad).
struct Wave
{
    double amplitude = 0;
    double w = 0;
    double phase = 0;
};

enum class Shape {
    Point,        // both oscillations stand still
    AxisLine,     // one stands still: a segment parallel to an axis
    Line,         // equal frequencies in phase or in antiphase
    Circle,       // equal frequencies and amplitudes, a quarter cycle apart
    Ellipse,      // equal frequencies otherwise
    Figure,       // a closed figure of ratio p : q
    OpenCurve,    // a figure of ratio p : q traced there and back (its ends are free)
    Turning,      // near a ratio p : q, turning through its shapes over the drift period
    NotClosing,   // no ratio with small terms is near
};

// Equal frequencies: the ellipse (or line, or circle).
struct EllipseReadout
{
    double deltaPhi = 0;   // phase of a2 minus phase of a1 at tmin, rad, (-π, π]
    // The sense of travel with a1 to the right and a2 up: clockwise for 0 < Δφ < π. The
    // orthogonal picture at Alfa = Beta = 0 shows a1 growing to the left, so there the sense
    // is the other one. Neither for a line.
    std::optional<bool> clockwise;
    std::optional<bool> clockwiseOnPicture() const
    {
        return clockwise ? std::optional<bool>(!*clockwise) : std::nullopt;
    }
    double semiMajor = 0;
    double semiMinor = 0;
    // The major axis' angle from the a1 axis towards the a2 axis, rad, (-π/2, π/2]; none for
    // a circle.
    std::optional<double> tilt;
    // Where the figure crosses the a1 axis (a2 = 0): at ±chord; chordMax = |A1| is where it
    // touches the sides. sin|Δφ| = chord / chordMax.
    double chord = 0;
    double chordMax = 0;
};

// Perpendicular addition: the figure (a1(t), a2(t)).
struct Perpendicular
{
    Shape shape = Shape::NotClosing;
    // The ratio that closes the figure, or the near one it turns about; none when neither.
    std::optional<Ratio> ratio;
    bool closes = false;
    // The figure's period 2π·q / w2 (s) and how many of them tmax - tmin holds.
    double figurePeriod = 0;
    double periodsShown = 0;
    // The phase drift q·w1 - p·w2 (rad/s) against the ratio, its period 2π / |q·w1 - p·w2|
    // (s, none when exact) and the cycles it drifts over tmax - tmin.
    double driftRate = 0;
    std::optional<double> driftPeriod;
    double driftOverInterval = 0;
    // Equal frequencies (ratio 1 : 1, closing).
    std::optional<EllipseReadout> ellipse;
};

// Parallel addition: the sum a1(t) + a2(t) as one oscillation.
struct Parallel
{
    enum class Kind {
        Single,  // one of the two stands still: the sum is the other, shifted
        Equal,   // equal frequencies: one oscillation of the resultant amplitude and phase
        Beats,   // different frequencies: a carrier within a swelling envelope
    };
    Kind kind = Kind::Single;
    // Equal (and Single: the moving one): the sum is amplitude·sin(w·t + phase) + offset.
    double amplitude = 0;
    double phase = 0;   // rad, (-π, π]
    double offset = 0;  // what stands still
    // Beats.
    double beatFrequency = 0;  // |f1 - f2|, Hz
    double beatPeriod = 0;     // 1 / |f1 - f2|, s
    double carrier = 0;        // (f1 + f2) / 2, Hz
    double envelopeMin = 0;    // |A1 - A2|
    double envelopeMax = 0;    // A1 + A2
    double beatsShown = 0;     // beat periods in tmax - tmin
};

struct Readouts
{
    Oscillations input;  // as given
    Wave wave1, wave2;   // as the figure draws them
    Perpendicular perpendicular;
    Parallel parallel;
};

// The oscillations of plain values: frequencies in Hz, phases in radians, times in seconds.
Oscillations oscillationsInHertz(double A1, double f1, double fi1, double A2, double f2,
                                 double fi2, double tmin, double tmax);

// The readouts of the given oscillations over tmin..tmax.
Readouts readoutsOf(const Oscillations &oscillations);
// Those of the model's last build that accepted every input; none before one.
std::optional<Readouts> readoutsOfBuild(const ModelState &model);

// The oscillation as the figure draws it (see above).
Wave waveOf(double A, double w, double fi);
// An angle reduced to (-π, π].
double reducedAngle(double radians);
// The envelope of a1 + a2 at time t (s): sqrt(A1² + A2² + 2·A1·A2·cos(Δφ(t))), between
// |A1 - A2| and A1 + A2; the sum's swing at t for any two frequencies.
double envelopeAt(const Readouts &readouts, double t);

} // namespace measure

} // namespace vortella
