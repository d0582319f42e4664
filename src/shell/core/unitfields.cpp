#include "shell/core/unitfields.h"

#include "model/modelstate.h"
#include "base/numberformat.h"
#include "base/numberreader.h"
#include "base/rounding.h"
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

std::vector<std::pair<Field, QString>> UnitFields::startTexts()
{
    std::vector<std::pair<Field, QString>> texts = {
        {Field::A1, QStringLiteral("1")},
        {Field::A2, QStringLiteral("1")},
        {Field::W1, QStringLiteral("10,1")},
        {Field::W2, QStringLiteral("10")},
        {Field::Fi1Degrees, QStringLiteral("0")},
        {Field::Fi2Degrees, QStringLiteral("0")},
        {Field::TminPeriods, QStringLiteral("0")},
        {Field::TmaxPeriods, QStringLiteral("50")},
        {Field::StepPeriods, QStringLiteral("0,01")},
    };
    // The fractions written with the separator of the program's numbers.
    for (auto &entry : texts)
        entry.second.replace(QLatin1Char(','), decimalSeparator());
    return texts;
}

// These fields are read as typed: a blank around the number makes it unreadable. Shows
// convert(number) in the partner when the source's number lies in [low, high]; an
// unreadable or out-of-range source shows "ошибка", an empty one empties the partner.
void UnitFields::showConverted(Field source, Field partner, long double low, long double high,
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
    for (Field field : {Field::TminSeconds, Field::TmaxSeconds, Field::StepSeconds})
        m_fields.showDerived(field, QString());
}

void UnitFields::frequencyChanged(Field own, Field ownPartner, Field other, Field otherPartner)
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
    m_model.period = std::min(*ownPeriod, *otherPeriod);
    tminPeriodsChanged();
    tmaxPeriodsChanged();
    stepPeriodsChanged();
}

void UnitFields::timeChanged(Field source, Field partner)
{
    const double period = m_model.period;
    if (period == 0)
        return;
    showConverted(source, partner, 0, kSourceLimit,
                  [period](long double periods) { return periods * period; });
}

void UnitFields::w1Changed()
{
    frequencyChanged(Field::W1, Field::F1, Field::W2, Field::F2);
}

void UnitFields::w2Changed()
{
    frequencyChanged(Field::W2, Field::F2, Field::W1, Field::F1);
}

void UnitFields::fi1DegreesChanged()
{
    showConverted(Field::Fi1Degrees, Field::Fi1Radians, -kSourceLimit, kSourceLimit, radiansOf);
}

void UnitFields::fi2DegreesChanged()
{
    showConverted(Field::Fi2Degrees, Field::Fi2Radians, -kSourceLimit, kSourceLimit, radiansOf);
}

void UnitFields::tminPeriodsChanged()
{
    timeChanged(Field::TminPeriods, Field::TminSeconds);
}

void UnitFields::tmaxPeriodsChanged()
{
    timeChanged(Field::TmaxPeriods, Field::TmaxSeconds);
}

void UnitFields::stepPeriodsChanged()
{
    timeChanged(Field::StepPeriods, Field::StepSeconds);
}

const std::vector<Field> &UnitFields::handledFields()
{
    static const std::vector<Field> fields = {
        Field::W1,          Field::W2,          Field::Fi1Degrees, Field::Fi2Degrees,
        Field::TminPeriods, Field::TmaxPeriods, Field::StepPeriods,
    };
    return fields;
}

bool UnitFields::fieldChanged(Field field)
{
    switch (field) {
    case Field::W1:
        w1Changed();
        return true;
    case Field::W2:
        w2Changed();
        return true;
    case Field::Fi1Degrees:
        fi1DegreesChanged();
        return true;
    case Field::Fi2Degrees:
        fi2DegreesChanged();
        return true;
    case Field::TminPeriods:
        tminPeriodsChanged();
        return true;
    case Field::TmaxPeriods:
        tmaxPeriodsChanged();
        return true;
    case Field::StepPeriods:
        stepPeriodsChanged();
        return true;
    default:
        return false;
    }
}

} // namespace vortella
