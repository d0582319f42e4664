/*
 * Turns the typed texts of the sweep's fields into numbers in the SweepState, and the model's
 * numbers back into the texts of the value labels. validate works through the host: it fetches the
 * text, parses it, stores the number and then checks its range. checkValue puts a number that was
 * read elsewhere through the same limits, so both accept the same values. Refusals leave as
 * InputError, so a normal return means a valid field.
 */
#include "animation/core/sweepfields.h"

#include "animation/core/sweepstate.h"
#include "model/modelstate.h"
#include "base/inputerror.h"
#include "base/numberformat.h"
#include "base/numberreader.h"
#include "base/rounding.h"
#include "base/sharedmessages.h"

#include <QCoreApplication>

#include <cmath>
#include <numbers>

namespace vortella::sweepfields {

namespace {

constexpr int kLabelDecimals = 6;
constexpr long double kDegreesPerRadian = 180.0L / std::numbers::pi_v<long double>;

SweepState::Range &rangeOf(SweepState &state, SweepField field)
{
    // The frame count has no range here: its row is 0 by default and would pick A1's, so the kind
    // must be checked before this is called.
    return state.ranges[static_cast<size_t>(field.row)];
}

bool isPhaseField(SweepField field)
{
    return field.row == static_cast<int>(SweepParam::fi1)
           || field.row == static_cast<int>(SweepParam::fi2);
}

// Nothing after a refusal runs, which lets validate dereference its optional numbers without
// another test.
[[noreturn]] void refuse(SweepHost &host, SweepField field, const QString &message)
{
    host.focusField(field);
    throw InputError(message);
}

} // namespace

namespace {

const char kEmptyFieldSource[] =
    QT_TRANSLATE_NOOP("SweepFields", "Внимание! Необходимо ввести данные в поле");

class SweepFields
{
    Q_DECLARE_TR_FUNCTIONS(SweepFields)
};

// The value a start or end field holds: phases typed in degrees, kept in radians.
double heldValue(SweepField field, long double typed)
{
    double value = static_cast<double>(typed);
    if (isPhaseField(field))
        value *= std::numbers::pi / 180;
    return value;
}

bool inRange(double value)
{
    // NaN fails both comparisons and is refused. A phase is compared after its conversion:
    // 2000000000 typed degrees are about 34906585 radians and pass.
    return value >= -kValueLimit && value <= kValueLimit;
}

bool countInRange(long double count)
{
    return count >= 1 && count <= kMaxFrameCount;
}

} // namespace

const QString kEmptyFieldMessage = QString::fromUtf8(kEmptyFieldSource);

QString rangeMessage(SweepField field)
{
    if (field.kind == SweepField::Kind::FrameCount)
        return SweepFields::tr("Внимание! Значение N должно быть целым\r"
                               "и находиться в пределах от 1 to 1000000!");
    static const char *const names[] = {"A1", "A2", "w1", "w2", "fi1", "fi2"};
    return SweepFields::tr("Внимание! Значение %1 %2 \rдолжно находиться в "
                           "пределах от -1000 000 000 до 1000 000 000!")
        .arg(QLatin1String(names[field.row]), field.kind == SweepField::Kind::Start
                                                  ? SweepFields::tr("нач.")
                                                  : SweepFields::tr("кон."));
}

void validate(SweepHost &host, SweepState &state, SweepField field)
{
    QString text = host.fieldText(field);
    if (text.isEmpty())
        refuse(host, field, SweepFields::tr(kEmptyFieldSource));
    if (field == SweepField::start(static_cast<int>(SweepParam::A1))
        && text == QLatin1String("Vortella")) {
        // The keyword must match exactly, case included. "1" replaces it both in the field and in
        // text, so the normal reading below stores 1.
        host.beep();
        host.showCredit(creditHeading(), creditLine());
        text = QStringLiteral("1");
        host.setFieldText(field, text);
    }

    bool valid = false;
    if (field.kind == SweepField::Kind::FrameCount) {
        // Leading blanks are skipped, a trailing one makes the count unreadable.
        const auto count = readInteger(text, IntegerBlanks::SkipLeadingOnly);
        if (!count)
            refuse(host, field, numberMessage(text, NumberLayout::Sweep, NumberKind::Whole));
        state.frameCount = *count;
        valid = countInRange(*count);
    } else {
        const auto number = readNumber(text);
        if (!number)
            refuse(host, field, numberMessage(text, NumberLayout::Sweep));
        const double value = heldValue(field, *number);
        SweepState::Range &range = rangeOf(state, field);
        (field.kind == SweepField::Kind::Start ? range.start : range.end) = value;
        valid = inRange(value);
    }
    if (!valid) {
        // Cleared before refuse, which does not return. A text that could not be read as a number
        // stays in the field, as the refusals above skip this step.
        host.setFieldText(field, QString());
        refuse(host, field, rangeMessage(field));
    }
}

void checkValue(SweepField field, long double value)
{
    // 2.5 differs from its floor 2 and is refused; infinity equals its floor but fails the count's
    // upper limit.
    const bool valid = field.kind == SweepField::Kind::FrameCount
                           ? value == std::floor(value) && countInRange(value)
                           : inRange(heldValue(field, value));
    if (!valid)
        throw InputError(rangeMessage(field));
}

QString valueText(double value)
{
    return formatNumber(roundToDecimals(value, kLabelDecimals));
}

QString phaseText(double radians)
{
    // 30 typed degrees are held as about 0.523599 radians; the rounding hides the tiny error of
    // the conversion, so the label shows 30 again.
    return formatNumber(roundToDecimals(radians * kDegreesPerRadian, kLabelDecimals));
}

SweepLabels labels(const ModelState &m, int frame)
{
    return {valueText(m.A1), valueText(m.A2), valueText(m.w1), valueText(m.w2),
            phaseText(m.fi1), phaseText(m.fi2), QString::number(frame)};
}

} // namespace vortella::sweepfields
