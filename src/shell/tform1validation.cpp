// TForm1: reading the model inputs into ModelState in internal units (radians per second,
// radians, seconds), with the refusals the build shows in a message box.

#include "shell/tform1.h"

#include "model/sampling.h"
#include "platform/core/inputerror.h"
#include "platform/core/numberformat.h"
#include "platform/core/numberreader.h"
#include "platform/core/rounding.h"
#include "platform/widgets/beep.h"
#include "shell/appowner.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <numbers>

namespace vortella {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kDegree = std::numbers::pi / 180;
constexpr double kAmplitudeLimit = 1'000'000'000;
constexpr double kFrequencyLimit = 1'000'000;
constexpr double kPhaseLimit = 1'000'000'000;
constexpr double kTimeLimit = 1'000'000'000;
// Above this many steps the build asks to reduce them to kReducedStepCount.
constexpr long double kQuestionStepCount = 600'000;
constexpr long double kReducedStepCount = 500'000;

const QString kAmplitudeRange = QStringLiteral(
    "Внимание! Значение амплитуды колебания \rдолжно находиться в пределах от -1000 000 000 до "
    "1000 000 000!");
const QString kFrequencyRange =
    QStringLiteral("Внимание! Частота изменяется в пределах: от -1000 000 до 1000 000!");
const QString kFrequencyRangeMisspelt =
    QStringLiteral("Внмание! Частота изменяется в пределах: от -1000 000 до 1000 000!");
const QString kPhaseRangeRadians = QStringLiteral(
    "Внимание! Начальная фаза может изменяется в пределах: от -1000 000 000 радиан до "
    "+1000 000 000 радиан!");
const QString kPhaseRangeRadiansMisspelt = QStringLiteral(
    "Внмание! Начальная фаза может изменяется в пределах: от -1000 000 000 радиан до "
    "+1000 000 000 радиан!");
const QString kPhaseRangeDegrees = QStringLiteral(
    "Внимание! Начальная фаза может изменяется в пределах: от -1000 000 000 град. до "
    "+1000 000 000 град.!");
const QString kPhaseRangeDegreesMisspelt = QStringLiteral(
    "Внмание! Начальная фаза может изменяется в пределах: от -1000 000 000 град. до "
    "+1000 000 000 град.!");

// The number-format message quotes the field's text as typed; the amplitude fields put two
// blanks around it, the others one.
QString numberMessage(const QString &text, bool wideBlanks)
{
    const QString gap = wideBlanks ? QStringLiteral("  ") : QStringLiteral(" ");
    return QStringLiteral("Внимание! Ошибка ввода числа:") + gap + text + gap
           + QStringLiteral("Попробуйте использовать\rв качестве разделителя целой и дробной "
                            "части запятую");
}

} // namespace

// One input field, the unit its number is given in and what is accepted.
struct TForm1::FieldCheck
{
    QLineEdit *field;
    long double factor;     // typed number -> internal unit
    double low;
    double high;
    bool lowOpen;           // the low bound itself is refused
    bool rangeOnTyped;      // the range applies to the typed number, not the stored one
    bool amplitude;         // wider number message; the field is emptied on a range failure
    QString emptyMessage;
    QString rangeMessage;
};

void TForm1::refuse(QLineEdit *field, const QString &message)
{
    field->setFocus();
    RestoreBuildButtons();
    throw InputError(message);
}

void TForm1::acceptField(const FieldCheck &check, double &target)
{
    const QString text = check.field->text();
    if (text.isEmpty())
        refuse(check.field, check.emptyMessage);
    const std::optional<long double> typed = readNumber(text);
    if (!typed)
        refuse(check.field, numberMessage(text, check.amplitude));
    // Stored at once: a refusal below leaves it in the model until the next build.
    target = static_cast<double>(*typed * check.factor);

    const long double tested = check.rangeOnTyped ? *typed : static_cast<long double>(target);
    const bool aboveLow = check.lowOpen ? tested > check.low : tested >= check.low;
    if (!(aboveLow && tested <= check.high)) {  // NaN is refused too
        if (check.amplitude)
            check.field->clear();
        refuse(check.field, check.rangeMessage);
    }
}

QString TForm1::creditLine()
{
    return QStringLiteral("коллективом Vortella");
}

void TForm1::ValidateA1()
{
    QLineEdit *field = edit(1);
    if (field->text() == QLatin1String("Vortella")) {
        beep();
        label(34)->setText(QStringLiteral("Программа написана"));
        label(33)->setText(creditLine());
        field->setText(QStringLiteral("1"));
    }
    acceptField({field, 1, -kAmplitudeLimit, kAmplitudeLimit, false, false, true,
                 QStringLiteral("Внимание! Необходимо ввести данные в поле\rАмплитуда А1 = !"),
                 kAmplitudeRange},
                m_owner.model().A1);
}

void TForm1::ValidateA2()
{
    ModelState &m = m_owner.model();
    acceptField({edit(2), 1, -kAmplitudeLimit, kAmplitudeLimit, false, false, true,
                 QStringLiteral("Внимание! Необходимо ввести данные в поле\rАмплитуда А2 = !"),
                 kAmplitudeRange},
                m.A2);
    if (m.A1 == 0 && m.A2 == 0) {
        RestoreBuildButtons();
        throw InputError(QStringLiteral(
            "Внимание! Амплитуды А1 и А2 не должны быть одновременно равны нулю!"));
    }
}

void TForm1::ValidateW1()
{
    if (checkBox(1)->isChecked())
        acceptField({edit(3), 1, -kFrequencyLimit, kFrequencyLimit, false, false, false,
                     QStringLiteral("Внимание! Необходимо ввести данные в поле \"Частота w1 = \"!"),
                     kFrequencyRange},
                    m_owner.model().w1);
    else
        acceptField({edit(4), kTwoPi, -kFrequencyLimit, kFrequencyLimit, false, false, false,
                     QStringLiteral("Внимание! Необходимо ввести данные в поле \"Частота f1 = \"!"),
                     kFrequencyRangeMisspelt},
                    m_owner.model().w1);
}

void TForm1::ValidateW2()
{
    ModelState &m = m_owner.model();
    const bool circular = checkBox(1)->isChecked();
    if (circular)
        acceptField({edit(5), 1, -kFrequencyLimit, kFrequencyLimit, false, false, false,
                     QStringLiteral("Внимание! Необходимо ввести данные в поле \"Частота w2 = \"!"),
                     kFrequencyRange},
                    m.w2);
    else
        acceptField({edit(6), kTwoPi, -kFrequencyLimit, kFrequencyLimit, false, false, false,
                     QStringLiteral("Внимание! Необходимо ввести данные в поле \"Частота f2 = \"!"),
                     kFrequencyRange},
                    m.w2);

    // A frequency of 0 has no period: the time unit and the time axis would be infinite.
    if (m.w1 == 0)
        refuse(circular ? edit(3) : edit(4),
               circular ? QStringLiteral("Внимание! Частота w1 не должна быть равна нулю!")
                        : QStringLiteral("Внимание! Частота f1 не должна быть равна нулю!"));
    if (m.w2 == 0)
        refuse(circular ? edit(5) : edit(6),
               circular ? QStringLiteral("Внимание! Частота w2 не должна быть равна нулю!")
                        : QStringLiteral("Внимание! Частота f2 не должна быть равна нулю!"));

    // The build's time unit: the period of the smaller signed frequency (equal ones take w1).
    m.Period = m.w1 > m.w2 ? kTwoPi / std::fabs(m.w2) : kTwoPi / std::fabs(m.w1);
}

// The phases share their rule; only the texts differ (each keeps its own misspelling).
void TForm1::acceptPhase(int degreesField, int radiansField, const QString &emptyMessage,
                         const QString &radiansRange, const QString &degreesRange,
                         double &target)
{
    if (checkBox(2)->isChecked())
        acceptField({edit(radiansField), 1, -kPhaseLimit, kPhaseLimit, false, false, false,
                     emptyMessage, radiansRange},
                    target);
    else
        acceptField({edit(degreesField), kDegree, -kPhaseLimit, kPhaseLimit, false, true, false,
                     emptyMessage, degreesRange},
                    target);
}

void TForm1::ValidateFi1()
{
    acceptPhase(7, 8,
                QStringLiteral("Внимание! Необходимо ввести данные в поле \"Начальная фаза fi1 = \"!"),
                kPhaseRangeRadiansMisspelt, kPhaseRangeDegrees, m_owner.model().fi1);
}

void TForm1::ValidateFi2()
{
    acceptPhase(9, 10,
                QStringLiteral("Внимание! Необходимо ввести данные в поле \"Начальная фаза fi2 = \"!"),
                kPhaseRangeRadians, kPhaseRangeDegreesMisspelt, m_owner.model().fi2);
}

void TForm1::ValidateTmin()
{
    ModelState &m = m_owner.model();
    const QString range =
        QStringLiteral("Внмание! tmin может изменяется в пределах: от 0 до 1000 000 000 !");
    if (checkBox(3)->isChecked())
        acceptField({edit(12), m.Period, 0, kTimeLimit, false, false, false,
                     QStringLiteral("Внимание! Время tmin = ?\""), range},
                    m.tmin);
    else
        acceptField({edit(11), 1, 0, kTimeLimit, false, false, false,
                     QStringLiteral("Внимание! Необходимо ввести данные в поле \"Время tmin = \"!"),
                     range},
                    m.tmin);
}

void TForm1::ValidateTmax()
{
    ModelState &m = m_owner.model();
    const QString empty =
        QStringLiteral("Внимание! Необходимо ввести данные в поле \"Время tmax = \"!");
    if (checkBox(3)->isChecked())
        acceptField({edit(14), m.Period, 0, kTimeLimit, false, false, false, empty,
                     QStringLiteral("Внмание! tmax может изменяется в пределах: от 0 до "
                                    "1000 000 000 !")},
                    m.tmax);
    else
        acceptField({edit(13), 1, 0, kTimeLimit, false, false, false, empty,
                     QStringLiteral("Внимание! tmax может изменяется в пределах: от 0 до "
                                    "1000 000 000 !")},
                    m.tmax);
}

void TForm1::ValidateStep()
{
    ModelState &m = m_owner.model();
    const bool periods = checkBox(3)->isChecked();
    QLineEdit *field = periods ? edit(16) : edit(15);
    acceptField({field, periods ? m.Period : 1.0, 0, m.Period / 4, true, false, false,
                 QStringLiteral("Внимание! Необходимо ввести данные в поле \"Шаг = \"!"),
                 QStringLiteral("Внимание! Шаг должен быть больше нуля, но не превышать "
                                "значение четверти периода")},
                m.Step);

    // The time axis needs a positive length: the step count and the renderers divide by it.
    if (!(m.tmax > m.tmin))
        refuse(periods ? edit(14) : edit(13),
               QStringLiteral("Внимание! Время tmax должно быть больше времени tmin!"));

    askToReducePoints();

    if (!stepCountFor(m.tmin, m.tmax, m.Step))
        refuse(field, QStringLiteral("Внимание! Количество расчетных точек не должно превышать "
                                     "%1!\rУвеличьте шаг или уменьшите интервал времени.")
                          .arg(formatNumber(kMaxStepCount)));
}

void TForm1::askToReducePoints()
{
    ModelState &m = m_owner.model();
    const long double span = static_cast<long double>(m.tmax) - m.tmin;
    if (!(span / kQuestionStepCount > m.Step))
        return;
    const QString question =
        QStringLiteral("Количество расчетных точек = (t кон.- tнач.)/шаг =")
        + formatNumber(roundToDecimals(span / m.Step, 3)) + QStringLiteral("\r\r")
        + QStringLiteral("Для выполнения расчета потребуется более 10 минут и выделение памяти "
                         "более 1,5 Гбт.")
        + QStringLiteral("\r\r")
        + QStringLiteral("Чтобы уменьшить количество расчетных точек до 500 000, нажмите \"Yes\"");
    if (!m_owner.dialogs().ask(question))
        return;
    edit(16)->setText(formatNumber(span / (kReducedStepCount * m.Period)));
    m.Step = static_cast<double>(span / kReducedStepCount);
    m_owner.pump().pump();
}

} // namespace vortella
