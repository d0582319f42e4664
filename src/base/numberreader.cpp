/*
 * Checks typed text character by character before any conversion and reports failure as an empty
 * optional. For decimal numbers the accepted characters are copied into an ASCII string with a
 * point as separator, which systemhooks::readLongDouble converts; the result is then checked for
 * range. Whole numbers are accumulated digit by digit in 64 bits without that call.
 */
#include "base/numberreader.h"

#include "platform/systemhooks.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace vortella {

namespace {

bool isBlank(QChar c)
{
    // A no-break space (U+00A0) lies above this limit, so it is not trimmed and makes a number
    // unreadable.
    return c.unicode() <= 0x20;
}

bool isDigit(QChar c)
{
    // ASCII digits only: the callers narrow the character to char or subtract '0' from it, which
    // digits of other scripts would break.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

std::optional<long double> readNumber(const QString &text, QChar separator)
{
    const QString s = trimBlanks(text);
    std::string ascii;
    ascii.reserve(static_cast<size_t>(s.size()));

    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ascii.push_back(static_cast<char>(s[i++].unicode()));

    int mantissaDigits = 0;
    bool separated = false;
    for (; i < n; ++i) {
        const QChar c = s[i];
        if (isDigit(c)) {
            ascii.push_back(static_cast<char>(c.unicode()));
            ++mantissaDigits;
        } else if (c == separator && !separated) {
            ascii.push_back('.');
            separated = true;
        } else {
            // A second separator also ends the mantissa; in "1,2,3" the scan stops at the second
            // comma and the check for leftover text refuses it.
            break;
        }
    }
    // Digits on one side of the separator are enough: ",5" and "5," pass here, while a lone sign
    // or separator does not.
    if (mantissaDigits == 0)
        return std::nullopt;

    if (i < n && (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e'))) {
        ascii.push_back('e');
        ++i;
        if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
            ascii.push_back(static_cast<char>(s[i++].unicode()));
        int exponentDigits = 0;
        for (; i < n && isDigit(s[i]); ++i) {
            ascii.push_back(static_cast<char>(s[i].unicode()));
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;

    // An ERANGE left over from an earlier call would make the last check refuse a good number.
    errno = 0;
    char *end = nullptr;
    const long double value = systemhooks::readLongDouble(ascii.c_str(), &end);
    if (end != ascii.c_str() + ascii.size())
        return std::nullopt;
    if (std::isinf(value) || std::isnan(value))
        return std::nullopt;
    // Every value the program keeps is a double: a number that overflows a double cannot be
    // read, as with a reader of doubles, even though extended precision would hold it.
    if (std::isinf(static_cast<double>(value)))
        return std::nullopt;
    // A number too small for extended precision reads as 0, as a user would expect.
    if (errno == ERANGE && std::fabs(value) > std::numeric_limits<long double>::min())
        return std::nullopt;
    return value;
}

std::optional<long double> readNumberAsTyped(const QString &text, QChar separator)
{
    // Trimming only removes characters from the ends, so an equal length means there was nothing
    // to trim.
    if (trimBlanks(text).size() != text.size())
        return std::nullopt;
    return readNumber(text, separator);
}

std::optional<std::int32_t> readInteger(const QString &text, IntegerBlanks blanks)
{
    QString s;
    if (blanks == IntegerBlanks::Trim) {
        s = trimBlanks(text);
    } else {
        // Only U+0020 is skipped here; a leading tab stays and is refused as a non-digit.
        qsizetype first = 0;
        while (first < text.size() && text[first] == QLatin1Char(' '))
            ++first;
        s = text.mid(first);
    }
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        negative = s[i++] == QLatin1Char('-');
    if (i == s.size())
        return std::nullopt;
    long long value = 0;
    for (; i < s.size(); ++i) {
        if (!isDigit(s[i]))
            return std::nullopt;
        value = value * 10 + (s[i].unicode() - '0');
        // Tested after each digit, so value cannot outgrow 64 bits however long the text is. The
        // limit is one above the largest int32 because the sign is not applied yet: -2147483648
        // must get through.
        if (value > 2147483648LL)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    // Refuses 2147483648 without a minus, the one value the loop lets through that does not fit.
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace vortella
