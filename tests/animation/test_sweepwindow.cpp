// The animation window run through the real windows: the frames' values, the refusals, stop,
// close and the end of a run, the questions, the oscilloscope's sliding interval and pacing.

#include "sweepfixture.h"

#include "settings/settingswindow.h"

#include "animation/core/sweepfields.h"
#include "animation/core/sweeprun.h"
#include "animation/core/sweepstate.h"
#include "base/sharedmessages.h"
#include "hosts/widgets/imagecontrol.h"
#include "render/drawingmode.h"
#include "forms/radiogroup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

using namespace vortella;
using namespace vortella::testing;

// Most tests build a SweepFixture, which opens the windows, builds the picture and chooses the
// menu item, then fill in the fields and call startClicked. That call returns only when the run is
// over, so whatever has to happen during a run must be set beforehand: answers are queued in the
// dialogs, and betweenSteps acts from inside the pump. Afterwards the tests compare the recorded
// frames, the model and the controls. A new fixture for each run keeps one case from leaking into
// another.
class TestSweepWindow : public QObject
{
    Q_OBJECT

private slots:
    void testCreatedHidden();
    void testMenuBeforeBuild();
    void testDefaultRun();
    void testSweptValues_data();
    void testSweptValues();
    void testRefusedField_data();
    void testRefusedField();
    void testKeyword();
    void testStop_data();
    void testStop();
    void testCloseBeforeAnyRun();
    void testCloseAfterRunKeepsLaterBuild();
    void testPointCountQuestion_data();
    void testPointCountQuestion();
    void testOscilloscopeRun();
    void testResizedDuringFrame_data();
    void testResizedDuringFrame();
    void testPacing();
};

namespace {

// Gives count texts including the one for from itself, so range(10, 0.005, 101) ends at 10,5. Each
// value is computed afresh from its index. Differences in the last binary digits from the run's
// own arithmetic disappear when valueText rounds to six decimals.
QStringList range(double from, double step, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << sweepfields::valueText(from + step * i);
    return out;
}

} // namespace

// Uses a bare AppOwner, since SweepFixture would already have built a picture and opened the
// animation window.
void TestSweepWindow::testCreatedHidden()
{
    ScriptedDialogs dialogs;
    EventPump pump;
    AppOwner owner(dialogs, pump);
    owner.createWindows();
    SweepWindow *w = owner.sweepWindow();
    QVERIFY(w && w->isHidden());
    QCOMPARE(w->size(), QSize(622, 314));
    QCOMPARE(findButton(*w, 1)->text(), QStringLiteral("Старт"));
    // isHidden is asked rather than isVisible: the window itself is not shown yet, so isVisible
    // would be false for both buttons.
    QVERIFY(!findButton(*w, 1)->isHidden() && findButton(*w, 2)->isHidden() && !findButton(*w, 2)->isEnabled());
    // The two buttons share one place, so exactly one of them may be shown at a time.
    QCOMPARE(findButton(*w, 1)->geometry(), findButton(*w, 2)->geometry());
    QCOMPARE(findEdit(*w, 13)->text(), QStringLiteral("100"));
    // Only the w1 row is open, 10 to 10,5.
    for (int row = 1; row <= 6; ++row) {
        QCOMPARE(findCheckBox(*w, row)->isChecked(), row == 3);
        // Row r owns the fields 2r - 1 (start) and 2r (end): row 3 has Edit5 and Edit6.
        QCOMPARE(findEdit(*w, 2 * row - 1)->isEnabled(), row == 3);
        QCOMPARE(findEdit(*w, 2 * row)->isEnabled(), row == 3);
    }
    QCOMPARE(findEdit(*w, 5)->text(), QStringLiteral("10"));
    QCOMPARE(findEdit(*w, 6)->text(), QStringLiteral("10,5"));
    QCOMPARE(findLabel(*w, 7)->isEnabled(), true);
    QCOMPARE(findLabel(*w, 3)->isEnabled(), false);
    for (const char *name : {"GroupBox1", "Panel1", "Panel2", "Label31", "Label32", "Edit12"})
        QVERIFY2(w->findChild<QWidget *>(QLatin1String(name)), name);
}

// No picture has been built here, so the menu handler must answer with the message and leave the
// window hidden. SweepFixture would build one first.
void TestSweepWindow::testMenuBeforeBuild()
{
    ScriptedDialogs dialogs;
    EventPump pump;
    AppOwner owner(dialogs, pump);
    owner.createWindows();
    owner.mainWindow()->showAnimationWindow();
    QCOMPARE(dialogs.messages(),
             QStringList{QStringLiteral("Массив данных не сформирован!\rНажмите клавишу "
                                        "\"Построение изображения\"!")});
    QVERIFY(owner.sweepWindow()->isHidden());
}

void TestSweepWindow::testDefaultRun()
{
    SweepFixture f;
    QVERIFY(f.sweepWindow->isVisible());
    QCOMPARE(f.sweepWindow->windowTitle(), QStringLiteral("Vortella - Анимация"));
    QCOMPARE(f.sweepWindow->frameGeometry().top(), 0);
    const ModelState before = f.model();
    bool runningSeen = false;
    // Collects over all pumps, because the controls are back to idle by the time startClicked
    // returns and could not be checked then.
    f.betweenSteps = [&](int) { runningSeen = runningSeen || !f.idle(); };
    f.sweepWindow->startClicked();

    QVERIFY(f.dialogs.questions().isEmpty() && f.dialogs.messages().isEmpty());
    // 100 increments give 101 frames, since frame 0 shows the start value.
    QCOMPARE(f.frames.size(), size_t(101));
    QCOMPARE(f.column(27), range(10, 0.005, 101));
    // Written out as literals: range() uses the same valueText as the expected column, so a
    // formatting mistake there could pass the comparison above unnoticed.
    QCOMPARE(f.column(27)[1], QStringLiteral("10,005"));
    QCOMPARE(f.column(27).last(), QStringLiteral("10,5"));
    QStringList numbers;
    for (int n = 0; n <= 100; ++n)
        numbers << QString::number(n);
    QCOMPARE(f.column(33), numbers);
    QCOMPARE(f.column(25), QStringList(101, QStringLiteral("1")));
    // Back at the start value, the rest as the build left it; what a run leaves changed.
    QCOMPARE(f.model().w1, 10.0);
    QCOMPARE(f.model().w2, before.w2);
    QCOMPARE(f.model().tmin, before.tmin);
    QCOMPARE(f.model().tmax, before.tmax);
    QVERIFY(runningSeen && f.idle());
    // stopRequested is also set after a run that reached its last frame by itself, not just after
    // a stop.
    QVERIFY(f.model().stopRequested && f.model().oscLocksViewControls);
    QVERIFY(!f.model().pumpMessages && !f.model().fitScaleValid);
    QCOMPARE(f.form->scaleGroup()->itemIndex(), 1);
    QVERIFY(findScrollBar(*f.form, 1)->isEnabled() && findEdit(*f.form, 17)->isEnabled());
    // Both pictures hold the last frame.
    QVERIFY(f.form->dimetricPicture()->shownImage() && f.form->orthogonalPicture()->shownImage());
}

// The label for row r is 24 + r, so row 4 (w2) is read from Label28. Fields are written as
// "number=text", and everything after the equals sign, blanks included, goes into the field.
void TestSweepWindow::testSweptValues_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("label");
    QTest::addColumn<QStringList>("expected");
    // Two rows are swept in the same run. Only w2 is compared, and it must advance by its own (6 -
    // 5) / 10 = 0,1 whatever w1 does.
    QTest::newRow("w2 5 to 6 with w1 10 to 20, 10 frames")
        << QList<int>{3, 4}
        << QStringList{"5=10", "6=20", "7=5", "8=6", "13=10"} << 28
        << QStringList{"5", "5,1", "5,2", "5,3", "5,4", "5,5", "5,6", "5,7", "5,8", "5,9", "6"};
    // The fields and the label are in degrees while the model holds radians, so this covers both
    // conversions: 0 to pi/2 in two increments gives pi/4, shown as 45.
    QTest::newRow("fi1 0 to 90 degrees, 2 frames")
        << QList<int>{5} << QStringList{"9=0", "10=90", "13=2"} << 29
        << QStringList{"0", "45", "90"};
    QTest::newRow("A2 with blanks around, negative, 4 frames")
        << QList<int>{2} << QStringList{"3= -1 ", "4=1", "13=4"} << 26
        << QStringList{"-1", "-0,5", "0", "0,5", "1"};
    // A blank before the frame count is accepted, while one after it is refused in
    // testRefusedField_data. The blanks on both sides of a start value, in the row above, are
    // accepted.
    QTest::newRow("frame count with a leading blank")
        << QList<int>{6} << QStringList{"11=-90", "12=0", "13= 1"} << 30
        << QStringList{"-90", "0"};
}

void TestSweepWindow::testSweptValues()
{
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, fields);
    QFETCH(int, label);
    QFETCH(QStringList, expected);
    SweepFixture f;
    const ModelState before = f.model();
    // Clears every tick first, including row 3, which is ticked when the window is created.
    // Otherwise w1 would be swept in each case.
    f.setSweep({}, fields);
    for (int r : rows)
        findCheckBox(*f.sweepWindow, r)->setChecked(true);
    f.sweepWindow->startClicked();
    QVERIFY(f.dialogs.messages().isEmpty());
    QCOMPARE(f.column(label), expected);
    // The swept parameters are back at their start values.
    QCOMPARE(f.model().w2, rows.contains(4) ? 5.0 : before.w2);
    // Holds for an unticked row too: its parameter must keep the value from before the run.
    QCOMPARE(f.model().fi1, rows.contains(5) ? 0.0 : before.fi1);
}

// textAfter is what the refused field holds afterwards. In these rows a number outside its range
// is cleared away, while text that cannot be read as a number stays for the user to correct.
void TestSweepWindow::testRefusedField_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("textAfter");
    const QString n13 = QStringLiteral(
        "Внимание! Значение N должно быть целым\rи находиться в пределах от 1 to 1000000!");
    QTest::newRow("frame count 0") << QStringList{"13=0"} << 13 << n13 << QString();
    // One more than the largest allowed count, as 0 is one less than the smallest.
    QTest::newRow("frame count 1000001") << QStringList{"13=1000001"} << 13 << n13 << QString();
    QTest::newRow("frame count with a trailing blank")
        << QStringList{"13=10 "} << 13 << numberMessage(QStringLiteral("10 "), NumberLayout::Sweep)
        << QStringLiteral("10 ");
    QTest::newRow("empty end") << QStringList{"6="} << 6 << sweepfields::kEmptyFieldMessage
                               << QString();
    QTest::newRow("point as separator")
        << QStringList{"6=10.5"} << 6
        << QStringLiteral("Внимание! Ошибка ввода числа:  10.5  Попробуйте использовать\r"
                          "в качестве разделителя целой и дробной части запятую")
        << QStringLiteral("10.5");
    QTest::newRow("w1 start above the limit")
        << QStringList{"5=1000000000,5"} << 5
        << QStringLiteral("Внимание! Значение w1 нач. \rдолжно находиться в пределах от "
                          "-1000 000 000 до 1000 000 000!")
        << QString();
    // 6E10 degrees is about 1,05E9 radians: the phase is checked in radians, for its own
    // field, however an earlier run ended.
    QTest::newRow("fi1 start out of range")
        << QStringList{"9=6E10", "10=0"} << 9
        << sweepfields::rangeMessage(SweepField::start(static_cast<int>(SweepParam::fi1)))
        << QString();
    // 5E10 * pi / 180 is about 8,7E8, below the limit of 1E9, although the typed number is above
    // it. The one message expected is therefore about the frame count, not about the phase.
    QTest::newRow("fi1 end in range, 5E10 degrees is 8,7E8 radians")
        << QStringList{"9=0", "10=5E10", "13=x"} << 13
        << numberMessage(QStringLiteral("x"), NumberLayout::Sweep) << QStringLiteral("x");
}

void TestSweepWindow::testRefusedField()
{
    QFETCH(QStringList, fields);
    QFETCH(int, field);
    QFETCH(QString, message);
    QFETCH(QString, textAfter);
    SweepFixture f;
    // Valid values for both ticked rows come first, and the case's fields then overwrite some of
    // them. A case names only what it needs, and the field it spoils is the one to be refused.
    f.setSweep({3, 5}, {"9=0", "10=90"});
    f.setSweep({3, 5}, fields);
    const ModelState before = f.model();
    bool idleAtMessage = false;
    // The state is taken when the message arrives, before the dialog records it. The controls must
    // already be released at that moment, as the user would look at the windows with the message
    // open. A check after startClicked could not tell the order.
    f.dialogs.onMessage = [&] {
        idleAtMessage = f.idle() && f.model().stopRequested && f.model().oscLocksViewControls
                        && findScrollBar(*f.form, 1)->isEnabled();
    };
    f.sweepWindow->startClicked();
    QCOMPARE(f.dialogs.messages(), QStringList{message});
    QVERIFY(idleAtMessage);
    QVERIFY(f.frames.empty());
    QCOMPARE(findEdit(*f.sweepWindow, field)->text(), textAfter);
    QVERIFY(f.model().tmin < f.model().tmax);
    QCOMPARE(f.model().A1, before.A1);
    // Nothing was saved by this run, so closing puts nothing back.
    f.sweepWindow->close();
    QCOMPARE(f.model().tmax, before.tmax);
}

// The keyword in field 1 is replaced by 1 and the run goes on with that as the start, so A1 goes
// 1, 1,5, 2. The two texts appear in Label33 and Label34 of the main window, not in the Label33
// that shows the frame number in the animation window.
void TestSweepWindow::testKeyword()
{
    SweepFixture f;
    f.setSweep({1}, {"1=Vortella", "2=2", "13=2"});
    f.sweepWindow->startClicked();
    QCOMPARE(findEdit(*f.sweepWindow, 1)->text(), QStringLiteral("1"));
    QCOMPARE(findLabel(*f.form, 34)->text(), QStringLiteral("Программа написана"));
    QCOMPARE(findLabel(*f.form, 33)->text(), MainWindow::creditLine());
    QCOMPARE(f.column(25), (QStringList{"1", "1,5", "2"}));
    QVERIFY(f.dialogs.messages().isEmpty());

    // Only exactly the keyword: with a blank it is a number error.
    SweepFixture g;
    g.setSweep({1}, {"1=Vortella ", "2=2"});
    g.sweepWindow->startClicked();
    QCOMPARE(g.dialogs.messages(), QStringList{numberMessage("Vortella ", NumberLayout::Sweep)});
}

void TestSweepWindow::testStop_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Стоп of the animation window") << "button2";
    QTest::newRow("Стоп of the main window") << "main";
    QTest::newRow("closing the animation window") << "close";
    QTest::newRow("closing the main window") << "closemain";
}

// The action is taken at every pump while frame 3 is shown, so each way of stopping must bear
// being repeated. The run must end without showing frame 4, which leaves frames 0 to 3.
void TestSweepWindow::testStop()
{
    QFETCH(QString, how);
    SweepFixture f;
    const ModelState before = f.model();
    f.betweenSteps = [&](int frame) {
        if (frame != 3)
            return;
        if (how == "button2")
            findButton(*f.sweepWindow, 2)->click();
        else if (how == "main")
            f.form->stopClicked();
        else if (how == "close")
            f.sweepWindow->close();
        else
            f.form->close();
    };
    f.sweepWindow->startClicked();
    QCOMPARE(f.column(33).last(), QStringLiteral("3"));
    QCOMPARE(f.frames.size(), size_t(4));
    QCOMPARE(f.model().w1, 10.0);
    QCOMPARE(f.model().tmin, before.tmin);
    QCOMPARE(f.model().tmax, before.tmax);
    QVERIFY(f.idle() && f.model().stopRequested && f.model().oscLocksViewControls);
    // The two stop buttons leave the animation window open. Closing the main window takes the
    // animation window with it.
    QCOMPARE(f.sweepWindow->isVisible(), how == "button2" || how == "main");
}

// No run has saved anything yet, so closing must not write saved values into the model. The scroll
// bar move at the end redraws with the untouched interval.
void TestSweepWindow::testCloseBeforeAnyRun()
{
    SweepFixture f;
    const ModelState before = f.model();
    f.sweepWindow->close();
    QVERIFY(f.sweepWindow->isHidden());
    QCOMPARE(f.model().A1, before.A1);
    QCOMPARE(f.model().w1, before.w1);
    QCOMPARE(f.model().tmin, before.tmin);
    QCOMPARE(f.model().tmax, before.tmax);
    QVERIFY(f.model().tmin < f.model().tmax);
    // The model stays fit for a redraw.
    findScrollBar(*f.form, 1)->setValue(30);
    QVERIFY(f.dialogs.messages().isEmpty());
}

// The run saved its values while w1 was 10. If closing wrote them back a second time, the 12 from
// the later build would be lost.
void TestSweepWindow::testCloseAfterRunKeepsLaterBuild()
{
    SweepFixture f;
    findEdit(*f.sweepWindow, 13)->setText(QStringLiteral("2"));
    f.sweepWindow->startClicked();
    QCOMPARE(f.model().w1, 10.0);
    // A build after the run owns the model; closing the idle window leaves it so.
    findEdit(*f.form, 3)->setText(QStringLiteral("12"));
    f.form->buildClicked();
    f.sweepWindow->close();
    QCOMPARE(f.model().w1, 12.0);
}

// The interval is 50 periods long: at 0,001 periods a step that is 50000 steps, and at 0,01 it is
// 5000.
void TestSweepWindow::testPointCountQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("stepCount");
    QTest::newRow("Yes: a coarser step, rebuilt first") << true << 5000;
    QTest::newRow("No: the run keeps the step") << false << 50000;
}

void TestSweepWindow::testPointCountQuestion()
{
    QFETCH(bool, yes);
    QFETCH(int, stepCount);
    SweepFixture f({QStringLiteral("16=0,001")});
    findEdit(*f.sweepWindow, 13)->setText(QStringLiteral("1"));
    f.dialogs.queueAnswer(yes);
    int builds = 0;
    // The rebuild shows the main window's stop button before the first frame.
    const auto hook = f.pump.hook;
    // Wraps the fixture's hook, which still has to run or no frame would be recorded. The counter
    // goes up at each pump of the rebuild, not once per build, so only its being above zero means
    // anything.
    f.pump.hook = [&] {
        if (!findButton(*f.form, 2)->isHidden() && f.frames.empty())
            ++builds;
        hook();
    };
    f.sweepWindow->startClicked();
    QCOMPARE(f.dialogs.questions(),
             QStringList{QStringLiteral(
                 "Из-за большого количества расчетных точек построение каждого\r"
                 "из кадров будет занимать много времени.\r\r"
                 "Желательно, чтобы шаг по оси времени был не менее 0,006 cек (0,01 периода)"
                 "\r\rУказать другой шаг?")});
    QCOMPARE(findEdit(*f.form, 16)->text(), yes ? QStringLiteral("0,01") : QStringLiteral("0,001"));
    QCOMPARE(builds > 0, yes);
    QCOMPARE(f.model().stepCount, stepCount);
    // A count of 1 gives two frames, the start and the end value. The rebuild must not add a frame
    // of its own.
    QCOMPARE(f.frames.size(), size_t(2));
}

void TestSweepWindow::testOscilloscopeRun()
{
    // One period at 0,008 periods a step: 125 steps a frame.
    SweepFixture f({QStringLiteral("14=1"), QStringLiteral("16=0,008")});
    // Both switches ticked in the settings window; the run clears depth ordering through it.
    findCheckBox(*f.owner.settingsWindow(), 4)->setChecked(true);
    findCheckBox(*f.owner.settingsWindow(), 1)->setChecked(true);
    f.setSweep({}, {"13=3"});
    // The answers are used up in the order the questions come: the left picture first, then the
    // angles. Both are Yes, so the dimetric picture must end up empty and alfa and beta at 0.
    f.dialogs.queueAnswer(true);  // no left picture
    f.dialogs.queueAnswer(true);  // angles to 0
    const double period = f.model().period;
    bool locked = true;
    f.betweenSteps = [&](int) {
        // During the run the view controls are disabled while oscLocksViewControls is false;
        // afterwards the controls are enabled and the flag is true. One pump that finds it
        // otherwise leaves locked false for good.
        locked = locked && !findScrollBar(*f.form, 1)->isEnabled() && !findEdit(*f.form, 17)->isEnabled()
                 && !f.model().oscLocksViewControls;
    };
    f.sweepWindow->startClicked();

    QCOMPARE(f.dialogs.questions(),
             (QStringList{SweepRun::kLeftPictureQuestion, SweepRun::kAnglesQuestion}));
    QVERIFY(f.dialogs.messages().isEmpty());
    QCOMPARE(f.frames.size(), size_t(4));
    for (size_t n = 0; n < f.frames.size(); ++n) {
        // Each frame moves the interval on by one whole period, so frame 2 covers periods 2 to 3.
        // The end is compared with a tolerance because its sums are rounded.
        QCOMPARE(f.frames[n].tmin / period, double(n));
        QVERIFY(std::abs(f.frames[n].tmax / period - double(n + 1)) < 1e-12);
    }
    QVERIFY(locked);
    QCOMPARE(f.model().tmin, 0.0);
    // After the slides up to frame 3 the interval must be back at 0 to one period, as the build
    // left it.
    QCOMPARE(f.model().tmax, period);
    QVERIFY(!f.owner.drawingMode().depthOrdered);
    QVERIFY(!findCheckBox(*f.owner.settingsWindow(), 1)->isChecked());
    QCOMPARE(f.model().alfa, 0.0);
    QCOMPARE(f.model().beta, 0.0);
    QVERIFY(!f.form->dimetricPicture()->shownImage());
    QVERIFY(findScrollBar(*f.form, 1)->isEnabled() && f.model().oscLocksViewControls);
}

void TestSweepWindow::testResizedDuringFrame_data()
{
    QTest::addColumn<bool>("oscilloscope");
    QTest::addColumn<int>("atPump");
    // Frame 1's pumps: after its values are shown, before the orthogonal picture, then (with the
    // oscilloscope) one after each frame of the trace.
    QTest::newRow("before the orthogonal picture") << false << 2;
    QTest::newRow("oscilloscope, before the orthogonal picture") << true << 2;
    QTest::newRow("oscilloscope, inside the trace") << true << 5;
}

// The main window resized while a frame is drawn: the frame is shown with both pictures at the
// new size, never one drawn at the old size. The redraw that a resize schedules leaves the
// pictures to the run's frames meanwhile.
void TestSweepWindow::testResizedDuringFrame()
{
    QFETCH(bool, oscilloscope);
    QFETCH(int, atPump);
    // One period at 0,008 periods a step keeps the oscilloscope's trace short.
    SweepFixture f({QStringLiteral("14=1"), QStringLiteral("16=0,008")});
    findCheckBox(*f.owner.settingsWindow(), 4)->setChecked(oscilloscope);
    f.setSweep({3}, {"5=10", "6=12", "13=3"});
    if (oscilloscope) {
        f.dialogs.queueAnswer(false);  // the left picture drawn as well
        f.dialogs.queueAnswer(false);  // the angles kept
    }
    MainWindow *form = f.form;
    const QSize before = form->orthogonalPicture()->size();
    int pumpsInFrame1 = 0;
    bool checked = false;
    f.betweenSteps = [&](int frame) {
        // The count goes up only while frame 1 is shown, because the left condition is tested
        // first. It equals atPump once, so the window is resized a single time.
        if (frame == 1 && ++pumpsInFrame1 == atPump) {
            form->resize(1400, 900);
            // Lets the events that follow from the resize be handled here, while frame 1 is still
            // being drawn.
            QCoreApplication::processEvents();
        } else if (frame == 2 && !checked) {
            // Set before the checks: a failing QCOMPARE returns from this lambda only and the run
            // goes on, so the flag keeps later pumps from repeating the failure. It also proves at
            // the end that frame 2 was reached.
            checked = true;
            // Frame 1 as it was shown, and frame 2 not yet drawn.
            for (ImageControl *picture : {form->dimetricPicture(), form->orthogonalPicture()})
                QCOMPARE(picture->shownImage()->size(), picture->pixelSize());
            // Called directly instead of waiting for the scheduled redraw. During a run it must
            // draw nothing and stay pending.
            form->redrawAfterResize();
            QVERIFY(form->resizeRedrawPending());
        }
    };
    f.sweepWindow->startClicked();
    QVERIFY(checked);
    // Without a real change of size the comparison in frame 2 would hold trivially.
    QVERIFY(form->orthogonalPicture()->size() != before);
    QCOMPARE(f.frames.size(), size_t(4));
    QVERIFY(f.dialogs.messages().isEmpty());
}

void TestSweepWindow::testPacing()
{
    SweepFixture f;
    // Frames cost nothing on this clock: each of the 100 gaps waits a whole 1/60 s.
    f.sweepWindow->startClicked();
    // 101 frames have 100 gaps; no wait follows the last frame.
    QCOMPARE(f.clock.waits.size(), size_t(100));
    QCOMPARE(f.clock.waits.front(), FramePacer::kFrameTime);
    // 100 waits of 16'666'666 ns are 1'666'666'600 ns, a little under 1667 ms, hence the bound of
    // 1666.
    QVERIFY(f.clock.t >= std::chrono::milliseconds(1666));

    // A frame that takes longer than 1/60 s gets no wait.
    SweepFixture g;
    findEdit(*g.sweepWindow, 13)->setText(QStringLiteral("5"));
    // The 10 ms are added at each pump, and a frame pumps at least twice: after its values are
    // shown and before the orthogonal picture. That makes 20 ms or more, above the 16,7 ms of a
    // frame. With a single pump 6,7 ms would be left to wait.
    g.betweenSteps = [&](int) { g.clock.t += std::chrono::milliseconds(10); };
    g.sweepWindow->startClicked();
    QVERIFY(g.clock.waits.empty());
}

QTEST_MAIN(TestSweepWindow)
#include "test_sweepwindow.moc"
#include "forms/controlsbyname.h"
