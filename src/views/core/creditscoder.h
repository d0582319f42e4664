#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace vortella {

// The About window keeps its credit lines as hexadecimal text, enciphered word by word with
// a keystream built on the AES substitution table. A stored line holds 8 + n bytes: an initial
// chaining word, a header word (deciphered, not used) and n text bytes in code page 1251.
// Words are little-endian; each word is XORed with the keystream of the stored word before it.

// The longest stored line that is deciphered: 8192 hexadecimal digits (4096 bytes).
inline constexpr qsizetype kMaxStoredDigits = 8192;

// Eight rounds of: each byte through the substitution table, add the key, rotate left by 3.
std::uint32_t creditsKeystream(std::uint32_t key, std::uint32_t x);

// The text of a stored line. Empty for fewer than 16 digits, an odd number of digits, more
// than kMaxStoredDigits digits or any character that is not a hexadecimal digit.
QString decodeCredits(std::uint32_t key, const QString &stored);

// The deciphered text bytes before they become characters (same rules as decodeCredits).
QByteArray decodeCreditsBytes(std::uint32_t key, const QString &stored);

// The inverse step: the stored line (upper-case digits) of the text bytes, starting from the
// given chaining and header words. Empty when the line would exceed kMaxStoredDigits.
QString encodeCredits(std::uint32_t key, std::uint32_t chain, std::uint32_t header,
                      const QByteArray &text);

} // namespace vortella
