/*
 * Picks the instruction set for the vector loops: the detected level, found once and then kept,
 * unless a test has stored a forced one in the shared atomic.
 */
#include "platform/vectorlevel.h"

#include <atomic>

namespace vortella {

namespace {

// -1: nothing forced.
std::atomic<int> forcedLevel{-1};

VectorLevel detect()
{
#if VORTELLA_HAS_AVX2_COPY
    // libgcc's check includes the system's consent (XGETBV) to the AVX registers.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        return VectorLevel::Avx2;
#endif
    return VectorLevel::Baseline;
}

} // namespace

VectorLevel detectedVectorLevel()
{
    static const VectorLevel level = detect();
    return level;
}

VectorLevel vectorLevel()
{
    const int forced = forcedLevel.load(std::memory_order_relaxed);
    return forced < 0 ? detectedVectorLevel() : static_cast<VectorLevel>(forced);
}

void forceVectorLevelForTesting(VectorLevel level)
{
    // A level above the detected one is lowered to it: forcing Avx2 where only Baseline is
    // detected stores 0, so the loops never get instructions the processor lacks.
    if (static_cast<int>(level) > static_cast<int>(detectedVectorLevel()))
        level = detectedVectorLevel();
    forcedLevel.store(static_cast<int>(level), std::memory_order_relaxed);
}

void resetVectorLevelForTesting()
{
    forcedLevel.store(-1, std::memory_order_relaxed);
}

} // namespace vortella
