/*
 * Rounds a long double to 15 significant digits with snprintf, splits the result into bare digits
 * and a decimal exponent, and lays these out again by hand with the caller's separator.
 */
#include "base/numberformat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vortella {

QString formatNumber(long double value, QChar separator)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // Zero would otherwise meet the condition for the scientific form below and show as 0E0;
    // negative zero matches too and loses its sign.
    if (value == 0)
        return QStringLiteral("0");

    // 15 significant digits, correctly rounded from the binary value: d.dddddddddddddde±x.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14Le", value);
    const std::string s(buf);
    const bool negative = s[0] == '-';
    const size_t start = negative ? 1 : 0;
    const size_t ePos = s.find('e');
    std::string digits;
    for (size_t i = start; i < ePos; ++i)
        if (s[i] != '.')
            digits.push_back(s[i]);
    const int exponent = std::atoi(s.c_str() + ePos + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    // Both separators are ASCII.
    const char point = static_cast<char>(separator.unicode());
    std::string out;
    if (negative)
        out.push_back('-');
    // The exponent belongs to the rounded digits: 999999999999999.9 rounds up to exponent 15 and
    // shows as 1E15.
    const bool scientific = std::fabs(value) < 0.00001L || exponent >= 15;
    if (scientific) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back(point);
            out.append(digits, 1, std::string::npos);
        }
        out.push_back('E');
        out.append(std::to_string(exponent));
    } else if (exponent < 0) {
        out.push_back('0');
        out.push_back(point);
        // 0.00123 has the digits 123 and exponent -3, so two zeros go before them.
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out.append(digits);
    } else {
        const size_t intDigits = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= intDigits) {
            out.append(digits);
            // Puts back zeros dropped above: 1200 has the digits 12 and exponent 3, so two of its
            // four integer places are refilled.
            out.append(intDigits - digits.size(), '0');
        } else {
            out.append(digits, 0, intDigits);
            out.push_back(point);
            out.append(digits, intDigits, std::string::npos);
        }
    }
    return QString::fromLatin1(out.c_str());
}

} // namespace vortella
