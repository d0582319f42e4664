#pragma once

#include "model/pointarray.h"
#include "model/projection.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vortella {

// Pixels of many points at once, each exactly the pixel the extended arithmetic gives: four
// points at a time in double arithmetic, which decides wherever its value lies clearly away
// from a half (inputs below 2^26, so its error stays below 2^-24); a point it cannot decide
// (near a half, large, infinite or NaN) goes to the extended arithmetic.

// The dimetric mapping: x = nearX - nearest(p[1] - p[0]*q), y = nearY - nearest(p[0]*q + p[2]).
struct DimetricPixel
{
    std::int32_t x, y;
};
DimetricPixel dimetricPixel(const PointF3 &p, long double q, std::int32_t nearX,
                            std::int32_t nearY);
void dimetricPixels(const PointF3 *points, std::size_t count, long double q, std::int32_t nearX,
                    std::int32_t nearY, std::int32_t *xs, std::int32_t *ys);

// The orthogonal picture's offsets: x = nearest(cx - p[0]), y = nearest(cy - p[1]), where cx
// and cy are whole numbers or halves.
void offsetPixels(const PointF3 *points, std::size_t count, long double cx, long double cy,
                  std::int32_t *xs, std::int32_t *ys);

// The pixels of the three dimetric curves of one sampling at once, their points being
// (x, y1, zero), (x, zero, y2) and (x, y1, y2), each exactly as dimetricPixels gives it: the
// first and the third curve share their columns (into across[0]), the second and the third
// their rows (into up[1]); across[1] and up[0] take the others.
void dimetricCurvePixels(const float *x, const float *y1, const float *y2, float zero,
                         std::size_t count, long double q, std::int32_t nearX, std::int32_t nearY,
                         std::int32_t *const across[2], std::int32_t *const up[2]);

// The pixels of the three orthogonal curves of one sampling at once, their points being
// (dt, a1, 0), (dt, 0, a2) and (dt, a1, a2), turned by `turn` as Rotation::apply turns them,
// each exactly as offsetPixels gives it for the turned point: the first and the third curve
// share their columns (into across[0]), across[1] takes the second's, up[c] curve c's rows;
// with `depths`, depths[c] curve c's turned depths.
void orthogonalCurvePixels(const float *dt, const float *a1, const float *a2, std::size_t count,
                           const Rotation &turn, long double cx, long double cy,
                           std::int32_t *const across[2], std::int32_t *const up[3],
                           float *const *depths = nullptr);

// out[i] = float(v[i] * factor), the product formed in extended precision (as the dimetric
// picture scales its points): in double arithmetic from the factor in two parts of 29 and 24
// bits, exact but for the sum's one rounding; a value whose float that rounding could change
// (a few in a million, zeros, very large or small ones) goes to the extended arithmetic.
void scaleExtended(const float *v, std::size_t count, double factor, float *out);

// Room for the pixels of `size` points, left unset: a block writes the part it uses.
class PixelBuffer
{
public:
    explicit PixelBuffer(std::int32_t size)
        : m_size(size), m_values(new std::int32_t[2 * static_cast<std::size_t>(size)])
    {
    }
    std::int32_t size() const { return m_size; }
    std::int32_t *xs() { return m_values.get(); }
    std::int32_t *ys() { return m_values.get() + m_size; }

private:
    std::int32_t m_size;
    std::unique_ptr<std::int32_t[]> m_values;
};

// The same for a large block, half of it on each core: every pixel is the one the functions
// above give, on whichever core and at whichever place in the block.
void dimetricPixelsOnBothCores(const PointF3 *points, std::size_t count, long double q,
                               std::int32_t nearX, std::int32_t nearY, std::int32_t *xs,
                               std::int32_t *ys);
void offsetPixelsOnBothCores(const PointF3 *points, std::size_t count, long double cx,
                             long double cy, std::int32_t *xs, std::int32_t *ys);

} // namespace vortella
