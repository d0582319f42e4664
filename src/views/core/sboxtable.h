#pragma once

#include <array>
#include <cstdint>

namespace vortella {

// The AES substitution table: each byte's multiplicative inverse in GF(2^8) (modulo
// x^8 + x^4 + x^3 + x + 1, zero kept as zero) followed by the affine map with constant 0x63.
extern const std::array<std::uint8_t, 256> kSBoxTable;

} // namespace vortella
