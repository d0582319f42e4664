#include "animation/core/sweepfields.h"

#include "animation/core/sweepstate.h"
#include "model/modelstate.h"
#include "base/inputerror.h"
#include "base/numberformat.h"
#include "base/numberreader.h"
#include "base/rounding.h"
#include "shell/core/inputvalidation.h"

#include <QCoreApplication>

#include <numbers>

namespace vortella::sweepfields {

namespace {

constexpr double kValueLimit = 1'000'000'000;
constexpr std::int32_t kMaxFrameCount = 1'000'000;
constexpr int kLabelDecimals = 6;
constexpr long double kDegreesPerRadian = 180.0L / std::numbers::pi_v<long double>;

SweepState::Range &rangeOf(SweepState &state, SweepField field)
{
    return state.ranges[static_cast<size_t>(field.row)];
}

bool isPhaseField(SweepField field)
{
    return field.row == static_cast<int>(SweepParam::fi1)
           || field.row == static_cast<int>(SweepParam::fi2);
}

[[noreturn]] void refuse(SweepHost &host, SweepField field, const QString &message)
{
    host.focusField(field);
    throw InputError(message);
}

} // namespace

namespace {

const char kEmptyFieldSource[] =
    QT_TRANSLATE_NOOP("SweepFields", "Внимание! Необходимо ввести данные в поле");

QString translated(const char *source)
{
    return QCoreApplication::translate("SweepFields", source);
}

} // namespace

const QString kEmptyFieldMessage = QString::fromUtf8(kEmptyFieldSource);

QString numberMessage(const QString &text, bool wholeNumber)
{
    // The advice names the separator the reader expects; the frame count takes no fraction,
    // so there it says that (the Russian text is the same for all three).
    const QString advice =
        wholeNumber ? QCoreApplication::translate("SweepFields",
                                                  "  Попробуйте использовать\r"
                                                  "в качестве разделителя целой и дробной части "
                                                  "запятую",
                                                  "whole number expected")
        : decimalSeparator() == QLatin1Char(',')
            ? QCoreApplication::translate("SweepFields",
                                          "  Попробуйте использовать\r"
                                          "в качестве разделителя целой и дробной части запятую",
                                          "comma expected")
            : QCoreApplication::translate("SweepFields",
                                          "  Попробуйте использовать\r"
                                          "в качестве разделителя целой и дробной части запятую",
                                          "point expected");
    return translated(QT_TRANSLATE_NOOP("SweepFields", "Внимание! Ошибка ввода числа:  ")) + text
           + advice;
}

QString rangeMessage(SweepField field)
{
    if (field.kind == SweepField::Kind::FrameCount)
        return translated(QT_TRANSLATE_NOOP("SweepFields",
                                            "Внимание! Значение N должно быть целым\r"
                                            "и находиться в пределах от 1 to 1000000!"));
    static const char *const names[] = {"A1", "A2", "w1", "w2", "fi1", "fi2"};
    return translated(QT_TRANSLATE_NOOP("SweepFields",
                                        "Внимание! Значение %1 %2 \rдолжно находиться в "
                                        "пределах от -1000 000 000 до 1000 000 000!"))
        .arg(QLatin1String(names[field.row]),
             field.kind == SweepField::Kind::Start
                 ? translated(QT_TRANSLATE_NOOP("SweepFields", "нач."))
                 : translated(QT_TRANSLATE_NOOP("SweepFields", "кон.")));
}

void validate(SweepHost &host, SweepState &state, SweepField field)
{
    QString text = host.fieldText(field);
    if (text.isEmpty())
        refuse(host, field, translated(kEmptyFieldSource));
    if (field == SweepField::start(static_cast<int>(SweepParam::A1))
        && text == QLatin1String("Vortella")) {
        host.beep();
        host.showCredit(InputValidation::creditHeading(), InputValidation::creditLine());
        text = QStringLiteral("1");
        host.setFieldText(field, text);
    }

    bool inRange = false;
    if (field.kind == SweepField::Kind::FrameCount) {
        // Leading blanks are skipped, a trailing one makes the count unreadable.
        const auto count = readInteger(text, IntegerBlanks::SkipLeadingOnly);
        if (!count)
            refuse(host, field, numberMessage(text, true));
        state.frameCount = *count;
        inRange = *count >= 1 && *count <= kMaxFrameCount;
    } else {
        const auto number = readNumber(text);
        if (!number)
            refuse(host, field, numberMessage(text));
        double value = static_cast<double>(*number);
        if (isPhaseField(field))
            value *= std::numbers::pi / 180;
        SweepState::Range &range = rangeOf(state, field);
        (field.kind == SweepField::Kind::Start ? range.start : range.end) = value;
        inRange = value >= -kValueLimit && value <= kValueLimit;
    }
    if (!inRange) {
        host.setFieldText(field, QString());
        refuse(host, field, rangeMessage(field));
    }
}

QString valueText(double value)
{
    return formatNumber(roundToDecimals(value, kLabelDecimals));
}

QString phaseText(double radians)
{
    return formatNumber(roundToDecimals(radians * kDegreesPerRadian, kLabelDecimals));
}

SweepLabels labels(const ModelState &m, int frame)
{
    return {valueText(m.A1), valueText(m.A2), valueText(m.w1), valueText(m.w2),
            phaseText(m.fi1), phaseText(m.fi2), QString::number(frame)};
}

} // namespace vortella::sweepfields
