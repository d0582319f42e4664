/*
 * Turns the typed texts of the drawing settings into checked numbers in DrawingMode. Each check
 * takes its text through DrawingFields, refuses an empty one, converts it, tests the range and
 * only then assigns. A refusal at any of these steps goes through refuse, which focuses the field
 * and throws, so the assignment is skipped and the old value stays. Callers must therefore be
 * ready to catch InputError.
 */
#include "settings/core/drawingchecks.h"

#include "base/sharedmessages.h"
#include "base/inputerror.h"
#include "base/numberreader.h"
#include "render/drawingmode.h"

#include <QCoreApplication>

#include <optional>

namespace vortella {

namespace {

// QT_TRANSLATE_NOOP only marks the texts for translation. The lookup happens at each use, because
// these constants are set before a translator can be installed.
const char *const kThicknessEmpty =
    QT_TRANSLATE_NOOP("DrawingChecks", "Внимание! Необходимо указать толщину линий!");
const char *const kThicknessRange = QT_TRANSLATE_NOOP(
    "DrawingChecks", "Внимание! Толщина линии должна находиться в пределах: от 1 до 50!");
const char *const kCoefficientEmpty =
    QT_TRANSLATE_NOOP("DrawingChecks", "Внимание! Необходимо указать коэффициент масштабирования!");
const char *const kCoefficientRange = QT_TRANSLATE_NOOP(
    "DrawingChecks", "Внимание! Значение должно находиться в пределах: от 0.1 до 50!");

} // namespace

// Each listed start text lies within its field's range, for example 0.75 within (0;10]. The step
// delay has no case of its own and takes the default "0", its lower bound.
QString DrawingChecks::startText(int field)
{
    switch (field) {
    case LineWidthField:
        return QStringLiteral("1");
    case DimTimeCoefField:
    case DotDiameterField:
        return QStringLiteral("3");
    case OrtTimeCoefField:
        return QStringLiteral("4");
    case AfterglowTimeField:
        return QStringLiteral("0") + decimalSeparator() + QStringLiteral("75");
    default:
        return QStringLiteral("0");
    }
}

// The focus has to move before the throw, as nothing after it runs. Since refuse never returns,
// the callers may use the converted value right after their test without an else branch.
void DrawingChecks::refuse(int field, const QString &message)
{
    m_fields.focus(field);
    throw InputError(message);
}

// An exactly empty text is refused; a text of blanks goes on to the conversion.
QString DrawingChecks::textOf(int field, const QString &emptyMessage)
{
    QString text = m_fields.text(field);
    if (text.isEmpty())
        refuse(field, emptyMessage);
    return text;
}

// The order of the tests decides which message appears: empty, not a whole number, out of range.
// Both bounds are accepted, so with 1 and 50 the field takes 1 and 50 and refuses 0 and 51.
// wholeNumberHint changes only the wording of the conversion message.
int DrawingChecks::acceptInteger(int field, const QString &emptyMessage, bool wholeNumberHint,
                                 int low, int high, const QString &rangeMessage)
{
    const QString text = textOf(field, emptyMessage);
    const std::optional<std::int32_t> value = readInteger(text);
    if (!value)
        refuse(field, numberMessage(text, NumberLayout::Settings,
                                    wholeNumberHint ? NumberKind::WholeWithHint
                                                    : NumberKind::Whole));
    if (*value < low || *value > high)
        refuse(field, rangeMessage);
    return *value;
}

// The coefficients are held in single precision and tested as held: 0,1 passes, since the
// single nearest 0.1 lies just above it.
float DrawingChecks::acceptCoefficient(int field)
{
    const QString text =
        textOf(field, QCoreApplication::translate("DrawingChecks", kCoefficientEmpty));
    const std::optional<long double> value = readNumber(text);
    if (!value)
        refuse(field, numberMessage(text, NumberLayout::Settings));
    const float held = static_cast<float>(*value);
    // Written as a negated "inside" test so that NaN, for which both comparisons are false, is
    // refused as well. Rounding to single precision comes first, so a typed 50.000001 becomes 50
    // and passes.
    if (!(held >= 0.1L && held <= 50))
        refuse(field, QCoreApplication::translate("DrawingChecks", kCoefficientRange));
    return held;
}

void DrawingChecks::validateLineWidth()
{
    m_mode.lineWidth =
        acceptInteger(LineWidthField, QCoreApplication::translate("DrawingChecks", kThicknessEmpty),
                      true, 1, 50, QCoreApplication::translate("DrawingChecks", kThicknessRange));
}

// The dot is drawn with a pen of that width, hence the line-thickness texts.
void DrawingChecks::validateDotDiameter()
{
    m_mode.dotDiameter = acceptInteger(
        DotDiameterField, QCoreApplication::translate("DrawingChecks", kThicknessEmpty), true, 1,
        50, QCoreApplication::translate("DrawingChecks", kThicknessRange));
}

void DrawingChecks::validateDimTimeCoef()
{
    m_mode.dimTimeCoef = acceptCoefficient(DimTimeCoefField);
}

void DrawingChecks::validateOrtTimeCoef()
{
    m_mode.ortTimeCoef = acceptCoefficient(OrtTimeCoefField);
}

void DrawingChecks::validateStepDelay()
{
    // Unlike the widths, zero is allowed here, and the conversion message goes without the
    // whole-number hint.
    m_mode.stepDelay = acceptInteger(
        StepDelayField,
        QCoreApplication::translate("DrawingChecks",
                                    "Внимание! Необходимо указать время задержки при рисовании!"),
        false, 0, 100,
        QCoreApplication::translate(
            "DrawingChecks",
            "Внимание! Значение должно быть целым числом и находиться в пределах: от 0 до 100!"));
}

void DrawingChecks::validateAfterglowTime()
{
    const QString text =
        textOf(AfterglowTimeField,
               QCoreApplication::translate(
                   "DrawingChecks", "Внимание! Необходимо время \"послесвечения люминофора\"!"));
    const std::optional<long double> value = readNumber(text);
    if (!value)
        refuse(AfterglowTimeField, numberMessage(text, NumberLayout::Settings));
    const double time = static_cast<double>(*value);
    // Zero is refused and 10 accepted; the negation also refuses NaN. The test is made on the
    // double that will be stored, so a positive number too small for a double has become 0 and is
    // refused.
    if (!(time > 0 && time <= 10))
        refuse(AfterglowTimeField,
               QCoreApplication::translate(
                   "DrawingChecks",
                   "Внимание! Значение времени \"послесвечения\" должно находиться в "
                   "пределах (0;10]!"));
    m_mode.afterglowTime = time;
}

// There is no default case: a number cast to Field that matches none of the six returns with
// nothing checked.
void DrawingChecks::validate(Field field)
{
    switch (field) {
    case LineWidthField:
        return validateLineWidth();
    case DimTimeCoefField:
        return validateDimTimeCoef();
    case OrtTimeCoefField:
        return validateOrtTimeCoef();
    case StepDelayField:
        return validateStepDelay();
    case AfterglowTimeField:
        return validateAfterglowTime();
    case DotDiameterField:
        return validateDotDiameter();
    }
}

// The checks store as they go and nothing is rolled back. If the step delay is refused, the dot
// diameter and both coefficients are already new while the afterglow time is still the old one.
// With depthOrdered set, lineWidth keeps its earlier value.
void DrawingChecks::validateAll()
{
    if (!m_mode.depthOrdered)
        validateLineWidth();
    validateDotDiameter();
    validateDimTimeCoef();
    validateOrtTimeCoef();
    validateStepDelay();
    validateAfterglowTime();
}

} // namespace vortella
