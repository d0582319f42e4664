#pragma once

namespace vortella {

// sin(x) in extended precision, within an ulp of the x87 type, several times faster than the
// C library's sinl for the arguments the sampling meets (|x| below about a million radians,
// reduced exactly by a three-part pi/2); larger arguments go to sinl.
long double sinExtended(long double x);

} // namespace vortella
