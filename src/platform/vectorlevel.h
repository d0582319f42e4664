#pragma once

namespace vortella {

// The instruction set the vector loops use. Each such loop is compiled twice from one body,
// once for the processor's baseline and once for AVX2, and each call picks one at run time;
// the two give the same results bit for bit (no fused multiply-adds, the same operations in
// the same order). Chosen at run time, not by the loader, because Windows has no ifunc.
enum class VectorLevel { Baseline, Avx2 };

// The widest level this processor and system run (AVX2 needs the system to save its
// registers too), unless a test forced one.
VectorLevel vectorLevel();

// What the processor offers, whatever a test forced.
VectorLevel detectedVectorLevel();

// Tests: use this level (never above the detected one) until reset.
void forceVectorLevelForTesting(VectorLevel level);
void resetVectorLevelForTesting();

} // namespace vortella

// Marks the AVX2 copy of a vector loop. On another architecture the loops have one copy.
#if defined(__x86_64__) && defined(__GNUC__)
#define VORTELLA_AVX2_TARGET [[gnu::target("avx2")]]
#define VORTELLA_HAS_AVX2_COPY 1
#else
#define VORTELLA_AVX2_TARGET
#define VORTELLA_HAS_AVX2_COPY 0
#endif
