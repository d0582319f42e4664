// Validation of the main window's inputs, driven through the real window and its build button.

#include "formfixture.h"

#include "base/inputerror.h"
#include "platform/systemmemory.h"
#include "hosts/widgets/messageboxdialogs.h"
#include "hosts/widgets/qtmessagepump.h"
#include "forms/editfield.h"

#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <numbers>

using namespace vortella;
using namespace vortella::testing;

namespace {

// Frequencies in hertz are stored as angular ones, so expected values need this factor: 1 Hz is
// stored as 2 * kPi.
constexpr double kPi = std::numbers::pi;

// Expected for fields 1 and 2 alike. The comparison is exact, so the \r inside the text counts as
// well as the words.
const QString kAmplitudeRange = QStringLiteral(
    "Внимание! Значение амплитуды колебания \rдолжно находиться в пределах от -1000 000 000 до 1000 000 000!");
// Used by the w1, w2 and f2 rows. The f1 rows spell out a text of their own, so a change here does
// not reach them.
const QString kFrequencyRange =
    QStringLiteral("Внимание! Частота изменяется в пределах: от -1000 000 до 1000 000!");
// One text for both ends of the range: a step of 0 or less and a step above a quarter of the
// period.
const QString kStepRange = QStringLiteral(
    "Внимание! Шаг должен быть больше нуля, но не превышать значение четверти периода");
// Equal times get this text too, as the row with 5 and 5 seconds shows.
const QString kTmaxAfterTmin =
    QStringLiteral("Внимание! Время tmax должно быть больше времени tmin!");

// Frequencies of 1 Hz each (Period 1 s) and times in seconds, as the point-count cases use.
const QStringList kOneHertzSeconds = {QStringLiteral("4=1"), QStringLiteral("6=1"),
                                      QStringLiteral("11=0")};

} // namespace

// The tests type into the window by field number, start the build or only its validation, then
// read the recorded dialogs, the fields, the focus and the model. Fields come in pairs, one per
// unit: 3 and 4 for the first frequency, 5 and 6 for the second, 7 and 8, 9 and 10 for the phases,
// 11 and 12 for tmin, 13 and 14 for tmax, 15 and 16 for the step. Fields 1 and 2 are the
// amplitudes and have no unit switch.
class TestValidation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void testRefusal_data();
    void testRefusal();
    void testAccepted_data();
    void testAccepted();
    void testBothAmplitudesZero();
    void testKeyword();
    void testPeriodOfTheBuild_data();
    void testPeriodOfTheBuild();
    void testPointCountYes();
    void testPointCountNo();
    void testPointCountBeyondMemory();
    void testPointCountBoundaryAsksNothing();
    void testFailureAfterSwapRestoresButtons();
    void testRealQuestionBox();

private:
    // Holds a fixture only between init() and cleanup(). QtTest calls the _data functions before
    // init(), so they must not touch it.
    std::unique_ptr<FormFixture> f;
};

// QtTest calls this once, ahead of the first init(), so the windows of all tests are made with the
// translation already installed.
void TestValidation::initTestCase()
{
    installRussianTranslation();
}

// Runs before each test function and before each data row, so a row starts from the default inputs
// and an empty dialog record, whatever the row before it typed.
void TestValidation::init()
{
    f = std::make_unique<FormFixture>();
}

// QtTest calls this after a failed row too, so the old window is gone before init() makes the next
// one.
void TestValidation::cleanup()
{
    f.reset();
}

// Each row types texts of the form "field=text" into the default inputs and names the one message
// expected, the field that must get the focus and whether that field ends up empty. Units of 0
// mean angular frequency, degrees and periods; the flags switch to hertz, radians and seconds.
void TestValidation::testRefusal_data()
{
    // QtTest checks the type of each cell against its column, which is why the unit flags are cast
    // with int() in the rows.
    QTest::addColumn<int>("units");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("message");
    // True for an empty field, where there was nothing to keep, and for an amplitude out of range,
    // whose text is cleared. Elsewhere the typed text must survive.
    QTest::addColumn<bool>("emptied");

    const QString emptyA1 = QStringLiteral("Внимание! Необходимо ввести данные в поле\rАмплитуда А1 = !");
    // Nothing after the equals sign stands for a field cleared by the user.
    QTest::newRow("A1 empty") << 0 << QStringList{"1="} << 1 << emptyA1 << true;
    // Written out in full rather than through numberMessage(), so that the helper itself is held
    // to a literal text. Its second argument is true for the two amplitude fields and false for
    // the rest.
    QTest::newRow("A1 letters")
        << 0 << QStringList{"1=abc"} << 1
        << QStringLiteral("Внимание! Ошибка ввода числа:  abc  Попробуйте использовать\rв качестве "
                          "разделителя целой и дробной части запятую")
        << false;
    // Blanks count as typed input: the number message quotes the three blanks, and the field keeps
    // them.
    QTest::newRow("A1 blanks are not empty")
        << 0 << QStringList{"1=   "} << 1 << numberMessage("   ", true) << false;
    // The decimal separator is the comma, so 0.5 is unreadable while 0,5 is a number.
    QTest::newRow("A1 point instead of comma")
        << 0 << QStringList{"1=0.5"} << 1 << numberMessage("0.5", true) << false;
    // The limit itself, 1000000000, is accepted in testAccepted(); one thousandth more is refused
    // and, unlike unreadable text, removed from the field.
    QTest::newRow("A1 just above the limit, emptied")
        << 0 << QStringList{"1=1000000000,001"} << 1 << kAmplitudeRange << true;
    QTest::newRow("A2 empty") << 0 << QStringList{"2="} << 2
                              << QStringLiteral("Внимание! Необходимо ввести данные в поле\rАмплитуда А2 = !")
                              << true;
    // The blanks around x1 must appear in the message, although a readable number with blanks
    // around it is accepted.
    QTest::newRow("A2 letters quoted untrimmed")
        << 0 << QStringList{"2= x1 "} << 2 << numberMessage(" x1 ", true) << false;
    QTest::newRow("A2 below the limit, emptied")
        << 0 << QStringList{"2=-1000000001"} << 2 << kAmplitudeRange << true;

    QTest::newRow("w1 empty") << 0 << QStringList{"3="} << 3
                              << QStringLiteral("Внимание! Необходимо ввести данные в поле \"Частота w1 = \"!")
                              << true;
    QTest::newRow("w1 letters") << 0 << QStringList{"3=abc"} << 3 << numberMessage("abc", false)
                                << false;
    // The frequency rows expect the refused number to stay in the field, unlike the amplitude
    // rows.
    QTest::newRow("w1 out of range")
        << 0 << QStringList{"3=1000001"} << 3 << kFrequencyRange << false;
    QTest::newRow("f1 empty") << int(Hertz) << QStringList{"4="} << 4
                              << QStringLiteral("Внимание! Необходимо ввести данные в поле \"Частота f1 = \"!")
                              << true;
    QTest::newRow("f1 point") << int(Hertz) << QStringList{"4=1.5"} << 4
                              << numberMessage("1.5", false) << false;
    // The limit applies to the angular frequency, not to the typed hertz: 200000 * 2 * pi is about
    // 1256637, above 1000000. Typed as w1, the same 200000 would be in range.
    QTest::newRow("f1 200000 Hz")
        << int(Hertz) << QStringList{"4=200000"} << 4
        << QStringLiteral("Внмание! Частота изменяется в пределах: от -1000 000 до 1000 000!") << false;
    QTest::newRow("w2 empty") << 0 << QStringList{"5="} << 5
                              << QStringLiteral("Внимание! Необходимо ввести данные в поле \"Частота w2 = \"!")
                              << true;
    QTest::newRow("w2 letters") << 0 << QStringList{"5=w"} << 5 << numberMessage("w", false)
                                << false;
    QTest::newRow("w2 out of range")
        << 0 << QStringList{"5=-1000001"} << 5 << kFrequencyRange << false;
    QTest::newRow("f2 empty") << int(Hertz) << QStringList{"6="} << 6
                              << QStringLiteral("Внимание! Необходимо ввести данные в поле \"Частота f2 = \"!")
                              << true;
    QTest::newRow("f2 letters") << int(Hertz) << QStringList{"6=f"} << 6
                                << numberMessage("f", false) << false;
    QTest::newRow("f2 200000 Hz")
        << int(Hertz) << QStringList{"6=200000"} << 6 << kFrequencyRange << false;

    const QString emptyFi1 =
        QStringLiteral("Внимание! Необходимо ввести данные в поле \"Начальная фаза fi1 = \"!");
    const QString emptyFi2 =
        QStringLiteral("Внимание! Необходимо ввести данные в поле \"Начальная фаза fi2 = \"!");
    QTest::newRow("fi1 degrees empty") << 0 << QStringList{"7="} << 7 << emptyFi1 << true;
    QTest::newRow("fi1 degrees letters")
        << 0 << QStringList{"7=abc"} << 7 << numberMessage("abc", false) << false;
    // The phase limit is taken in the unit typed, 1e9 degrees here and 1e9 radians for field 8,
    // and the message names that unit.
    QTest::newRow("fi1 degrees out of range")
        << 0 << QStringList{"7=2000000000"} << 7
        << QStringLiteral("Внимание! Начальная фаза может изменяется в пределах: от -1000 000 000 "
                          "град. до +1000 000 000 град.!")
        << false;
    QTest::newRow("fi1 radians empty") << int(Radians) << QStringList{"8="} << 8 << emptyFi1
                                       << true;
    QTest::newRow("fi1 radians letters")
        << int(Radians) << QStringList{"8=abc"} << 8 << numberMessage("abc", false) << false;
    QTest::newRow("fi1 radians out of range")
        << int(Radians) << QStringList{"8=2000000000"} << 8
        << QStringLiteral("Внмание! Начальная фаза может изменяется в пределах: от -1000 000 000 "
                          "радиан до +1000 000 000 радиан!")
        << false;
    QTest::newRow("fi2 degrees empty") << 0 << QStringList{"9="} << 9 << emptyFi2 << true;
    // More than one comma makes the text unreadable; it is not cut off after 1,2.
    QTest::newRow("fi2 degrees letters")
        << 0 << QStringList{"9=1,2,3"} << 9 << numberMessage("1,2,3", false) << false;
    QTest::newRow("fi2 degrees out of range")
        << 0 << QStringList{"9=-2000000000"} << 9
        << QStringLiteral("Внмание! Начальная фаза может изменяется в пределах: от -1000 000 000 "
                          "град. до +1000 000 000 град.!")
        << false;
    QTest::newRow("fi2 radians empty") << int(Radians) << QStringList{"10="} << 10 << emptyFi2
                                       << true;
    QTest::newRow("fi2 radians letters")
        << int(Radians) << QStringList{"10=abc"} << 10 << numberMessage("abc", false) << false;
    QTest::newRow("fi2 radians out of range")
        << int(Radians) << QStringList{"10=2000000000"} << 10
        << QStringLiteral("Внимание! Начальная фаза может изменяется в пределах: от -1000 000 000 "
                          "радиан до +1000 000 000 радиан!")
        << false;

    const QString tminRange =
        QStringLiteral("Внмание! tmin может изменяется в пределах: от 0 до 1000 000 000 !");
    const QString emptyTmax =
        QStringLiteral("Внимание! Необходимо ввести данные в поле \"Время tmax = \"!");
    QTest::newRow("tmin periods empty") << 0 << QStringList{"12="} << 12
                                        << QStringLiteral("Внимание! Время tmin = ?\"") << true;
    QTest::newRow("tmin periods letters")
        << 0 << QStringList{"12=abc"} << 12 << numberMessage("abc", false) << false;
    QTest::newRow("tmin periods negative") << 0 << QStringList{"12=-1"} << 12 << tminRange
                                           << false;
    QTest::newRow("tmin seconds empty")
        << int(Seconds) << QStringList{"11="} << 11
        << QStringLiteral("Внимание! Необходимо ввести данные в поле \"Время tmin = \"!") << true;
    QTest::newRow("tmin seconds letters")
        << int(Seconds) << QStringList{"11=abc"} << 11 << numberMessage("abc", false) << false;
    QTest::newRow("tmin seconds too large")
        << int(Seconds) << QStringList{"11=1000000001"} << 11 << tminRange << false;
    QTest::newRow("tmax periods empty") << 0 << QStringList{"14="} << 14 << emptyTmax << true;
    QTest::newRow("tmax periods letters")
        << 0 << QStringList{"14=abc"} << 14 << numberMessage("abc", false) << false;
    // The limit is in seconds, so the periods are converted first: the build's period is 2 * pi /
    // 10, about 0.628 s, and 2000000000 periods make about 1.26e9 s.
    QTest::newRow("tmax periods beyond 1e9 seconds")
        << 0 << QStringList{"14=2000000000"} << 14
        << QStringLiteral("Внмание! tmax может изменяется в пределах: от 0 до 1000 000 000 !")
        << false;
    QTest::newRow("tmax seconds empty") << int(Seconds) << QStringList{"13="} << 13 << emptyTmax
                                        << true;
    QTest::newRow("tmax seconds letters")
        << int(Seconds) << QStringList{"13=abc"} << 13 << numberMessage("abc", false) << false;
    // A negative tmax is also below tmin, but the range message must win over the one about the
    // order of the times.
    QTest::newRow("tmax seconds negative")
        << int(Seconds) << QStringList{"13=-5"} << 13
        << QStringLiteral("Внимание! tmax может изменяется в пределах: от 0 до 1000 000 000 !")
        << false;

    const QString emptyStep =
        QStringLiteral("Внимание! Необходимо ввести данные в поле \"Шаг = \"!");
    QTest::newRow("step periods empty") << 0 << QStringList{"16="} << 16 << emptyStep << true;
    QTest::newRow("step periods letters")
        << 0 << QStringList{"16=abc"} << 16 << numberMessage("abc", false) << false;
    // Just above the quarter period. The value 0,25 itself is accepted in testAccepted(), so the
    // upper end of the range belongs to it.
    QTest::newRow("step periods 0,26") << 0 << QStringList{"16=0,26"} << 16 << kStepRange
                                       << false;
    // The lower end does not belong to the range: a step of 0 would give no finite number of
    // points.
    QTest::newRow("step periods 0") << 0 << QStringList{"16=0"} << 16 << kStepRange << false;
    QTest::newRow("step seconds empty") << int(Seconds) << QStringList{"15="} << 15 << emptyStep
                                        << true;
    QTest::newRow("step seconds letters")
        << int(Seconds) << QStringList{"15=abc"} << 15 << numberMessage("abc", false) << false;
    QTest::newRow("step seconds negative")
        << int(Seconds) << QStringList{"15=-0,001"} << 15 << kStepRange << false;

    // Input the routines would let through into an impossible build.
    QTest::newRow("w1 of 0")
        << 0 << QStringList{"3=0"} << 3
        << QStringLiteral("Внимание! Частота w1 не должна быть равна нулю!") << false;
    // Typed as 0,0 so that the test is on the value read, not on the text "0".
    QTest::newRow("w2 of 0 (the period would divide by it)")
        << 0 << QStringList{"5=0,0"} << 5
        << QStringLiteral("Внимание! Частота w2 не должна быть равна нулю!") << false;
    QTest::newRow("f1 of 0") << int(Hertz) << QStringList{"4=0"} << 4
                             << QStringLiteral("Внимание! Частота f1 не должна быть равна нулю!")
                             << false;
    // Minus zero compares equal to zero, so the sign must not let it through.
    QTest::newRow("f2 of 0, typed as -0")
        << int(Hertz) << QStringList{"6=-0"} << 6
        << QStringLiteral("Внимание! Частота f2 не должна быть равна нулю!") << false;
    // Pins the order of the checks: a zero w1 is reported only after the w2 field has been looked
    // at, so the empty w2 gives the message and gets the focus.
    QTest::newRow("w1 of 0 with w2 empty: the empty field first")
        << 0 << QStringList{"3=0", "5="} << 5
        << QStringLiteral("Внимание! Необходимо ввести данные в поле \"Частота w2 = \"!") << true;
    // Both times are valid alone, so only the comparison refuses them. The focus goes to tmax, not
    // to tmin.
    QTest::newRow("tmax below tmin, periods")
        << 0 << QStringList{"12=10", "14=5"} << 14 << kTmaxAfterTmin << false;
    QTest::newRow("tmax equal to tmin, seconds")
        << int(Seconds) << QStringList{"11=5", "13=5"} << 13 << kTmaxAfterTmin << false;
    // The comparison of the times comes after the step's own check: 0,3 periods is above the
    // quarter, so the step is reported although tmax is below tmin as well.
    QTest::newRow("tmax below tmin with a refused step: the step first")
        << 0 << QStringList{"12=10", "14=5", "16=0,3"} << 16 << kStepRange << false;
    // The step of 0,1 s passes its own check, being below a quarter of 0.628 s, about 0.157 s.
    // Then 1e9 / 0.1 gives 1e10 steps, far above the 2147483647 of a signed 32-bit count, and the
    // message names one point more than there are steps.
    QTest::newRow("more steps than a 32-bit count (question answered No)")
        << int(Seconds) << QStringList{"13=1000000000", "15=0,1"} << 15
        << QStringLiteral("Внимание! Недостаточно памяти для 10000000001 расчетных точек.\r"
                          "Уменьшите интервал времени или увеличьте шаг.")
        << false;

    // A text that overflows a double cannot be read: the number message, the text kept.
    QTest::newRow("A1 1E400") << 0 << QStringList{"1=1E400"} << 1 << numberMessage("1E400", true)
                              << false;
    QTest::newRow("A2 -1E400") << 0 << QStringList{"2=-1E400"} << 2
                               << numberMessage("-1E400", true) << false;
    QTest::newRow("w1 1E400") << 0 << QStringList{"3=1E400"} << 3 << numberMessage("1E400", false)
                              << false;
    QTest::newRow("fi2 -1E400 radians") << int(Radians) << QStringList{"10=-1E400"} << 10
                                        << numberMessage("-1E400", false) << false;
    QTest::newRow("tmax 1E400 seconds") << int(Seconds) << QStringList{"13=1E400"} << 13
                                        << numberMessage("1E400", false) << false;
    QTest::newRow("step 1E400 periods") << 0 << QStringList{"16=1E400"} << 16
                                        << numberMessage("1E400", false) << false;
    // A frequency that reads as a double but converts beyond one keeps the range message.
    QTest::newRow("f1 1E308 Hz")
        << int(Hertz) << QStringList{"4=1E308"} << 4
        << QStringLiteral("Внмание! Частота изменяется в пределах: от -1000 000 до 1000 000!") << false;
}

// Runs one row of bad input through a click on the build button and checks what the user sees as
// well as what the model must not have done.
void TestValidation::testRefusal()
{
    QFETCH(int, units);
    QFETCH(QStringList, texts);
    QFETCH(int, focus);
    QFETCH(QString, message);
    QFETCH(bool, emptied);

    f->setUnits(units);
    f->setTexts(texts);
    // Read back after typing and before the click, as the text that has to be there afterwards
    // unless the row expects it emptied.
    const QString typed = findEdit(*f->form, focus)->text();
    // Compared after the click: an unchanged number shows that the refused build did not replace
    // the data.
    const auto generation = f->model().generation;
    (focus == 7 ? findEdit(*f->form, 9) : findEdit(*f->form, 7))->setFocus();  // the refusal moves it

    QTest::mouseClick(findButton(*f->form, 1), Qt::LeftButton);

    // The whole list is compared, so a second message fails the row too: the build must stop at
    // its first refusal.
    QCOMPARE(f->dialogs.messages(), QStringList{message});
    QCOMPARE(f->form->focusWidget(), findEdit(*f->form, focus));
    QCOMPARE(findEdit(*f->form, focus)->text(), emptied ? QString() : typed);
    // A refused build must leave the buttons as they are at rest, ready for another try.
    QVERIFY(f->idleButtons());
    // Nothing was sampled from refused input.
    QCOMPARE(f->model().generation, generation);
    QVERIFY(!f->model().dataReady);
}

// Each row names the model value to look at and what it must be after conversion. Several rows sit
// exactly on a limit, to show that the limit belongs to the accepted range.
void TestValidation::testAccepted_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<double>("value");

    // Times typed in periods are converted with this period, about 0.628 s, so 2 periods of tmin
    // are stored as about 1.257 s.
    const double buildPeriod = 2 * kPi / 10;  // w1 10,1 > w2 10: the slower one
    QTest::newRow("A1 at the limit") << 0 << QStringList{"1=1000000000"} << "A1" << 1e9;
    QTest::newRow("A2 at the low limit, blanks trimmed")
        << 0 << QStringList{"2= -1000000000 "} << "A2" << -1e9;
    // An exponent is allowed together with the decimal comma.
    QTest::newRow("A1 exponent") << 0 << QStringList{"1=2,5E-3"} << "A1" << 0.0025;
    QTest::newRow("w1 at the limit") << 0 << QStringList{"3=1000000"} << "w1" << 1e6;
    QTest::newRow("f1 1 Hz") << int(Hertz) << QStringList{"4=1"} << "w1" << 2 * kPi;
    // A negative frequency is valid and keeps its sign in the model: -0,5 * 2 * pi is -pi.
    QTest::newRow("f2 -0,5 Hz") << int(Hertz) << QStringList{"6=-0,5"} << "w2" << -kPi;
    QTest::newRow("fi1 180 degrees") << 0 << QStringList{"7=180"} << "fi1" << kPi;
    // The limit is checked on the degrees; the stored value is about 1.75e7 radians.
    QTest::newRow("fi1 1e9 degrees") << 0 << QStringList{"7=1000000000"} << "fi1"
                                     << 1e9 * (kPi / 180);
    QTest::newRow("fi2 radians") << int(Radians) << QStringList{"10=1,5"} << "fi2" << 1.5;
    QTest::newRow("tmin periods") << 0 << QStringList{"12=2"} << "tmin" << 2 * buildPeriod;
    QTest::newRow("tmax seconds") << int(Seconds) << QStringList{"13=40"} << "tmax" << 40.0;
    QTest::newRow("step 0,25 periods") << 0 << QStringList{"16=0,25"} << "Step"
                                       << 0.25 * buildPeriod;
    // Both frequencies are 1 Hz, so the period is 1 s and 0,25 s is exactly the largest step
    // allowed.
    QTest::newRow("step a quarter period in seconds")
        << (Hertz | Seconds) << QStringList{"4=1", "6=1", "15=0,25"} << "Step" << 0.25;
}

void TestValidation::testAccepted()
{
    QFETCH(int, units);
    QFETCH(QStringList, texts);
    QFETCH(QString, parameter);
    QFETCH(double, value);

    f->setUnits(units);
    f->setTexts(texts);
    QTest::mouseClick(findButton(*f->form, 1), Qt::LeftButton);

    // Checked before the values, so that an unexpected refusal shows up with its text and not as a
    // wrong number.
    QCOMPARE(f->dialogs.messages(), QStringList{});
    const ModelState &m = f->model();
    // Names that match nothing fall through to the step, so a misspelt parameter in a row would be
    // compared with m.step.
    const double stored = parameter == "A1"     ? m.A1
                          : parameter == "A2"   ? m.A2
                          : parameter == "w1"   ? m.w1
                          : parameter == "w2"   ? m.w2
                          : parameter == "fi1"  ? m.fi1
                          : parameter == "fi2"  ? m.fi2
                          : parameter == "tmin" ? m.tmin
                          : parameter == "tmax" ? m.tmax
                                                : m.step;
    // QCOMPARE on doubles allows a tiny relative difference, which absorbs the rounding of the
    // unit conversions. It would not do so for an expected value of 0, and no row has one.
    QCOMPARE(stored, value);
    QVERIFY(m.dataReady);
    QVERIFY(f->idleButtons());
}

// Zero is allowed in either amplitude but not in both at once. As neither field alone is to blame,
// the focus stays where it was and both texts are kept.
void TestValidation::testBothAmplitudesZero()
{
    // A single-field refusal of A2 still comes first.
    f->setTexts({"1=0", "2=abc"});
    // validateAll() returns the text of the refusal, or an empty string when the inputs pass.
    QCOMPARE(f->validateAll(), numberMessage("abc", true));

    // Field 1 still holds the 0 from before, since setTexts() changes only the fields it names.
    f->setTexts({"2=0"});
    findEdit(*f->form, 7)->setFocus();
    f->form->buildClicked();  // not a mouse click: that would move the focus to the button
    QCOMPARE(f->dialogs.messages().last(),
             QStringLiteral("Внимание! Амплитуды А1 и А2 не должны быть одновременно равны нулю!"));
    QCOMPARE(f->form->focusWidget(), findEdit(*f->form, 7));
    QCOMPARE(findEdit(*f->form, 1)->text(), QStringLiteral("0"));
    QCOMPARE(findEdit(*f->form, 2)->text(), QStringLiteral("0"));
    QVERIFY(f->idleButtons());
}

// One exact word in the A1 field is taken as the number 1: the field is rewritten, the model gets
// 1.0 and two labels change. Without the special case it would be refused as unreadable, as the
// lower-case spelling is.
void TestValidation::testKeyword()
{
    f->setTexts({"1=Vortella"});
    QCOMPARE(f->validateAll(), QString());
    QCOMPARE(findEdit(*f->form, 1)->text(), QStringLiteral("1"));
    QCOMPARE(f->model().A1, 1.0);
    QCOMPARE(findLabel(*f->form, 34)->text(), QStringLiteral("Программа написана"));
    QCOMPARE(findLabel(*f->form, 33)->text(), MainWindow::creditLine());
    // Guards the comparison above, which would also hold if both texts were empty.
    QVERIFY(!MainWindow::creditLine().isEmpty());

    // Letter case counts: anything else is a number that cannot be read.
    f->setTexts({"1=vortella"});
    QCOMPARE(f->validateAll(), numberMessage("vortella", true));
}

// The build takes the smaller of the two frequencies, compared with their signs, and the period is
// 2 * pi over its absolute value.
void TestValidation::testPeriodOfTheBuild_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<double>("period");

    QTest::newRow("w1 > w2 takes w2") << 0 << QStringList{"3=10,1", "5=10"} << 2 * kPi / 10;
    QTest::newRow("w1 < w2 takes w1") << 0 << QStringList{"3=5", "5=10"} << 2 * kPi / 5;
    // Compared by size, 10 would be the smaller and the period about 0.628 s. With the sign, -20
    // is taken and the period is about 0.314 s.
    QTest::newRow("signed: w2 = -20 is the smaller")
        << 0 << QStringList{"3=10", "5=-20"} << 2 * kPi / 20;
    QTest::newRow("equal frequencies take w1") << 0 << QStringList{"3=-4", "5=-4"} << 2 * kPi / 4;
    QTest::newRow("hertz 1 and 1: one second") << int(Hertz) << QStringList{"4=1", "6=1"} << 1.0;
}

// Calls the validation steps directly instead of clicking build, so the period can be read right
// after validateW2() with none of the later steps run.
void TestValidation::testPeriodOfTheBuild()
{
    QFETCH(int, units);
    QFETCH(QStringList, texts);
    QFETCH(double, period);

    // The display rule (the shorter period) holds before the build ...
    QCOMPARE(f->model().period, 2 * kPi / 10.1);
    f->setUnits(units);
    f->setTexts(texts);
    WindowInputs inputs(*f->form);
    InputValidation validation(inputs, f->model(), f->dialogs, f->pump);
    try {
        // The order is that of the build: the period is settled in validateW2(), which needs the
        // w1 already read by validateW1().
        validation.validateA1();
        validation.validateA2();
        validation.validateW1();
        validation.validateW2();
    } catch (const InputError &e) {
        // Reports the text of the refusal as the failure and leaves the test.
        QFAIL(qPrintable(e.message()));
    }
    // ... the build's rule after validateW2.
    QCOMPARE(f->model().period, period);
}

// From 0 to 200000 s with a step of 0,25 s makes 800000 steps, above the 600000 that pass without
// a question. Answering Yes sets the step to 200000 / 500000 = 0.4 s.
void TestValidation::testPointCountYes()
{
    f->setUnits(Hertz | Seconds);
    f->setTexts(kOneHertzSeconds + QStringList{"13=200000", "15=0,25"});
    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    f->dialogs.queueAnswer(true);
    QTest::mouseClick(findButton(*f->form, 1), Qt::LeftButton);

    QCOMPARE(f->dialogs.questions(),
             QStringList{QStringLiteral(
                 "Количество расчетных точек = (t кон.- tнач.)/шаг =800000\r\rДля выполнения "
                 "расчета потребуется более 10 минут и выделение памяти более 1,5 Гбт.\r\rЧтобы "
                 "уменьшить количество расчетных точек до 500 000, нажмите \"Yes\"")});
    QCOMPARE(f->dialogs.messages(), QStringList{});
    // The new step is written to the field in periods as well; with a period of 1 s the number is
    // the same.
    QCOMPARE(findEdit(*f->form, 16)->text(), QStringLiteral("0,4"));
    QCOMPARE(f->model().step, 0.4);  // above Period/4, and not tested again
    QCOMPARE(f->model().stepCount, 500'000);
    QVERIFY(f->idleButtons());
}

// Steps are 50000 / 0.25 = 200000, below the count that raises the question, so the refusal comes
// from the memory check alone.
void TestValidation::testPointCountBeyondMemory()
{
    // 200 001 points want 28,8 MB for the twelve arrays; the system gives 20 MB.
    setAvailableMemoryForTesting(20'000'000);
    f->setUnits(Hertz | Seconds);
    f->setTexts(kOneHertzSeconds + QStringList{"13=50000", "15=0,25"});
    const auto generation = f->model().generation;
    QTest::mouseClick(findButton(*f->form, 1), Qt::LeftButton);
    // Put back before the checks: a failing QCOMPARE leaves the function at once, and the later
    // tests would then run with the small memory.
    setAvailableMemoryForTesting(std::nullopt);

    QCOMPARE(f->dialogs.messages(),
             QStringList{QStringLiteral("Внимание! Недостаточно памяти для 200001 расчетных точек.\r"
                                        "Уменьшите интервал времени или увеличьте шаг.")});
    // The focus goes to the step in seconds, the field to change for fewer points.
    QCOMPARE(f->form->focusWidget(), findEdit(*f->form, 15));
    QVERIFY(f->idleButtons());
    QCOMPARE(f->model().generation, generation);

    // The same build fits when the system gives enough.
    f->dialogs.clear();
    // The inputs are the same; only the memory differs, and 40 MB is above the 28,8 MB needed.
    setAvailableMemoryForTesting(40'000'000);
    QTest::mouseClick(findButton(*f->form, 1), Qt::LeftButton);
    setAvailableMemoryForTesting(std::nullopt);
    QVERIFY(f->dialogs.messages().isEmpty());
    QCOMPARE(f->model().stepCount, 200000);
}

// The counterpart of the Yes case: the typed step of 0.25 s stays and all 800000 steps are built.
void TestValidation::testPointCountNo()
{
    f->setUnits(Hertz | Seconds);
    f->setTexts(kOneHertzSeconds + QStringList{"13=200000", "15=0,25"});
    f->dialogs.queueAnswer(false);
    QTest::mouseClick(findButton(*f->form, 1), Qt::LeftButton);

    QCOMPARE(f->dialogs.questions().size(), 1);
    QCOMPARE(f->dialogs.messages(), QStringList{});
    // Field 16 must not get the 0,4 that the answer Yes writes there.
    QCOMPARE(findEdit(*f->form, 16)->text(), QStringLiteral("0,01"));
    QCOMPARE(f->model().step, 0.25);
    QCOMPARE(f->model().stepCount, 800'000);
}

// The limit itself raises no question: 150000 / 0.25 is exactly 600000 steps.
void TestValidation::testPointCountBoundaryAsksNothing()
{
    // Exactly 600 000 steps: validation alone, the sampling is not the point here.
    f->setUnits(Hertz | Seconds);
    f->setTexts(kOneHertzSeconds + QStringList{"13=150000", "15=0,25"});
    QCOMPARE(f->validateAll(), QString());
    QCOMPARE(f->dialogs.questions(), QStringList{});
    QCOMPARE(f->model().step, 0.25);

    // The question shows the count rounded to three decimals.
    f->setTexts({"13=150000,0001"});
    f->dialogs.queueAnswer(false);
    QCOMPARE(f->validateAll(), QString());
    QCOMPARE(f->dialogs.questions().size(), 1);
    // The count is 150000.0001 / 0.25 = 600000.0004, above the limit but shown as 600000. The \r
    // right after the number shows that no decimals follow it.
    QVERIFY(f->dialogs.questions().first().contains(QStringLiteral("/шаг =600000\r")));
}

// Uses the message pump's hook to act in the middle of a build, the only moment at which the stop
// button can be seen in place of the build button.
void TestValidation::testFailureAfterSwapRestoresButtons()
{
    // The stop button stands while the build lets messages run ...
    bool stopShown = false;
    f->pump.hook = [&] {
        // isHidden() asks for the button's own state; isVisible() would also depend on whether the
        // window itself is shown. The result goes into a variable because a QCOMPARE here would
        // only leave the lambda.
        stopShown = findButton(*f->form, 1)->isHidden() && !findButton(*f->form, 2)->isHidden()
                    && findButton(*f->form, 2)->isEnabled();
        // Cleared before the throw, so the hook fires once and a later run of the pump does not
        // fail again.
        f->pump.hook = nullptr;
        // ... and a failure raised there (not a refused input) still brings the build button back.
        throw InputError(QStringLiteral("Внимание! Проверка."));
    };
    QTest::mouseClick(findButton(*f->form, 1), Qt::LeftButton);
    // Also fails when the hook was never called, since the variable starts as false.
    QVERIFY(stopShown);
    QCOMPARE(f->dialogs.messages(), QStringList{QStringLiteral("Внимание! Проверка.")});
    QVERIFY(f->idleButtons());
}

// Asks the 800000-step question through a real QMessageBox, to check the button and the text that
// the recorded dialogs of the other tests cannot show.
void TestValidation::testRealQuestionBox()
{
    // The owner here shows real boxes; a timer answers the question by its Russian button.
    RealBoxFixture real;
    MainWindow *form = real.form;
    // With boxes 1 and 3 off the window reads the hertz and seconds fields, which are the ones
    // filled below.
    findCheckBox(*form, 1)->setChecked(false);
    findCheckBox(*form, 3)->setChecked(false);
    setTexts(form, kOneHertzSeconds + QStringList{"13=200000", "15=0,25"});

    QString yesText;
    QString boxText;
    // A modal box blocks validateAll() in its own event loop, so the answer must come from a
    // timer. While no message box is the active modal widget, the function arms itself again for
    // 10 ms later.
    std::function<void()> answer = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, answer);
            return;
        }
        // Both texts are copied before the click, which closes the box.
        boxText = box->text();
        // The ampersand only marks the keyboard shortcut and is not part of what the user reads.
        yesText = box->button(QMessageBox::Yes)->text().remove(QLatin1Char('&'));
        box->button(QMessageBox::Yes)->click();
    };
    // Must be started before validateAll(), which does not return until the box has been answered.
    QTimer::singleShot(0, answer);
    QCOMPARE(validateAll(form), QString());
    // The button the text tells the student to press.
    QCOMPARE(yesText, QStringLiteral("Yes"));
    QVERIFY(boxText.contains(QStringLiteral("нажмите \"Yes\"")));
    // The box shows line feeds where the recorded question has \r.
    QVERIFY(boxText.startsWith(QStringLiteral("Количество расчетных точек = (t кон.- tнач.)/шаг =800000\n\n")));
    QCOMPARE(findEdit(*form, 16)->text(), QStringLiteral("0,4"));
    QCOMPARE(real.owner.model().step, 0.4);
}

// Supplies main() with a QApplication, which the real windows need. The moc include after it is
// required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestValidation)
#include "test_validation.moc"
#include "forms/controlsbyname.h"
