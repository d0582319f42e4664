#pragma once

#include "model/pointarray.h"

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

// Width and height of the picture in model units: the axis points p[0..7] and the projected
// figure, each range widened symmetrically about zero.
void measureExtents(const Point2D (&p)[8], const PointArray &figure, double alfa, double beta,
                    std::int32_t stepCount, double &width, double &height,
                    const TimeCentring &centring = {});

// target[i] = (u*s, w*s, d*s): the rotated point and its depth d (smaller is nearer). Target
// may be source; with a centring the source's time is centred first.
void rotateCurve(const PointArray &source, PointArray &target, double alfa, double beta, double s,
                 std::int32_t stepCount, const TimeCentring &centring = {});

} // namespace vortella
