#pragma once

#include "model/pointarray.h"

#include <cstddef>
#include <cstdint>

// Arithmetic of the rotatable orthogonal picture. Angles in radians: alfa turns about the a2
// axis, beta tilts; with both 0 the projection is the plane figure (a1, a2).
namespace vortella {

// a1 coordinate, a2 coordinate, time coordinate (time last, unlike a point of PointArray).
struct Point3D
{
    double x0 = 0, x1 = 0, x2 = 0;
};

struct Point2D
{
    double x = 0, y = 0;
};

// target[i] = ((source[i][0] - source[m][0]) * k, source[i][1], source[i][2]) for
// i = 0..stepCount, m the middle sample (stepCount / 2 rounded half to even). Target may be
// source.
void centreTimeAxis(const PointArray &source, PointArray &target, double k, std::int32_t stepCount);

// The centring centreTimeAxis applies, for the passes below to apply on the way: a picture
// drawn once reads the sampled curves a pass fewer. Off, the time is read as it is stored.
struct TimeCentring
{
    double middle = 0;  // the middle sample's time
    double k = 1;
    bool on = false;

    // The centring of `source` by k (stepCount >= 0).
    static TimeCentring of(const PointArray &source, double k, std::int32_t stepCount);

    // The time coordinate as centreTimeAxis stores it.
    float operator()(float t) const { return on ? static_cast<float>((t - middle) * k) : t; }
};

void projectPoint(const Point3D &p, double alfa, double beta, Point2D &q);

void scalePoint(const Point2D &p, double s, Point2D &q);

// The range of projected points a measurement of the extents has met so far. A point takes
// part only where it lies strictly beyond (NaN never does), so ranges of consecutive parts
// joined in order give what one pass over all of them gives.
struct ExtentRange
{
    double xmax, xmin, ymax, ymin;

    struct Trig
    {
        double ca, sa, cb, sb;  // cos and sin of alfa, then of beta
    };

    // The range of the axis points p[0..7].
    static ExtentRange ofAxes(const Point2D (&p)[8]);

    void take(double u, double y)
    {
        if (u > xmax)
            xmax = u;
        if (u < xmin)
            xmin = u;
        if (y > ymax)
            ymax = y;
        if (y < ymin)
            ymin = y;
    }
    // The projections of points of the figure, their time centred on the way.
    void takeFigure(const PointF3 *points, std::size_t count, const Trig &trig,
                    const TimeCentring &centring);
    // The range of the points after those met so far.
    void join(const ExtentRange &later);
    // Width and height: each range widened symmetrically about zero.
    void spans(double &width, double &height) const;
};

// Width and height of the picture in model units: the axis points p[0..7] and the projected
// figure, each range widened symmetrically about zero.
void measureExtents(const Point2D (&p)[8], const PointArray &figure, double alfa, double beta,
                    std::int32_t stepCount, double &width, double &height,
                    const TimeCentring &centring = {});

// The turn of rotateCurve with its cosines and sines taken once, for blocks of points.
struct Rotation
{
    double ca, sa, cb, sb, s;
    TimeCentring centring;

    static Rotation of(double alfa, double beta, double s, const TimeCentring &centring = {});
    // to[i] as rotateCurve gives it for from[i]; `to` may be `from`.
    void apply(const PointF3 *from, PointF3 *to, std::size_t count) const;
};

// target[i] = (u*s, w*s, d*s): the rotated point and its depth d (smaller is nearer). Target
// may be source; with a centring the source's time is centred first.
void rotateCurve(const PointArray &source, PointArray &target, double alfa, double beta, double s,
                 std::int32_t stepCount, const TimeCentring &centring = {});

} // namespace vortella
