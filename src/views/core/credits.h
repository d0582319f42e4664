#pragma once

#include "base/language.h"

#include <QStringList>

#include <array>
#include <cstdint>

namespace vortella {

// The key of the About window's stored credit lines.
inline constexpr std::uint32_t kCreditsKey = 0x56A7E11Au;

// The seven stored lines, in the window's order (made by tools/credits from credits.txt), and
// those of the English interface (from credits-en.txt).
extern const std::array<const char *, 7> kStoredCredits;
extern const std::array<const char *, 7> kStoredEnglishCredits;

// The chaining word the encoder starts line i from; any value would do, a fixed one keeps
// the stored lines reproducible.
std::uint32_t creditsChainWord(int line);

// The seven lines as the window shows them in the language.
QStringList creditLines(Language language = Language::Russian);

} // namespace vortella
