#include "shell/core/unitfields.h"

#include "model/modelstate.h"
#include "platform/core/numberformat.h"
#include "platform/core/numberreader.h"
#include "platform/core/rounding.h"
#include "shell/core/inputfields.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace vortella {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr long double kSourceLimit = 1'000'000'000;

// What a derived field shows when its source cannot be converted.
QString errorText()
{
    return QCoreApplication::translate("UnitFields", "ошибка");
}

// Nine decimals, ties to even. The rounding works on a 64-bit integer, so a value whose
// nine-decimal form does not fit there cannot be shown.
std::optional<QString> nineDecimals(long double value)
{
    constexpr long double kInt64Span = 9223372036854775808.0L;  // 2^63
    const long double scaled = roundHalfEven(value * 1e9L);
    if (!(scaled >= -kInt64Span && scaled < kInt64Span))
        return std::nullopt;
    return formatNumber(scaled / 1e9L);
}

std::optional<double> periodOf(const QString &text)
{
    const std::optional<long double> w = readNumberAsTyped(text);
    if (!w)
        return std::nullopt;
    const double period = std::fabs(kTwoPi / static_cast<double>(*w));
    if (!std::isfinite(period))  // a frequency of 0 (or too small to have a period)
        return std::nullopt;
    return period;
}

long double hertzOf(long double w)
{
    return w / static_cast<long double>(kTwoPi);
}

long double radiansOf(long double degrees)
{
    return degrees * std::numbers::pi_v<long double> / 180;
}

} // namespace

std::vector<std::pair<int, QString>> UnitFields::startTexts()
{
    std::vector<std::pair<int, QString>> texts = {
        {1, QStringLiteral("1")},  {2, QStringLiteral("1")},   {3, QStringLiteral("10,1")},
        {5, QStringLiteral("10")}, {7, QStringLiteral("0")},   {9, QStringLiteral("0")},
        {12, QStringLiteral("0")}, {14, QStringLiteral("50")}, {16, QStringLiteral("0,01")},
    };
    // The fractions written with the separator of the program's numbers.
    for (auto &entry : texts)
        entry.second.replace(QLatin1Char(','), decimalSeparator());
    return texts;
}

// These fields are read as typed: a blank around the number makes it unreadable. Shows
// convert(number) in the partner when the source's number lies in [low, high]; an
// unreadable or out-of-range source shows "ошибка", an empty one empties the partner.
void UnitFields::showConverted(int source, int partner, long double low, long double high,
                               const std::function<long double(long double)> &convert)
{
    const QString text = m_fields.text(source);
    const std::optional<long double> typed = readNumberAsTyped(text);
    if (!typed) {
        m_fields.showDerived(partner, text.isEmpty() ? QString() : errorText());
        return;
    }
    if (!(*typed >= low && *typed <= high)) {
        m_fields.showDerived(partner, errorText());
        return;
    }
    m_fields.showDerived(partner, nineDecimals(convert(*typed)).value_or(errorText()));
}

void UnitFields::emptySecondsFields()
{
    for (int field : {11, 13, 15})
        m_fields.showDerived(field, QString());
}

void UnitFields::frequencyChanged(int own, int ownPartner, int other, int otherPartner)
{
    const QString ownText = m_fields.text(own);
    const QString otherText = m_fields.text(other);

    showConverted(own, ownPartner, -kSourceLimit, kSourceLimit, hertzOf);
    if (ownText.isEmpty())
        emptySecondsFields();

    if (!readNumberAsTyped(otherText)) {
        if (otherText.isEmpty()) {
            m_fields.showDerived(otherPartner, QString());
            emptySecondsFields();
        } else {
            m_fields.showDerived(otherPartner, errorText());
        }
    }

    // The seconds shown before a build count in the shorter of the two periods.
    const std::optional<double> ownPeriod = periodOf(ownText);
    const std::optional<double> otherPeriod = periodOf(otherText);
    if (!ownPeriod || !otherPeriod) {
        emptySecondsFields();  // the period keeps its last value
        return;
    }
    m_model.Period = std::min(*ownPeriod, *otherPeriod);
    Edit12Change();
    Edit14Change();
    Edit16Change();
}

void UnitFields::timeChanged(int source, int partner)
{
    const double period = m_model.Period;
    if (period == 0)
        return;
    showConverted(source, partner, 0, kSourceLimit,
                  [period](long double periods) { return periods * period; });
}

void UnitFields::Edit3Change()
{
    frequencyChanged(3, 4, 5, 6);
}

void UnitFields::Edit5Change()
{
    frequencyChanged(5, 6, 3, 4);
}

void UnitFields::Edit7Change()
{
    showConverted(7, 8, -kSourceLimit, kSourceLimit, radiansOf);
}

void UnitFields::Edit9Change()
{
    showConverted(9, 10, -kSourceLimit, kSourceLimit, radiansOf);
}

void UnitFields::Edit12Change()
{
    timeChanged(12, 11);
}

void UnitFields::Edit14Change()
{
    timeChanged(14, 13);
}

void UnitFields::Edit16Change()
{
    timeChanged(16, 15);
}

bool UnitFields::fieldChanged(int field)
{
    switch (field) {
    case 3:
        Edit3Change();
        return true;
    case 5:
        Edit5Change();
        return true;
    case 7:
        Edit7Change();
        return true;
    case 9:
        Edit9Change();
        return true;
    case 12:
        Edit12Change();
        return true;
    case 14:
        Edit14Change();
        return true;
    case 16:
        Edit16Change();
        return true;
    default:
        return false;
    }
}

} // namespace vortella
