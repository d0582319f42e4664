// What a user can do between the frames of a run (and inside the oscilloscope's drawing,
// which lets messages run too) must keep the run memory-safe: these run under AddressSanitizer
// and end with the run idle and the model fit for a redraw.

#include "sweepfixture.h"

#include "hosts/widgets/imagecontrol.h"
#include "render/drawingmode.h"
#include "settings/settingswindow.h"
#include "forms/radiogroup.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QtTest>

#include <cmath>
#include <set>

using namespace vortella;
using namespace vortella::testing;

class TestSweepReentry : public QObject
{
    Q_OBJECT

private slots:
    void testActionBetweenFrames_data();
    void testActionBetweenFrames();
    void testStartDuringPointCountRebuild();
};

void TestSweepReentry::testActionBetweenFrames_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("oscilloscope");
    const char *const actions[] = {
        "build with a finer step",  // the arrays grow under the run
        "build with a coarser step",
        "refused build",
        "scroll bars",
        "angle and scale fields",
        "depth-ordered drawing on",
        "curve switches off",
        "oscilloscope switched",
        "close the animation window",
        "close the main window",
    };
    for (const char *a : actions) {
        QTest::newRow(QByteArray(a).append(", plain").constData()) << QString::fromLatin1(a) << false;
        QTest::newRow(QByteArray(a).append(", oscilloscope").constData())
            << QString::fromLatin1(a) << true;
    }
}

void TestSweepReentry::testActionBetweenFrames()
{
    QFETCH(QString, action);
    QFETCH(bool, oscilloscope);
    // Two periods at 0,008 periods a step keep the oscilloscope's drawing short.
    SweepFixture f({QStringLiteral("14=2"), QStringLiteral("16=0,008")});
    // The switches as the user sets them: through the settings window's check boxes.
    SettingsWindow *settings = f.owner.settingsWindow();
    findCheckBox(*settings, 4)->setChecked(oscilloscope);
    f.setSweep({3, 4}, {"7=10", "8=9", "13=4"});
    const ModelState before = f.model();

    // Once in frames 1 and 2, at the first pump there, whichever drawing is under way.
    std::set<int> acted;
    bool busy = false;
    f.betweenSteps = [&](int frame) {
        if (busy || (frame != 1 && frame != 2) || !acted.insert(frame).second)
            return;
        busy = true;
        MainWindow *form = f.form;
        if (action.startsWith("build")) {
            findEdit(*form, 16)->setText(action.contains("finer") ? QStringLiteral("0,004")
                                                               : QStringLiteral("0,05"));
            form->buildClicked();
        } else if (action == "refused build") {
            findEdit(*form, 16)->setText(QStringLiteral("x"));
            form->buildClicked();
            findEdit(*form, 16)->setText(QStringLiteral("0,008"));
        } else if (action == "scroll bars") {
            findScrollBar(*form, 1)->setValue(frame * 20);
            findScrollBar(*form, 3)->setValue(300);
            findScrollBar(*form, 2)->setValue(150);
        } else if (action == "angle and scale fields") {
            findEdit(*form, 18)->setText(QStringLiteral("10"));
            findEdit(*form, 19)->setText(QStringLiteral("2"));
        } else if (action == "depth-ordered drawing on") {
            findCheckBox(*settings, 1)->setChecked(true);
            findCheckBox(*settings, 5)->setChecked(true);
        } else if (action == "curve switches off") {
            findCheckBox(*form, 4)->setChecked(false);
            findCheckBox(*form, 6)->setChecked(false);
        } else if (action == "oscilloscope switched") {
            findCheckBox(*settings, 4)->setChecked(!findCheckBox(*settings, 4)->isChecked());
        } else if (action == "close the animation window") {
            f.sweepWindow->close();
        } else {
            form->close();
        }
        busy = false;
    };
    f.sweepWindow->startClicked();

    QVERIFY(f.idle());
    QVERIFY(!f.sweepWindow->running());
    QVERIFY(f.model().stopRequested && f.model().oscLocksViewControls);
    // What the run saved is back; the frequencies it swept at their start values.
    QCOMPARE(f.model().w1, 10.0);
    QCOMPARE(f.model().w2, 10.0);
    QCOMPARE(f.model().tmin, before.tmin);
    QCOMPARE(f.model().tmax, before.tmax);
    QVERIFY(std::isfinite(f.model().step) && f.model().step > 0);
    QVERIFY(!f.frames.empty());
    // The model draws again after the run.
    findEdit(*f.form, 16)->setText(QStringLiteral("0,008"));
    findCheckBox(*settings, 4)->setChecked(false);
    f.dialogs.setDefaultAnswer(false);
    f.form->buildClicked();
    QVERIFY(f.form->orthogonalPicture()->shownImage());
}

void TestSweepReentry::testStartDuringPointCountRebuild()
{
    // "Старт" is still shown while the rebuild the point-count question asked for runs; a
    // click on it then starts no second run inside the first.
    SweepFixture f({QStringLiteral("16=0,001")});
    findEdit(*f.sweepWindow, 13)->setText(QStringLiteral("2"));
    f.dialogs.queueAnswer(true);
    int nestedStarts = 0;
    const auto hook = f.pump.hook;
    f.pump.hook = [&] {
        if (!findButton(*f.form, 2)->isHidden() && nestedStarts == 0) {
            ++nestedStarts;
            f.sweepWindow->startClicked();
        }
        hook();
    };
    f.sweepWindow->startClicked();
    QCOMPARE(nestedStarts, 1);
    QCOMPARE(f.frames.size(), size_t(3));
    QCOMPARE(f.dialogs.questions().size(), 1);
    QVERIFY(f.idle());
}

QTEST_MAIN(TestSweepReentry)
#include "test_sweepreentry.moc"
#include "forms/controlsbyname.h"
