// The build cycle and the view controls, driven through the real main window: both pictures,
// the oscilloscope questions, stopping, the scroll bars and their fields.

#include "formfixture.h"

#include "hosts/widgets/imagecontrol.h"
#include "render/drawingmode.h"
#include "shell/core/buildcycle.h"
#include "forms/radiogroup.h"

#include <QLabel>
#include <QScrollBar>
#include <QtTest>

#include <cmath>
#include <numbers>

using namespace vortella;
using namespace vortella::testing;

namespace {

constexpr double kPi = std::numbers::pi;
// pixel() returns the alpha byte too, so a white pixel that is not fully opaque would count as
// ink.
constexpr QRgb kWhite = 0xffffffffu;

// Pixels that are not the white background.
int inkPixels(const ImageControl *image)
{
    const auto shown = image->shownImage();
    // Before anything is drawn there is no image at all; that counts as zero, the same as a blank
    // picture.
    if (!shown)
        return 0;
    int n = 0;
    for (int y = 0; y < shown->height(); ++y)
        for (int x = 0; x < shown->width(); ++x)
            n += shown->pixel(x, y) != kWhite;
    return n;
}

// The warning up to its computed step. The number and the closing question vary with the inputs,
// so testStepWarning checks them separately with endsWith.
const QString kRotationWarningStart = QStringLiteral(
    "Динамическое отображение вращения графика затруднено из-за большого количества\r"
    "расчетных точек\r\rНеобходимо, чтобы шаг по оси времени был не менее ");

} // namespace

// QtTest runs init and cleanup around each test function and around each row of its _data
// function, so every case gets a new window with start-up fields and an empty dialog script. The
// tests press buttons by calling the window's handlers, move bars and fields through their
// setters, and then read the model, the controls and the pictures. Whatever must happen in the
// middle of a build is put into the pump's hook.
class TestBuildCycle : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void testFirstBuild();
    void testRefusalLeavesPictures();
    void testVariableScaleKeepsScaleControlsClosed();
    void testOscilloscopeQuestions();
    void testOscilloscopeStepQuestion_data();
    void testOscilloscopeStepQuestion();
    void testStopDuringDimetricDrawing();
    void testScrollBars_data();
    void testScrollBars();
    void testFieldsMoveScrollBars_data();
    void testFieldsMoveScrollBars();
    void testLettersInAngleField();
    void testOscilloscopeScrollDrawsNothing();
    void testStepWarning();
    void testScaleBeforeFirstBuild();
    void testNestedRebuildDuringDrawing();
    void testDuringSampling_data();
    void testDuringSampling();

private:
    // Calls the handler directly, so it returns when the cycle is over and the results can be
    // checked on the next line. Hooks and dialog answers must be in place before it.
    void build() { f->form->buildClicked(); }
    // The oscilloscope emulation runs a frame per sample; the stop ends it after the first.
    void stopOrthogonalAtOnce()
    {
        // Label 33 holds the waiting text while the orthogonal picture is drawn, so the dimetric
        // drawing before it is left alone. The hook stays installed for later builds in the same
        // test.
        f->pump.hook = [this] {
            if (findLabel(*f->form, 33)->text() == QStringLiteral("Подождите, пожалуйста!"))
                f->form->stopClicked();
        };
    }

    std::unique_ptr<FormFixture> f;
};

void TestBuildCycle::init()
{
    f = std::make_unique<FormFixture>();
}

void TestBuildCycle::cleanup()
{
    // A failed check returns from the test at once and skips its own hook reset; dropping the
    // fixture takes the hook away with it.
    f.reset();
}

void TestBuildCycle::testFirstBuild()
{
    QCOMPARE(inkPixels(f->form->dimetricPicture()), 0);
    build();
    QVERIFY(f->dialogs.messages().isEmpty());
    QVERIFY(f->dialogs.questions().isEmpty());
    QCOMPARE(f->model().alfa, kPi / 4);
    QCOMPARE(f->model().beta, kPi / 4);
    QCOMPARE(f->model().R, 1.0);
    // The start-up inputs give 50 periods at a step of 0,01 period: 50 / 0,01 = 5000.
    QCOMPARE(f->model().stepCount, 5000);
    // A loose lower bound: it tells a drawn curve from an empty picture without fixing exact
    // pixels.
    QVERIFY(inkPixels(f->form->dimetricPicture()) > 1000);
    QVERIFY(inkPixels(f->form->orthogonalPicture()) > 1000);
    QCOMPARE(f->form->dimetricPicture()->shownImage()->size(), QSize(321, 202));
    QCOMPARE(f->form->orthogonalPicture()->shownImage()->size(), QSize(297, 139));
    QVERIFY(f->idleButtons());
    // Both captions must have changed back from the waiting text.
    QCOMPARE(findLabel(*f->form, 34)->text(), QStringLiteral("Диметрическая проекция"));
    QCOMPARE(findLabel(*f->form, 33)->text(), QStringLiteral("Ортогональная проекция"));
    // The view controls are open from now on, the scale ones too in the fixed mode.
    for (int n : {1, 2, 3})
        QVERIFY(findScrollBar(*f->form, n)->isEnabled());
    for (int n : {17, 18, 19})
        QVERIFY(findEdit(*f->form, n)->isEnabled());
}

void TestBuildCycle::testRefusalLeavesPictures()
{
    build();
    // These are shared pointers, so the comparisons below ask for the same image object, not for
    // equal pixels. Holding them also keeps the old images alive, so a new image cannot turn up at
    // the same address.
    const auto dimetric = f->form->dimetricPicture()->shownImage();
    const auto orthogonal = f->form->orthogonalPicture()->shownImage();
    // A zero time step is refused by the validation, which must happen before either picture is
    // touched.
    f->setTexts({QStringLiteral("16=0")});
    build();
    QCOMPARE(f->dialogs.messages().size(), 1);
    QCOMPARE(f->form->dimetricPicture()->shownImage(), dimetric);
    QCOMPARE(f->form->orthogonalPicture()->shownImage(), orthogonal);
    QVERIFY(f->idleButtons());
}

void TestBuildCycle::testVariableScaleKeepsScaleControlsClosed()
{
    // Index 1 is the variable scale. There the build opens the rotation bar but must leave the
    // scale bar, its label and its field closed.
    f->form->scaleGroup()->setItemIndex(1);
    f->form->scaleModeClicked();
    build();
    QVERIFY(findScrollBar(*f->form, 1)->isEnabled());
    QVERIFY(!findScrollBar(*f->form, 2)->isEnabled());
    QVERIFY(!findLabel(*f->form, 29)->isEnabled());
    QVERIFY(!findEdit(*f->form, 19)->isEnabled());
}

void TestBuildCycle::testOscilloscopeQuestions()
{
    f->owner.drawingMode().oscilloscope = true;
    stopOrthogonalAtOnce();
    // Answers are taken in the order they were queued, and must be there before the build that
    // asks.
    f->dialogs.queueAnswer(true);   // alfa = beta = 0?
    f->dialogs.queueAnswer(false);  // the step is fine (0,01 periods is above 0,004)
    build();
    // value() gives an empty string when no question was asked, so the check fails cleanly instead
    // of reading past the list.
    QCOMPARE(f->dialogs.questions().value(0), BuildCycle::kOscilloscopeOnQuestion);
    QCOMPARE(f->dialogs.questions().size(), 1);
    QCOMPARE(findEdit(*f->form, 17)->text(), QStringLiteral("0"));
    QCOMPARE(findEdit(*f->form, 18)->text(), QStringLiteral("0"));
    QCOMPARE(findScrollBar(*f->form, 1)->value(), 0);
    // The Beta bar runs backwards: position = 360 - Beta, so 0 degrees is 360 here and 45 degrees
    // is 315 below.
    QCOMPARE(findScrollBar(*f->form, 3)->value(), 360);
    // QCOMPARE on doubles is relative, so against 0.0 it accepts nothing but an exact zero.
    QCOMPARE(f->model().alfa, 0.0);
    QCOMPARE(f->model().beta, 0.0);

    // Clear comes before the new answer is queued: the No above was not used, and left in line it
    // would answer the next question.
    f->dialogs.clear();
    f->owner.drawingMode().oscilloscope = false;
    f->dialogs.queueAnswer(true);
    build();
    QCOMPARE(f->dialogs.questions(), QStringList{BuildCycle::kOscilloscopeOffQuestion});
    QCOMPARE(findEdit(*f->form, 17)->text(), QStringLiteral("45"));
    QCOMPARE(findEdit(*f->form, 18)->text(), QStringLiteral("45"));
    QCOMPARE(findScrollBar(*f->form, 1)->value(), 45);
    QCOMPARE(findScrollBar(*f->form, 3)->value(), 315);
    QCOMPARE(f->model().alfa, kPi / 4);
    QCOMPARE(f->model().beta, kPi / 4);
}

void TestBuildCycle::testOscilloscopeStepQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("count");
    // 0,001 is below the limit of 0,004 periods, so the second question comes up. Yes puts 0,008
    // in the field: 50 / 0,008 = 6250 steps. No keeps 50 / 0,001 = 50000.
    QTest::newRow("Yes") << true << QStringLiteral("0,008") << 6250;
    QTest::newRow("No") << false << QStringLiteral("0,001") << 50000;
}

void TestBuildCycle::testOscilloscopeStepQuestion()
{
    QFETCH(bool, yes);
    QFETCH(QString, step);
    QFETCH(int, count);
    f->owner.drawingMode().oscilloscope = true;
    stopOrthogonalAtOnce();
    f->setTexts({QStringLiteral("16=0,001")});
    f->dialogs.queueAnswer(false);  // keep the angles
    f->dialogs.queueAnswer(yes);
    build();
    // Index 1, since the question about the angles comes first.
    QCOMPARE(f->dialogs.questions().value(1), BuildCycle::kOscilloscopeStepQuestion);
    QCOMPARE(findEdit(*f->form, 16)->text(), step);
    QCOMPARE(f->model().stepCount, count);
}

void TestBuildCycle::testStopDuringDimetricDrawing()
{
    // A full picture first, to compare with.
    build();
    const int full = inkPixels(f->form->dimetricPicture());

    // The stop button is pressed while the dimetric picture is drawn.
    f->pump.hook = [this] {
        // stopClicked is called past the button, so the hook checks for itself that a user could
        // press it at this moment.
        if (findLabel(*f->form, 34)->text() == QStringLiteral("Подождите, пожалуйста!")
            && findButton(*f->form, 2)->isEnabled())
            f->form->stopClicked();
    };
    build();
    f->pump.hook = nullptr;
    // Had the stopped build left the first picture standing, the count would equal full; fewer
    // than half shows a new drawing that was cut short.
    QVERIFY(inkPixels(f->form->dimetricPicture()) < full / 2);
    // The cycle ran on to its end.
    QVERIFY(f->idleButtons());
    QCOMPARE(findLabel(*f->form, 33)->text(), QStringLiteral("Ортогональная проекция"));
    QVERIFY(f->model().stopRequested);
}

void TestBuildCycle::testScrollBars_data()
{
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("alfa");
    QTest::addColumn<double>("beta");
    QTest::addColumn<double>("r");
    QTest::newRow("ScrollBar1 90") << 1 << 90 << 18 << "90" << kPi / 2 << kPi / 4 << 1.0;
    // Beta = 360 - 300 = 60 degrees, shown in field 17.
    QTest::newRow("ScrollBar3 300") << 3 << 300 << 17 << "60" << kPi / 4 << 60 * (kPi / 180) << 1.0;
    // The scale bar counts hundredths down from 2: R = (200 - 55) / 100 = 1,45.
    QTest::newRow("ScrollBar2 55") << 2 << 55 << 19 << "1,45" << kPi / 4 << kPi / 4 << 1.45;
}

void TestBuildCycle::testScrollBars()
{
    QFETCH(int, bar);
    QFETCH(int, position);
    QFETCH(int, field);
    QFETCH(QString, shown);
    QFETCH(double, alfa);
    QFETCH(double, beta);
    QFETCH(double, r);
    build();
    const auto before = f->form->orthogonalPicture()->shownImage();
    // setValue emits valueChanged synchronously, so the field, the model and the picture are
    // already updated on the next line.
    findScrollBar(*f->form, bar)->setValue(position);
    QCOMPARE(findEdit(*f->form, field)->text(), shown);
    QCOMPARE(f->model().alfa, alfa);
    QCOMPARE(f->model().beta, beta);
    QCOMPARE(f->model().R, r);
    QVERIFY(f->form->orthogonalPicture()->shownImage() != before);  // redrawn at once
    // The next build keeps what the user chose.
    build();
    QCOMPARE(f->model().alfa, alfa);
    QCOMPARE(f->model().beta, beta);
    QCOMPARE(f->model().R, r);
}

void TestBuildCycle::testFieldsMoveScrollBars_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shown");
    // Values over the range are clamped and the field is rewritten: 400 becomes 360.
    QTest::newRow("Alfa 400") << 18 << "400" << 1 << 360 << "360";
    QTest::newRow("Alfa 0") << 18 << "0" << 1 << 0 << "0";
    QTest::newRow("Alfa 12,5 to even") << 18 << "12,5" << 1 << 12 << "12";
    // A negative value is not clamped: the text stays as typed and the bar keeps its 45.
    QTest::newRow("Alfa negative stays") << 18 << "-5" << 1 << 45 << "-5";
    QTest::newRow("Beta 30") << 17 << "30" << 3 << 330 << "30";
    QTest::newRow("Beta 0") << 17 << "0" << 3 << 360 << "0";
    // Clamped to 360 first, then mirrored: 360 - 360 = 0.
    QTest::newRow("Beta 500") << 17 << "500" << 3 << 0 << "360";
    QTest::newRow("R 1,5") << 19 << "1,5" << 2 << 50 << "1,5";
    QTest::newRow("R 0") << 19 << "0" << 2 << 200 << "0";
    QTest::newRow("R 7") << 19 << "7" << 2 << 0 << "2";
    // A blank makes the text no number: the field is emptied and the bar does not move.
    QTest::newRow("Alfa with a blank") << 18 << " 30" << 1 << 45 << "";
}

void TestBuildCycle::testFieldsMoveScrollBars()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(int, bar);
    QFETCH(int, position);
    QFETCH(QString, shown);
    build();
    // The whole text arrives as one change, so the handler does not see "4" and "40" on the way to
    // "400".
    findEdit(*f->form, field)->setText(typed);
    QCOMPARE(findScrollBar(*f->form, bar)->value(), position);
    QCOMPARE(findEdit(*f->form, field)->text(), shown);
}

void TestBuildCycle::testLettersInAngleField()
{
    build();
    findEdit(*f->form, 17)->setText(QStringLiteral("abc"));
    QCOMPARE(findEdit(*f->form, 17)->text(), QString());
    QCOMPARE(findScrollBar(*f->form, 3)->value(), 315);
    QCOMPARE(f->model().beta, kPi / 4);
    // Typing 400 sets Alfa to a full turn.
    findEdit(*f->form, 18)->setText(QStringLiteral("400"));
    // Clamped to 360 degrees, not wrapped round to 40.
    QCOMPARE(f->model().alfa, 2 * kPi);
}

void TestBuildCycle::testOscilloscopeScrollDrawsNothing()
{
    build();
    // Switched on after the build, so that there is an ordinary picture to compare with and no
    // oscilloscope question.
    f->owner.drawingMode().oscilloscope = true;
    f->setTexts({QStringLiteral("14=100")});  // would warn without the oscilloscope
    // No build follows the new text, so the model's end time is set to the same 100 periods by
    // hand.
    f->model().tmax = 100 * f->model().period;
    const auto before = f->form->orthogonalPicture()->shownImage();
    findScrollBar(*f->form, 1)->setValue(10);
    QCOMPARE(findEdit(*f->form, 18)->text(), QStringLiteral("10"));
    QCOMPARE(f->model().alfa, 10 * (kPi / 180));
    QCOMPARE(f->form->orthogonalPicture()->shownImage(), before);
    QVERIFY(f->dialogs.questions().isEmpty());
}

void TestBuildCycle::testStepWarning()
{
    // 100 periods with a step of 0,01 periods: 10 000 steps.
    f->setTexts({QStringLiteral("14=100")});
    build();
    QCOMPARE(f->model().stepCount, 10000);
    f->dialogs.queueAnswer(true);
    findScrollBar(*f->form, 1)->setValue(50);
    QCOMPARE(f->dialogs.questions().size(), 1);
    const QString q = f->dialogs.questions().first();
    QVERIFY(q.startsWith(kRotationWarningStart));
    // 100 periods of 2pi/10 s (the build takes the slower oscillation) / 5000 in seconds,
    // rounded to three decimals, then the unrounded periods.
    QVERIFY2(q.endsWith(QStringLiteral("0,013 cек (0,02 периода)\r\rУказать другой шаг?")),
             qPrintable(q));
    // The field takes the step in periods, and 100 / 0,02 gives exactly 5000 steps; the rounded
    // 0,013 s would give about 4833.
    QCOMPARE(findEdit(*f->form, 16)->text(), QStringLiteral("0,02"));
    QCOMPARE(f->model().stepCount, 5000);
    QCOMPARE(f->model().alfa, 50 * (kPi / 180));
    QVERIFY(f->idleButtons());

    // No leaves the step alone and still redraws.
    f->setTexts({QStringLiteral("16=0,01")});
    build();
    f->dialogs.clear();
    f->dialogs.queueAnswer(false);
    const auto before = f->form->orthogonalPicture()->shownImage();
    // The position must differ from the 50 left above: setValue with an unchanged value emits no
    // signal.
    findScrollBar(*f->form, 1)->setValue(60);
    QCOMPARE(f->dialogs.questions().size(), 1);
    QCOMPARE(f->model().stepCount, 10000);
    QVERIFY(f->form->orthogonalPicture()->shownImage() != before);
}

void TestBuildCycle::testScaleBeforeFirstBuild()
{
    // The scale controls can be opened before any build: nothing is drawn from empty arrays.
    f->form->scaleGroup()->setItemIndex(1);
    f->form->scaleModeClicked();
    f->form->scaleGroup()->setItemIndex(0);
    f->form->scaleModeClicked();
    QVERIFY(findScrollBar(*f->form, 2)->isEnabled());
    findScrollBar(*f->form, 2)->setValue(20);
    findEdit(*f->form, 19)->setText(QStringLiteral("0,5"));
    QCOMPARE(f->model().R, 0.5);
    // No image object at all, not merely a blank one.
    QVERIFY(!f->form->orthogonalPicture()->shownImage());
    QVERIFY(f->dialogs.messages().isEmpty());
}

void TestBuildCycle::testNestedRebuildDuringDrawing()
{
    // A rebuild with other inputs runs from a pump inside the drawing of the first build:
    // the outer drawing loops must end without reading the replaced arrays.
    f->setTexts({QStringLiteral("14=200")});
    int nested = 0;
    f->pump.hook = [this, &nested] {
        if (nested == 0 && findLabel(*f->form, 33)->text() == QStringLiteral("Подождите, пожалуйста!")) {
            // Counted before the nested build starts, because that build pumps too and shows the
            // same waiting text; otherwise the hook would enter itself again and again.
            ++nested;
            f->setTexts({QStringLiteral("14=3")});
            f->form->buildClicked();
        }
    };
    f->owner.drawingMode().depthOrdered = true;
    build();
    f->pump.hook = nullptr;
    QCOMPARE(nested, 1);
    // 3 / 0,01 = 300 steps belong to the nested build; the outer one would have 200 / 0,01 =
    // 20000.
    QCOMPARE(f->model().stepCount, 300);
    QVERIFY(f->model().pointsReady());
    QVERIFY(f->idleButtons());
    QVERIFY(inkPixels(f->form->orthogonalPicture()) > 100);
}

void TestBuildCycle::testDuringSampling_data()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("«Стоп» pressed") << true;
    QTest::newRow("a build with other inputs") << false;
}

// A large sampling lets messages run between its blocks: «Стоп» ends the build before any
// drawing, and a build begun there replaces it whole, the outer one touching nothing again.
void TestBuildCycle::testDuringSampling()
{
    QFETCH(bool, stop);
    // 600 000 steps of 0,01 period: a few blocks of the sampling.
    f->setTexts({QStringLiteral("14=6000")});
    // 6000 / 0,01 = 600 000 steps, plus one for the starting point.
    const size_t points = 600001;
    bool acted = false;
    f->pump.hook = [&] {
        ModelState &m = f->model();
        // The array has its full size while the step count is still -1: this picks a pump in the
        // middle of the outer build's sampling. The flag keeps the hook from acting twice, also
        // when the nested build pumps.
        if (acted || m.curveA1.size() != points || m.stepCount != -1)
            return;
        acted = true;
        // A failed QVERIFY returns from the lambda alone; the test is marked as failed but the
        // build goes on.
        QVERIFY(!m.dataReady && !m.pointsReady());
        if (stop) {
            f->form->stopClicked();
        } else {
            f->setTexts({QStringLiteral("14=3")});
            f->form->buildClicked();
        }
    };
    build();
    f->pump.hook = nullptr;
    QVERIFY(acted);
    QVERIFY(f->idleButtons());
    QCOMPARE(findLabel(*f->form, 34)->text(), QStringLiteral("Диметрическая проекция"));
    QCOMPARE(findLabel(*f->form, 33)->text(), QStringLiteral("Ортогональная проекция"));
    if (stop) {
        // The stopped build must leave no half-filled data: the count stays at -1, the curve is
        // empty and neither picture has been drawn.
        QCOMPARE(f->model().stepCount, -1);
        QVERIFY(f->model().curveA1.empty());
        QCOMPARE(inkPixels(f->form->dimetricPicture()), 0);
        QCOMPARE(inkPixels(f->form->orthogonalPicture()), 0);
    } else {
        // The count of the nested build, 3 / 0,01; the outer build must not put its 600 000 over
        // it when it resumes.
        QCOMPARE(f->model().stepCount, 300);
        QVERIFY(f->model().pointsReady());
        QVERIFY(inkPixels(f->form->orthogonalPicture()) > 100);
    }
}

// Supplies main with the application object that the widgets need. The moc output is included
// below because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestBuildCycle)
#include "test_buildcycle.moc"
#include "forms/controlsbyname.h"
