/*
 * Turns the texts of the input fields into checked numbers in the model, held in rad/s, radians
 * and seconds whichever unit was typed. validateAll runs the checks in a fixed order, because
 * later ones build on values that earlier ones stored, above all the period that validateW2
 * derives from both frequencies. The single-field checks go through acceptField, which reads,
 * converts, stores and then tests the range. A refusal restores the build buttons and throws
 * InputError, so the first bad input ends the run and the fields after it are not read. The step
 * comes last, since it needs the period and both ends of the time axis, and it may put a question
 * to the user.
 */
#include "shell/core/inputvalidation.h"

#include "model/modelstate.h"
#include "model/sampling.h"
#include "hosts/dialogs.h"
#include "base/inputerror.h"
#include "base/language.h"
#include "hosts/messagepump.h"
#include "base/numberformat.h"
#include "base/numberreader.h"
#include "base/rounding.h"
#include "base/sharedmessages.h"
#include "shell/core/inputfields.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace vortella {

namespace {

// Serves both as the factor from Hz to rad/s and as the numerator of the period, 2π / |w|.
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kDegree = std::numbers::pi / 180;
constexpr double kAmplitudeLimit = 1'000'000'000;
constexpr double kFrequencyLimit = 1'000'000;
constexpr double kPhaseLimit = 1'000'000'000;
// Compared with the time in seconds, also when it was typed in periods: with a period of 2 s, 600
// 000 000 periods make 1 200 000 000 s and are refused.
constexpr double kTimeLimit = 1'000'000'000;
// Above this many steps the build asks to reduce them to kReducedStepCount.
constexpr long double kQuestionStepCount = 600'000;
// Must stay below kQuestionStepCount, or a step already reduced would bring the question up again
// at the next build.
constexpr long double kReducedStepCount = 500'000;

// One Russian text for both amplitudes; the English names the field.
struct RangeText
{
    const char *source;
    const char *comment;
};
// Index 0 is A1, index 1 is A2. The source texts are equal, so tr() tells them apart by the
// comment alone and must be given both members.
const RangeText kAmplitudeRange[2] = {
    QT_TRANSLATE_NOOP3("InputValidation",
                       "Внимание! Значение амплитуды колебания \rдолжно находиться в пределах от "
                       "-1000 000 000 до 1000 000 000!",
                       "A1"),
    QT_TRANSLATE_NOOP3("InputValidation",
                       "Внимание! Значение амплитуды колебания \rдолжно находиться в пределах от "
                       "-1000 000 000 до 1000 000 000!",
                       "A2"),
};
// These macros only mark the texts for translation; tr() looks them up when a check runs. The
// source text is the lookup key, so changing even one letter here cuts the text off from its
// existing translation.
const char *const kFrequencyRange = QT_TRANSLATE_NOOP(
    "InputValidation", "Внимание! Частота изменяется в пределах: от -1000 000 до 1000 000!");
const char *const kFrequencyRangeMisspelt = QT_TRANSLATE_NOOP(
    "InputValidation", "Внмание! Частота изменяется в пределах: от -1000 000 до 1000 000!");
const char *const kPhaseRangeRadians = QT_TRANSLATE_NOOP(
    "InputValidation",
    "Внимание! Начальная фаза может изменяется в пределах: от -1000 000 000 радиан до "
    "+1000 000 000 радиан!");
const char *const kPhaseRangeRadiansMisspelt = QT_TRANSLATE_NOOP(
    "InputValidation",
    "Внмание! Начальная фаза может изменяется в пределах: от -1000 000 000 радиан до "
    "+1000 000 000 радиан!");
const char *const kPhaseRangeDegrees = QT_TRANSLATE_NOOP(
    "InputValidation",
    "Внимание! Начальная фаза может изменяется в пределах: от -1000 000 000 град. до "
    "+1000 000 000 град.!");
const char *const kPhaseRangeDegreesMisspelt = QT_TRANSLATE_NOOP(
    "InputValidation",
    "Внмание! Начальная фаза может изменяется в пределах: от -1000 000 000 град. до "
    "+1000 000 000 град.!");

// The point count as the question shows it: as the program shows numbers in Russian; in
// English after a blank, its whole part in groups of three digits (5 000 000), as the other
// English texts write large numbers.
QString pointCountText(double count)
{
    const QString shown = formatNumber(count);
    // A number in exponent form has no long whole part to group, so it goes out as formatted.
    if (programLanguage() != Language::English || shown.contains(QLatin1Char('E')))
        return shown;
    // Blanks go in from the right, so an insertion does not shift the places still to come: for
    // 1234567.5 the whole part ends at 7, the blanks go in at 4 and 1, and the result is 1 234
    // 567.5. The digit test keeps a blank from following a minus sign: -100000 becomes -100 000.
    const qsizetype point = shown.indexOf(decimalSeparator());
    const qsizetype whole = point < 0 ? shown.size() : point;
    QString grouped = shown;
    for (qsizetype at = whole - 3; at > 0 && grouped.at(at - 1).isDigit(); at -= 3)
        grouped.insert(at, QLatin1Char(' '));
    return QLatin1Char(' ') + grouped;
}

} // namespace

// One input field, the unit its number is given in and what is accepted.
struct InputValidation::FieldCheck
{
    Field field;
    long double factor;     // typed number -> internal unit
    double low;
    double high;
    // Set for the step, where 0 must be refused; the other fields accept their low bound.
    bool lowOpen;           // the low bound itself is refused
    // Set for phases in degrees: 1 000 000 000 degrees passes as typed, although about 17 453 293
    // radians are stored.
    bool rangeOnTyped;      // the range applies to the typed number, not the stored one
    bool amplitude;         // wider number message; the field is emptied on a range failure
    QString emptyMessage;
    QString rangeMessage;
};

// Never returns normally. acceptField relies on this: it dereferences the number right after the
// call that reports an unreadable one.
void InputValidation::refuse(Field field, const QString &message)
{
    m_fields.focus(field);
    m_fields.restoreBuildButtons();
    throw InputError(message);
}

// Leaves the converted number in target or throws. For example, "50" in the f1 field has the
// factor 2π and stores about 314.16 rad/s in w1.
void InputValidation::acceptField(const FieldCheck &check, double &target)
{
    const QString text = m_fields.text(check.field);
    if (text.isEmpty())
        refuse(check.field, check.emptyMessage);
    const std::optional<long double> typed = readNumber(text);
    if (!typed)
        refuse(check.field, numberMessage(text, check.amplitude ? NumberLayout::MainWindowAmplitude
                                                                 : NumberLayout::MainWindow));
    // Stored at once: a refusal below leaves it in the model until the next build.
    target = static_cast<double>(*typed * check.factor);

    const long double tested = check.rangeOnTyped ? *typed : static_cast<long double>(target);
    const bool aboveLow = check.lowOpen ? tested > check.low : tested >= check.low;
    if (!(aboveLow && tested <= check.high)) {  // NaN is refused too
        // Emptied before refuse() moves the focus there, so the user starts again in a blank
        // field.
        if (check.amplitude)
            m_fields.setText(check.field, QString());
        refuse(check.field, check.rangeMessage);
    }
}

void InputValidation::validateA1()
{
    if (m_fields.text(Field::A1) == QLatin1String("Vortella")) {
        m_fields.beep();
        m_fields.showCredit(creditHeading(), creditLine());
        // acceptField reads the text anew, so after the keyword it finds 1 and the build goes on
        // with that amplitude.
        m_fields.setText(Field::A1, QStringLiteral("1"));
    }
    acceptField({Field::A1, 1, -kAmplitudeLimit, kAmplitudeLimit, false, false, true,
                 tr("Внимание! Необходимо ввести данные в поле\rАмплитуда А1 = !"),
                 tr(kAmplitudeRange[0].source, kAmplitudeRange[0].comment)},
                m_model.A1);
}

void InputValidation::validateA2()
{
    ModelState &m = m_model;
    acceptField({Field::A2, 1, -kAmplitudeLimit, kAmplitudeLimit, false, false, true,
                 tr("Внимание! Необходимо ввести данные в поле\rАмплитуда А2 = !"),
                 tr(kAmplitudeRange[1].source, kAmplitudeRange[1].comment)},
                m.A2);
    // One amplitude may be 0, but not both. The test needs A1 from validateA1. It throws directly
    // instead of calling refuse(), so the focus is not moved to either field.
    if (m.A1 == 0 && m.A2 == 0) {
        m_fields.restoreBuildButtons();
        throw InputError(tr("Внимание! Амплитуды А1 и А2 не должны быть одновременно равны нулю!"));
    }
}

// A zero is let through here; validateW2 refuses it once both frequencies are read.
void InputValidation::validateW1()
{
    if (m_fields.circular())
        acceptField({Field::W1, 1, -kFrequencyLimit, kFrequencyLimit, false, false, false,
                     tr("Внимание! Необходимо ввести данные в поле \"Частота w1 = \"!"),
                     tr(kFrequencyRange)},
                    m_model.w1);
    else
        acceptField({Field::F1, kTwoPi, -kFrequencyLimit, kFrequencyLimit, false, false, false,
                     tr("Внимание! Необходимо ввести данные в поле \"Частота f1 = \"!"),
                     tr(kFrequencyRangeMisspelt)},
                    m_model.w1);
}

// Also sets the period that the time and step checks use. Negative frequencies are allowed, hence
// the absolute value: w1 = 2 and w2 = -3 give 2π / 3, about 2.094 s.
void InputValidation::validateW2()
{
    ModelState &m = m_model;
    const bool circular = m_fields.circular();
    if (circular)
        acceptField({Field::W2, 1, -kFrequencyLimit, kFrequencyLimit, false, false, false,
                     tr("Внимание! Необходимо ввести данные в поле \"Частота w2 = \"!"),
                     tr(kFrequencyRange)},
                    m.w2);
    else
        acceptField({Field::F2, kTwoPi, -kFrequencyLimit, kFrequencyLimit, false, false, false,
                     tr("Внимание! Необходимо ввести данные в поле \"Частота f2 = \"!"),
                     tr(kFrequencyRange)},
                    m.w2);

    // A frequency of 0 has no period: the time unit and the time axis would be infinite.
    if (m.w1 == 0)
        refuse(circular ? Field::W1 : Field::F1, circular ? tr("Внимание! Частота w1 не должна быть равна нулю!")
                                          : tr("Внимание! Частота f1 не должна быть равна нулю!"));
    if (m.w2 == 0)
        refuse(circular ? Field::W2 : Field::F2, circular ? tr("Внимание! Частота w2 не должна быть равна нулю!")
                                          : tr("Внимание! Частота f2 не должна быть равна нулю!"));

    // The build's time unit: the period of the smaller signed frequency (equal ones take w1).
    m.period = m.w1 > m.w2 ? kTwoPi / std::fabs(m.w2) : kTwoPi / std::fabs(m.w1);
}

// The phases share their rule; only the texts differ (each keeps its own misspelling).
void InputValidation::acceptPhase(Field degreesField, Field radiansField,
                                  const QString &emptyMessage, const QString &radiansRange,
                                  const QString &degreesRange, double &target)
{
    // Both branches store radians: 180 typed in the degrees field becomes π.
    if (m_fields.radians())
        acceptField({radiansField, 1, -kPhaseLimit, kPhaseLimit, false, false, false,
                     emptyMessage, radiansRange},
                    target);
    else
        acceptField({degreesField, kDegree, -kPhaseLimit, kPhaseLimit, false, true, false,
                     emptyMessage, degreesRange},
                    target);
}

void InputValidation::validateFi1()
{
    acceptPhase(Field::Fi1Degrees, Field::Fi1Radians, tr("Внимание! Необходимо ввести данные в поле \"Начальная фаза fi1 = \"!"),
                tr(kPhaseRangeRadiansMisspelt), tr(kPhaseRangeDegrees), m_model.fi1);
}

void InputValidation::validateFi2()
{
    acceptPhase(Field::Fi2Degrees, Field::Fi2Radians, tr("Внимание! Необходимо ввести данные в поле \"Начальная фаза fi2 = \"!"),
                tr(kPhaseRangeRadians), tr(kPhaseRangeDegreesMisspelt), m_model.fi2);
}

void InputValidation::validateTmin()
{
    ModelState &m = m_model;
    const QString range = tr("Внмание! tmin может изменяется в пределах: от 0 до 1000 000 000 !");
    // The factor is the period validateW2 has just set: with 0.02 s, a typed 2.5 is stored as 0.05
    // s.
    if (m_fields.periods())
        acceptField({Field::TminPeriods, m.period, 0, kTimeLimit, false, false, false,
                     tr("Внимание! Время tmin = ?\""), range},
                    m.tmin);
    else
        acceptField({Field::TminSeconds, 1, 0, kTimeLimit, false, false, false,
                     tr("Внимание! Необходимо ввести данные в поле \"Время tmin = \"!"), range},
                    m.tmin);
}

// Tests tmax only against its own limits, so 0 passes here; validateStep compares it with tmin.
void InputValidation::validateTmax()
{
    ModelState &m = m_model;
    const QString empty = tr("Внимание! Необходимо ввести данные в поле \"Время tmax = \"!");
    if (m_fields.periods())
        acceptField({Field::TmaxPeriods, m.period, 0, kTimeLimit, false, false, false, empty,
                     tr("Внмание! tmax может изменяется в пределах: от 0 до "
                        "1000 000 000 !")},
                    m.tmax);
    else
        acceptField({Field::TmaxSeconds, 1, 0, kTimeLimit, false, false, false, empty,
                     tr("Внимание! tmax может изменяется в пределах: от 0 до "
                        "1000 000 000 !")},
                    m.tmax);
}

void InputValidation::validateStep()
{
    ModelState &m = m_model;
    const bool periods = m_fields.periods();
    const Field field = periods ? Field::StepPeriods : Field::StepSeconds;
    // The step may reach a quarter of the period but not pass it: with a period of 0.02 s the
    // largest accepted step is 0.005 s, or 0.25 typed in periods.
    acceptField({field, periods ? m.period : 1.0, 0, m.period / 4, true, false, false,
                 tr("Внимание! Необходимо ввести данные в поле \"Шаг = \"!"),
                 tr("Внимание! Шаг должен быть больше нуля, но не превышать "
                    "значение четверти периода")},
                m.step);

    // The time axis needs a positive length: the step count and the renderers divide by it.
    if (!(m.tmax > m.tmin))
        refuse(periods ? Field::TmaxPeriods : Field::TmaxSeconds, tr("Внимание! Время tmax должно быть больше времени tmin!"));

    // Has to come before the memory check: a "yes" enlarges m.step, and the counts below must
    // follow from the enlarged one.
    askToReducePoints();

    // Large counts are built as asked, as far as the memory the system can give reaches.
    const auto count = stepCountFor(m.tmin, m.tmax, m.step);
    // One point more than steps: 0 to 1 s at 0.001 s gives 1000 steps and 1001 points. Kept as a
    // long double so that the refusal can still state a count for which stepCountFor gives none.
    const long double points =
        roundHalfEven((static_cast<long double>(m.tmax) - m.tmin) / m.step) + 1;
    if (!count || !arraysFitInMemory(m, points))
        refuse(field, notEnoughMemoryMessage(points));
}

void InputValidation::validateAll()
{
    // The order matters: validateA2 tests A1 as well, and with the times ahead of validateW2,
    // values typed in periods would be converted with the period of an earlier build.
    validateA1();
    validateA2();
    validateW1();
    validateW2();
    validateFi1();
    validateFi2();
    validateTmin();
    validateTmax();
    validateStep();
}

void InputValidation::askToReducePoints()
{
    ModelState &m = m_model;
    const long double span = static_cast<long double>(m.tmax) - m.tmin;
    // A span of 10 s asks for any step below 10 / 600 000, about 0.0000167 s; exactly 600 000
    // steps pass without the question.
    if (!(span / kQuestionStepCount > m.step))
        return;
    const QString question =
        tr("Количество расчетных точек = (t кон.- tнач.)/шаг =")
        + pointCountText(roundToDecimals(span / m.step, 3)) + QStringLiteral("\r\r")
        + tr("Для выполнения расчета потребуется более 10 минут и выделение памяти "
             "более 1,5 Гбт.")
        + QStringLiteral("\r\r")
        + tr("Чтобы уменьшить количество расчетных точек до 500 000, нажмите \"Yes\"");
    // A "no" keeps the step as typed, and validateStep then decides by memory alone.
    if (!m_dialogs.ask(question))
        return;
    // The field in periods is written whichever unit is chosen: a span of 10 s and a period of 2 s
    // give 0.00001 periods, which is 0.00002 s.
    m_fields.setText(Field::StepPeriods, formatNumber(span / (kReducedStepCount * m.period)));
    // Taken from the span and not read back from the field, so the formatting of the text cannot
    // alter the step that is built.
    m.step = static_cast<double>(span / kReducedStepCount);
    // Messages run here, so the changed field can repaint, and handlers may run before
    // validateStep goes on to its memory check.
    m_pump.pump();
}

} // namespace vortella
