// TForm1: the unit switches and the read-only fields that show each input in the other unit.
// They only display; validation reads the chosen field when the build starts.

#include "shell/tform1.h"

#include "platform/core/numberformat.h"
#include "platform/core/numberreader.h"
#include "platform/core/rounding.h"
#include "shell/appowner.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>

namespace vortella {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr long double kSourceLimit = 1'000'000'000;
const QString kError = QStringLiteral("ошибка");

// These fields are read as typed: a blank around the number makes it unreadable.
std::optional<long double> readAsTyped(const QString &text)
{
    if (trimBlanks(text).size() != text.size())
        return std::nullopt;
    return readNumber(text);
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

// Shows a value from its first character, as a field too narrow for it would not otherwise.
void showFromStart(QLineEdit *partner, const QString &text)
{
    partner->setText(text);
    partner->setCursorPosition(0);
}

// Shows convert(number) in the partner when the typed number lies in [low, high]; an
// unreadable or out-of-range source shows "ошибка", an empty one empties the partner.
template<class Convert>
void showConverted(const QString &text, QLineEdit *partner, long double low, long double high,
                   Convert convert)
{
    const std::optional<long double> typed = readAsTyped(text);
    if (!typed) {
        showFromStart(partner, text.isEmpty() ? QString() : kError);
        return;
    }
    if (!(*typed >= low && *typed <= high)) {
        showFromStart(partner, kError);
        return;
    }
    showFromStart(partner, nineDecimals(convert(*typed)).value_or(kError));
}

long double degreesToRadians(long double degrees)
{
    return degrees * std::numbers::pi_v<long double> / 180;
}

std::optional<double> periodOf(const QString &text)
{
    const std::optional<long double> w = readAsTyped(text);
    if (!w)
        return std::nullopt;
    const double period = std::fabs(kTwoPi / static_cast<double>(*w));
    if (!std::isfinite(period))  // a frequency of 0 (or too small to have a period)
        return std::nullopt;
    return period;
}

} // namespace

// ---- Unit switches --------------------------------------------------------------------------

void TForm1::switchUnits(bool firstChosen, std::initializer_list<int> firstFields,
                         std::initializer_list<int> firstLabels,
                         std::initializer_list<int> secondFields,
                         std::initializer_list<int> secondLabels)
{
    for (int n : firstFields)
        setFieldOpen(edit(n), firstChosen);
    for (int n : firstLabels)
        label(n)->setEnabled(firstChosen);
    for (int n : secondFields)
        setFieldOpen(edit(n), !firstChosen);
    for (int n : secondLabels)
        label(n)->setEnabled(!firstChosen);
}

void TForm1::CheckBox1Click()
{
    // Circular frequency (w, 2*pi/сек) or hertz (f, Гц); each unit has its own name label.
    switchUnits(checkBox(1)->isChecked(), {3, 5}, {5, 10, 7, 16}, {4, 6}, {6, 12, 8, 17});
}

void TForm1::CheckBox2Click()
{
    // Radians or degrees; the names fi1, fi2 serve both.
    switchUnits(checkBox(2)->isChecked(), {8, 10}, {21, 23}, {7, 9}, {20, 22});
}

void TForm1::CheckBox3Click()
{
    // Periods or seconds; the names t нач., t кон., шаг serve both.
    switchUnits(checkBox(3)->isChecked(), {12, 14, 16}, {24, 26, 27}, {11, 13, 15},
                {19, 25, 15});
}

// ---- Derived values -------------------------------------------------------------------------

void TForm1::emptySecondsFields()
{
    edit(11)->clear();
    edit(13)->clear();
    edit(15)->clear();
}

void TForm1::frequencyChanged(QLineEdit *own, QLineEdit *ownPartner, QLineEdit *other,
                              QLineEdit *otherPartner)
{
    const QString ownText = own->text();
    const QString otherText = other->text();

    showConverted(ownText, ownPartner, -kSourceLimit, kSourceLimit,
                  [](long double w) { return w / static_cast<long double>(kTwoPi); });
    if (ownText.isEmpty())
        emptySecondsFields();

    if (!readAsTyped(otherText)) {
        if (otherText.isEmpty()) {
            otherPartner->clear();
            emptySecondsFields();
        } else {
            showFromStart(otherPartner, kError);
        }
    }

    // The seconds shown before a build count in the shorter of the two periods.
    const std::optional<double> ownPeriod = periodOf(ownText);
    const std::optional<double> otherPeriod = periodOf(otherText);
    if (!ownPeriod || !otherPeriod) {
        emptySecondsFields();  // the period keeps its last value
        return;
    }
    m_owner.model().Period = std::min(*ownPeriod, *otherPeriod);
    Edit12Change();
    Edit14Change();
    Edit16Change();
}

void TForm1::timeChanged(QLineEdit *source, QLineEdit *partner)
{
    const double period = m_owner.model().Period;
    if (period == 0)
        return;
    showConverted(source->text(), partner, 0, kSourceLimit,
                  [period](long double periods) { return periods * period; });
}

void TForm1::Edit3Change()
{
    frequencyChanged(edit(3), edit(4), edit(5), edit(6));
}

void TForm1::Edit5Change()
{
    frequencyChanged(edit(5), edit(6), edit(3), edit(4));
}

void TForm1::Edit7Change()
{
    showConverted(edit(7)->text(), edit(8), -kSourceLimit, kSourceLimit,
                  degreesToRadians);
}

void TForm1::Edit9Change()
{
    showConverted(edit(9)->text(), edit(10), -kSourceLimit, kSourceLimit,
                  degreesToRadians);
}

void TForm1::Edit12Change()
{
    timeChanged(edit(12), edit(11));
}

void TForm1::Edit14Change()
{
    timeChanged(edit(14), edit(13));
}

void TForm1::Edit16Change()
{
    timeChanged(edit(16), edit(15));
}

} // namespace vortella
