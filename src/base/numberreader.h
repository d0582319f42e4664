#pragma once

#include "base/language.h"

#include <QString>

#include <cstdint>
#include <optional>

// Reading numbers typed by the user. The decimal separator is a parameter, by default the
// program language's (the comma in Russian, the point in English); the other of the two,
// thousands separators, "inf", "nan", hexadecimal and empty text are refused.
namespace vortella {

// Removes leading and trailing blanks and control characters (everything up to U+0020).
QString trimBlanks(const QString &text);

// Decimal number: optional sign, digits with at most one separator, optional exponent
// introduced by E or e with an optional sign. The text is trimmed first. No value when it
// cannot be read or overflows a double; a number too small for a double reads as 0 or a
// denormal.
std::optional<long double> readNumber(const QString &text, QChar separator = decimalSeparator());

// The same number read as typed, without trimming: a blank or control character around it
// makes the text unreadable.
std::optional<long double> readNumberAsTyped(const QString &text,
                                             QChar separator = decimalSeparator());

enum class IntegerBlanks {
    Trim,               // leading and trailing blanks and control characters are removed
    SkipLeadingOnly,    // leading blanks are skipped, a trailing blank makes the text unreadable
};

// Decimal 32-bit integer: optional sign and digits only.
std::optional<std::int32_t> readInteger(const QString &text,
                                        IntegerBlanks blanks = IntegerBlanks::Trim);

} // namespace vortella
