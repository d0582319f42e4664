#pragma once

#include "model/pointarray.h"

#include <cstdint>
#include <cstring>

// Four packed points at a time as one vector per coordinate, for the loops compiled twice
// (baseline and AVX2, platform/vectorlevel.h). The helpers take and give vectors, whose calling
// convention differs between the AVX2 copy and their own target: they must always be inlined
// (no lambdas), which also holds at -O0.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace vortella::fourpoints {

static_assert(sizeof(PointF3) == 3 * sizeof(float), "points lie packed, three floats each");

using F4 = float __attribute__((vector_size(16)));
using D4 = double __attribute__((vector_size(32)));

using I4 = std::int32_t __attribute__((vector_size(16)));
using L4 = std::int64_t __attribute__((vector_size(32)));

// Conversions lane by lane: GCC lowers __builtin_convertvector between vectors of different
// widths in halves through memory here, where these give one instruction (vcvtps2pd,
// vpmovsxdq) or a shuffle.
[[gnu::always_inline]] inline D4 widen(F4 x)
{
    return D4{x[0], x[1], x[2], x[3]};
}
[[gnu::always_inline]] inline L4 widen(I4 x)
{
    return L4{x[0], x[1], x[2], x[3]};
}
// The low 32 bits of each lane.
[[gnu::always_inline]] inline I4 narrow(L4 x)
{
    return I4{static_cast<std::int32_t>(x[0]), static_cast<std::int32_t>(x[1]),
              static_cast<std::int32_t>(x[2]), static_cast<std::int32_t>(x[3])};
}

// Points i..i+3 as one vector per coordinate.
struct Four
{
    D4 c0, c1, c2;
};

[[gnu::always_inline]] inline Four load(const PointF3 *p)
{
    F4 a, b, c;  // p0 p0 p0 p1 | p1 p1 p2 p2 | p2 p3 p3 p3
    const auto *bytes = reinterpret_cast<const unsigned char *>(p);
    std::memcpy(&a, bytes, sizeof a);
    std::memcpy(&b, bytes + 16, sizeof b);
    std::memcpy(&c, bytes + 32, sizeof c);
    const F4 ab0 = __builtin_shufflevector(a, b, 0, 3, 6, 6);
    const F4 ab1 = __builtin_shufflevector(a, b, 1, 4, 7, 7);
    const F4 ab2 = __builtin_shufflevector(a, b, 2, 5, 5, 5);
    return {widen(__builtin_shufflevector(ab0, c, 0, 1, 2, 5)),
            widen(__builtin_shufflevector(ab1, c, 0, 1, 2, 6)),
            widen(__builtin_shufflevector(ab2, c, 0, 1, 4, 7))};
}

// The four points of three coordinate vectors, each rounded to float, stored packed.
[[gnu::always_inline]] inline void store(PointF3 *p, D4 c0, D4 c1, D4 c2)
{
    const F4 x = __builtin_convertvector(c0, F4), y = __builtin_convertvector(c1, F4),
             z = __builtin_convertvector(c2, F4);
    const F4 xy = __builtin_shufflevector(x, y, 0, 4, 1, 5);  // x0 y0 x1 y1
    const F4 zx = __builtin_shufflevector(z, x, 0, 6, 1, 7);  // z0 x2 z1 x3
    const F4 yz = __builtin_shufflevector(y, z, 2, 6, 3, 7);  // y2 z2 y3 z3
    const F4 a = __builtin_shufflevector(xy, zx, 0, 1, 4, 2);  // x0 y0 z0 x1
    const F4 b = __builtin_shufflevector(xy, zx, 3, 6, 5, 5);  // y1 z1 x2 x2
    const F4 b2 = __builtin_shufflevector(b, yz, 0, 1, 2, 4);  // y1 z1 x2 y2
    const F4 c = __builtin_shufflevector(yz, zx, 1, 7, 2, 3);  // z2 x3 y3 z3
    auto *bytes = reinterpret_cast<unsigned char *>(p);
    std::memcpy(bytes, &a, sizeof a);
    std::memcpy(bytes + 16, &b2, sizeof b2);
    std::memcpy(bytes + 32, &c, sizeof c);
}

} // namespace vortella::fourpoints
