#pragma once

namespace vortella {

// The x87 unit rounds long double arithmetic to the precision its control word names. Linux
// starts every thread at the full 64-bit mantissa; Windows starts threads it creates for a
// program (Qt's among them) at 53 bits, which would round the extended arithmetic as double
// and change pixels. Code that computes in long double on a thread of its own sets it first.
void ensureExtendedPrecision();

// Whether the calling thread's x87 unit computes with the 64-bit mantissa (true where there
// is no x87 unit).
bool extendedPrecisionActive();

} // namespace vortella
