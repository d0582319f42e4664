// The oscilloscope emulation locks the main window's view controls while it runs and opens
// them again when it ends, the scale controls as the scale switch wants them.

#include "formfixture.h"

#include "render/drawingmode.h"
#include "forms/radiogroup.h"

#include <QLabel>
#include <QScrollBar>
#include <QtTest>

using namespace vortella;
using namespace vortella::testing;

class TestOscilloscopeLock : public QObject
{
    Q_OBJECT

private slots:
    void testViewControlsLockedWhileRunning_data();
    void testViewControlsLockedWhileRunning();
};

namespace {

// ScrollBar1..3 and Edit17..19, in that order.
QList<bool> viewControlsEnabled(const MainWindow *form)
{
    return {findScrollBar(*form, 1)->isEnabled(), findScrollBar(*form, 2)->isEnabled(),
            findScrollBar(*form, 3)->isEnabled(), findEdit(*form, 17)->isEnabled(),
            findEdit(*form, 18)->isEnabled(),     findEdit(*form, 19)->isEnabled()};
}

} // namespace

void TestOscilloscopeLock::testViewControlsLockedWhileRunning_data()
{
    QTest::addColumn<int>("scaleMode");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<QList<bool>>("after");
    const QList<bool> all(6, true);
    QTest::newRow("fixed scale") << 0 << false << all;
    QTest::newRow("fixed scale, stopped") << 0 << true << all;
    QTest::newRow("variable scale: scale controls stay closed")
        << 1 << false << QList<bool>{true, false, true, true, true, false};
}

void TestOscilloscopeLock::testViewControlsLockedWhileRunning()
{
    QFETCH(int, scaleMode);
    QFETCH(bool, stop);
    QFETCH(QList<bool>, after);
    FormFixture f;
    MainWindow *form = f.form;
    form->scaleGroup()->setItemIndex(scaleMode);
    form->scaleModeClicked();
    f.owner.drawingMode().oscilloscope = true;
    // One period at a step of 0,008 periods: 125 steps, a trail of 94 segments, 32 frames.
    f.setTexts({QStringLiteral("14=1"), QStringLiteral("16=0,008")});
    f.dialogs.queueAnswer(false);  // keep the angles

    // The controls at every pump while the orthogonal picture is drawn: the build's pump that
    // shows the caption, then those of the emulation.
    QList<QList<bool>> duringPumps;
    f.pump.hook = [&] {
        if (findLabel(*form, 33)->text() != QStringLiteral("Подождите, пожалуйста!"))
            return;
        duringPumps << viewControlsEnabled(form);
        if (stop && duringPumps.size() == 3)
            form->stopClicked();  // after frame 0
    };
    form->buildClicked();
    f.pump.hook = nullptr;

    QCOMPARE(f.model().stepCount, 125);
    QCOMPARE(f.model().trailLength, 93.0);
    // 32 frames, one more pump before the first.
    QCOMPARE(duringPumps.size(), stop ? 3 : 1 + 33);
    QCOMPARE(duringPumps[0], after);
    for (qsizetype i = 1; i < duringPumps.size(); ++i)
        QCOMPARE(duringPumps[i], QList<bool>(6, false));

    QCOMPARE(viewControlsEnabled(form), after);
    QCOMPARE(findLabel(*form, 29)->isEnabled(), scaleMode == 0);
    for (int n : {17, 18, 19})
        QCOMPARE(findEdit(*form, n)->palette().color(QPalette::Base),
                 findEdit(*form, n)->isEnabled() ? MainWindow::windowColor() : form->scrollBarColor());
}

QTEST_MAIN(TestOscilloscopeLock)
#include "test_oscilloscopelock.moc"
#include "forms/controlsbyname.h"
