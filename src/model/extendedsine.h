#pragma once

#include <cstddef>

namespace vortella {

// sin(x) in extended precision, within an ulp of the x87 type, several times faster than the
// C library's sinl for the arguments the sampling meets (|x| below about a million radians,
// reduced exactly by a three-part pi/2); larger arguments go to sinl.
long double sinExtended(long double x);

// sin(x) in double precision for |x| below 2^19, within 2^-51 of the exact value, vectorisable
// (no branch, no call). Beyond that the result means nothing.
double sinDouble(double x);

// out[i] = float(A * sinExtended(w * t[i] + fi)) for i < n, the product, the sum and the factor
// formed in extended precision, bit for bit. Most values come from a double-precision sine of
// the same argument, vectorised, whose error bound leaves one float only; a value near a
// rounding boundary of float (a few in a hundred thousand), beyond the double's exact reduction
// or not finite is formed the extended way. Returns how many were.
std::size_t sampleSine(double A, double w, double fi, const double *t, float *out, std::size_t n);

} // namespace vortella
