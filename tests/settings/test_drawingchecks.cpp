// The checks of the settings window's close sequence, over plain field texts.

#include "base/inputerror.h"
#include "settings/core/drawingchecks.h"
#include "render/drawingmode.h"

#include <QtTest>

#include <map>

using namespace vortella;

namespace {

// Runs the settings window's close checks without a window: a map of six field texts stands in for
// the form, and a drawing mode record takes the values. Each test starts from texts that pass,
// changes the fields or record values it is about, and calls validateAll() once. Accepted input is
// judged by what the record then holds. Refused input is judged by the thrown message, by the
// field that got the focus, and by what the record still holds.
class Fields : public DrawingFields
{
public:
    Fields()
    {
        // Fields are numbered from 1; text() uses at(), so asking for a number outside 1 to 6
        // throws instead of returning an empty text.
        for (int n = 1; n <= 6; ++n)
            texts[n] = DrawingChecks::startText(n);
    }
    QString text(int field) const override { return texts.at(field); }
    void focus(int field) override { focused = field; }

    std::map<int, QString> texts;
    // 0 is no field's number, so it means that no field was given the focus.
    int focused = 0;
};

// The refused text is quoted between this and kNumberEnd exactly as typed, blanks included.
const QString kNumberStart = QStringLiteral("Внимание! Ошибка ввода числа: ");
const QString kNumberEnd = QStringLiteral(
    " Попробуйте использовать\rв качестве разделителя целой и дробной части запятую.");
// Follows kNumberEnd for the line width and dot diameter, fields 1 and 6.
const QString kWholeNumber = QStringLiteral("\rВозможно, вы ввели не целое число");
const QString kThicknessRange =
    QStringLiteral("Внимание! Толщина линии должна находиться в пределах: от 1 до 50!");
const QString kCoefficientRange =
    QStringLiteral("Внимание! Значение должно находиться в пределах: от 0.1 до 50!");
const QString kDelayRange = QStringLiteral(
    "Внимание! Значение должно быть целым числом и находиться в пределах: от 0 до 100!");
const QString kAfterglowRange = QStringLiteral(
    "Внимание! Значение времени \"послесвечения\" должно находиться в пределах (0;10]!");

} // namespace

class TestDrawingChecks : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in order and pairs each _data slot with its test by name, calling
    // the test once per row.
    void testStartTextsPass();
    void testAccepted_data();
    void testAccepted();
    void testRefused_data();
    void testRefused();
    void testFirstRefusalEndsTheSequence();
    void testLineWidthSkippedWithDepth();
};

void TestDrawingChecks::testStartTextsPass()
{
    Fields fields;
    DrawingMode mode;
    // Neither 9 nor 2 is what the start texts give, so finding 1 and 0.75 afterwards shows that
    // the record was written.
    mode.lineWidth = 9;
    mode.afterglowTime = 2;
    DrawingChecks(fields, mode).validateAll();
    QCOMPARE(mode.lineWidth, 1);
    QCOMPARE(mode.dotDiameter, 3);
    QCOMPARE(mode.dimTimeCoef, 3.0f);
    QCOMPARE(mode.ortTimeCoef, 4.0f);
    QCOMPARE(mode.stepDelay, 0);
    QCOMPARE(mode.afterglowTime, 0.75);
}

// One field changed from its start text; the value every field then holds, as
// lineWidth, dotDiameter, dimTimeCoef, ortTimeCoef, stepDelay, afterglowTime.
void TestDrawingChecks::testAccepted_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("blanks around a width") << 1 << " 7\t" << 7.0;
    QTest::newRow("width 50") << 1 << "50" << 50.0;
    QTest::newRow("dot 1") << 6 << "1" << 1.0;
    // The single nearest 0.1 lies just above it.
    QTest::newRow("coefficient 0,1") << 2 << "0,1" << double(0.1f);
    QTest::newRow("coefficient 50") << 3 << "50" << 50.0;
    QTest::newRow("delay 100") << 4 << "100" << 100.0;
    QTest::newRow("afterglow 10") << 5 << "10" << 10.0;
    QTest::newRow("afterglow 0,5") << 5 << "0,5" << 0.5;
}

void TestDrawingChecks::testAccepted()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(double, value);
    Fields fields;
    fields.texts[field] = text;
    DrawingMode mode;
    DrawingChecks(fields, mode).validateAll();
    // Indexed by field number, with slot 0 as filler: dimTimeCoef is 2, ortTimeCoef 3, stepDelay
    // 4, afterglowTime 5, and dotDiameter comes last as 6.
    const double held[] = {0, double(mode.lineWidth), double(mode.dimTimeCoef),
                           double(mode.ortTimeCoef), double(mode.stepDelay), mode.afterglowTime,
                           double(mode.dotDiameter)};
    // Doubles are compared with a relative tolerance of about 1e-12, too fine to take 0.1f for
    // 0.1.
    QCOMPARE(held[field], value);
}

void TestDrawingChecks::testRefused_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty width") << 1 << "" << "Внимание! Необходимо указать толщину линий!";
    QTest::newRow("width 0") << 1 << "0" << kThicknessRange;
    QTest::newRow("width 51") << 1 << "51" << kThicknessRange;
    QTest::newRow("fraction as width") << 1 << "1,5" << kNumberStart + "1,5" + kNumberEnd + kWholeNumber;
    // Blanks alone do not count as empty: they fail as a number, though blanks around a number are
    // accepted.
    QTest::newRow("blanks as dot") << 6 << "  " << kNumberStart + "  " + kNumberEnd + kWholeNumber;
    // Same words as for an empty width; only the focus check in testRefused() tells the two fields
    // apart.
    QTest::newRow("empty dot") << 6 << "" << "Внимание! Необходимо указать толщину линий!";
    QTest::newRow("coefficient 0,09") << 2 << "0,09" << kCoefficientRange;
    QTest::newRow("coefficient 50,01") << 3 << "50,01" << kCoefficientRange;
    QTest::newRow("empty coefficient") << 3 << ""
                                       << "Внимание! Необходимо указать коэффициент масштабирования!";
    QTest::newRow("delay 101") << 4 << "101" << kDelayRange;
    QTest::newRow("delay -1") << 4 << "-1" << kDelayRange;
    // Whole-number field, yet no line about whole numbers.
    QTest::newRow("fraction as delay") << 4 << "1,5" << kNumberStart + "1,5" + kNumberEnd;
    QTest::newRow("empty delay") << 4 << ""
                                 << "Внимание! Необходимо указать время задержки при рисовании!";
    QTest::newRow("afterglow 0") << 5 << "0" << kAfterglowRange;
    QTest::newRow("afterglow 10,001") << 5 << "10,001" << kAfterglowRange;
    QTest::newRow("point instead of comma") << 5 << "0.5" << kNumberStart + "0.5" + kNumberEnd;
    QTest::newRow("empty afterglow") << 5 << ""
                                     << "Внимание! Необходимо время \"послесвечения люминофора\"!";
}

void TestDrawingChecks::testRefused()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    Fields fields;
    fields.texts[field] = text;
    DrawingMode mode;
    // A refusal in a later field comes after the width has been stored from its start text, so the
    // width comparison below relies on a new record already holding that same width.
    const DrawingMode before = mode;
    try {
        DrawingChecks(fields, mode).validateAll();
        // QFAIL leaves the test function, so the checks after the handler are reached only when
        // the input was refused.
        QFAIL("accepted");
    } catch (const InputError &e) {
        QCOMPARE(e.message(), message);
    }
    QCOMPARE(fields.focused, field);
    // The refused value never reaches the record.
    QCOMPARE(mode.lineWidth, before.lineWidth);
    QCOMPARE(mode.stepDelay, before.stepDelay);
    QCOMPARE(mode.afterglowTime, before.afterglowTime);
}

void TestDrawingChecks::testFirstRefusalEndsTheSequence()
{
    // Dot diameter comes before the coefficients: its refusal is the one reported, the width
    // checked before it is stored, and the later fields keep their values.
    Fields fields;
    fields.texts[1] = "5";
    fields.texts[6] = "x";
    fields.texts[2] = "x";
    // A valid value other than 0.75, so a sequence that ran on past the refusal would show in the
    // record.
    fields.texts[5] = "2";
    DrawingMode mode;
    QVERIFY_THROWS_EXCEPTION(InputError, DrawingChecks(fields, mode).validateAll());
    QCOMPARE(fields.focused, 6);
    QCOMPARE(mode.lineWidth, 5);
    QCOMPARE(mode.afterglowTime, 0.75);
}

void TestDrawingChecks::testLineWidthSkippedWithDepth()
{
    Fields fields;
    // An empty width is normally refused; with depthOrdered set the field is not checked, and the
    // record keeps its 4.
    fields.texts[1] = "";
    DrawingMode mode;
    mode.depthOrdered = true;
    mode.lineWidth = 4;
    DrawingChecks(fields, mode).validateAll();
    QCOMPARE(mode.lineWidth, 4);
}

QTEST_MAIN(TestDrawingChecks)
#include "test_drawingchecks.moc"
