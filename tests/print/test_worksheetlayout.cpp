// The worksheet's layout: every text it sets fits the box it was given (a long readout wraps
// within its cell and the row grows), and the periods take the readouts' forms.

#include "base/language.h"
#include "model/modelstate.h"
#include "model/oscillations.h"
#include "model/sampling.h"
#include "print/core/worksheet.h"
#include "render/colortable.h"
#include "render/drawcontext.h"
#include "render/drawingmode.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QtTest>

#include <numbers>

using namespace vortella;

namespace {

// w2 = 10 rad/s, its period the unit of time: near 1 : 1 the figure slowly changes its shape,
// the longest readout.
ModelState oscillations(double w1)
{
    ModelState m;
    m.A1 = 1;
    m.A2 = 1;
    m.w1 = w1;
    m.w2 = 10;
    m.period = 2 * std::numbers::pi / 10;
    m.tmin = 0;
    // Fifty periods in steps of a hundredth of one make 5000 steps; the dereference below relies
    // on stepCountFor accepting such an interval.
    m.tmax = 50 * m.period;
    m.step = 0.01 * m.period;
    m.stepCount = *stepCountFor(m.tmin, m.tmax, m.step);
    m.R = 1;
    m.dataReady = true;
    // Worked out from the fields above, so it comes last: a field changed afterwards would not be
    // reflected in it.
    m.built = Oscillations::fromModel(m);
    return m;
}

// The language stays set for the whole process after a test ends, so each test calls this before
// it makes or compares any text.
void useLanguage(bool english)
{
    const Language language = english ? Language::English : Language::Russian;
    setProgramLanguage(language);
    installTranslations(language);
}

class TestWorksheetLayout : public QObject
{
    Q_OBJECT

private slots:
    void testNothingClipped_data();
    void testNothingClipped();
    void testPeriods_data();
    void testPeriods();
    // Runs once after the last row and leaves Russian set, whichever language that row used.
    void cleanupTestCase() { useLanguage(false); }
};

void TestWorksheetLayout::testNothingClipped_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<double>("w1");
    QTest::addColumn<QString>("period");  // the figure's period as the readouts write it
    // 10.1 against 10 rad/s: the phases drift apart by 0.1 rad/s, a full turn in about 63 s or 100
    // periods, so the shape turns slowly.
    QTest::newRow("english, turning") << true << true << 10.1 << "1 period";
    // An empty period means that no text on the sheet may be the period readout.
    QTest::newRow("english, turning, no answers") << true << false << 10.1 << "";
    QTest::newRow("english, 2 : 1") << true << true << 20.0 << "1 period";
    QTest::newRow("russian, turning") << false << true << 10.1 << "1 пер.";
    QTest::newRow("russian, 2 : 1") << false << true << 20.0 << "1 пер.";
}

void TestWorksheetLayout::testNothingClipped()
{
    QFETCH(bool, english);
    QFETCH(bool, answers);
    QFETCH(double, w1);
    QFETCH(QString, period);
    useLanguage(english);
    const ModelState model = oscillations(w1);
    const DrawingMode mode;
    const ColorTable colors;
    const CurveSwitches curves;
    const Worksheet sheet = composeWorksheet(
        {model, mode, colors, curves, {true, false, true, model.period}, true,
         WorksheetText::programCaption(), QString()});

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    std::vector<WorksheetTextBox> drawn;
    {
        // The painter is declared after the writer and so is destroyed first, ending the document
        // while writer and buffer still exist; the list of boxes outlives both.
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // Set before the painter starts; the slack below counts in these same dots.
        pdf.setResolution(1200);
        QPainter painter(&pdf);
        QCOMPARE(paintWorksheet(painter, pdf, sheet, {answers, false}, &drawn), 1);
    }
    // Without this an empty list would pass the loop below unchecked.
    QVERIFY(drawn.size() > 20);
    bool periodShown = false;
    // Half a point of slack at 1200 dots an inch: rounding, no visible cut.
    const double slack = 1200 / 144.0;
    for (const WorksheetTextBox &t : drawn) {
        QVERIFY2(t.needed.height() <= t.given.height() + slack && t.needed.width() <= t.given.width() + slack,
                 qPrintable(QStringLiteral("cut off: \"%1\" needs %2 × %3, has %4 × %5")
                                .arg(t.text)
                                .arg(t.needed.width())
                                .arg(t.needed.height())
                                .arg(t.given.width())
                                .arg(t.given.height())));
        periodShown = periodShown || (!period.isEmpty() && t.text == period);
        // Catches the plural after a lone 1, yet lets "21 periods" and "0.1 periods" pass, where a
        // digit or a decimal sign precedes the 1.
        QVERIFY2(!t.text.contains(QRegularExpression(QStringLiteral("(^|[^0-9.,])1 periods"))),
                 qPrintable(t.text));
    }
    // Checks both ways: an expected period must fill a box by itself, and an empty one must match
    // none.
    QCOMPARE(periodShown, !period.isEmpty());
}

void TestWorksheetLayout::testPeriods_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<double>("count");
    QTest::addColumn<QString>("shown");
    QTest::newRow("en 1") << true << 1.0 << "1 period";
    // The singular follows the number as it is shown, not the exact value.
    QTest::newRow("en 1, rounded") << true << 1.0000001 << "1 period";
    QTest::newRow("en 0.01") << true << 0.01 << "0.01 periods";
    QTest::newRow("en 21") << true << 21.0 << "21 periods";
    QTest::newRow("ru 1") << false << 1.0 << "1 пер.";
    QTest::newRow("ru 0,01") << false << 0.01 << "0,01 пер.";
    QTest::newRow("ru 21") << false << 21.0 << "21 пер.";
}

// The readouts' count of periods, which the worksheet's values take too.
void TestWorksheetLayout::testPeriods()
{
    QFETCH(bool, english);
    QFETCH(double, count);
    QFETCH(QString, shown);
    useLanguage(english);
    QCOMPARE(measure::ReadoutTable::periods(count), shown);
}

} // namespace

// Starts a GUI application, which fonts and text painting need.
QTEST_MAIN(TestWorksheetLayout)
#include "test_worksheetlayout.moc"
