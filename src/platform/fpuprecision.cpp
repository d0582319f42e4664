/*
 * Reads the calling thread's x87 control word and raises its precision field to extended when it
 * is lower; on other processors nothing is changed.
 */
#include "platform/fpuprecision.h"

namespace vortella {

namespace {

// Bits 8 and 9 of the control word: 00 single, 10 double, 11 extended precision.
constexpr unsigned short kPrecisionBits = 0x300;

} // namespace

#if defined(__x86_64__) || defined(__i386__)
void ensureExtendedPrecision()
{
    unsigned short word;
    asm volatile("fnstcw %0" : "=m"(word));
    if ((word & kPrecisionBits) != kPrecisionBits) {
        // Only the two precision bits change, so rounding and exception masks stay: 0x027F becomes
        // 0x037F.
        word |= kPrecisionBits;
        asm volatile("fldcw %0" : : "m"(word));
    }
}

bool extendedPrecisionActive()
{
    unsigned short word;
    asm volatile("fnstcw %0" : "=m"(word));
    return (word & kPrecisionBits) == kPrecisionBits;
}
#else
void ensureExtendedPrecision() {}
bool extendedPrecisionActive() { return true; }
#endif

} // namespace vortella
