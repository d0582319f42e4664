// A mouse press held in a scroll bar's track while the step warning opens: the box ends the
// press, so the bar makes one step and asks once, whether the box is scripted or real.

#include "formfixture.h"

#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using namespace vortella;
using namespace vortella::testing;

namespace {

// Longer than the track's auto-repeat delay (500 ms) and several of its 50 ms repeats.
constexpr int kHoldMs = 900;

// 100 periods in steps of 0,01 periods: every scroll bar move warns.
void buildTenThousandSteps(MainWindow *form)
{
    setTexts(form, {QStringLiteral("14=100")});
    form->buildClicked();
}

// Presses the left button in the track of ScrollBar<bar>, through the window as the desktop
// delivers it, at a point far from the thumb.
void pressTrack(MainWindow *form, int bar, QPoint inBar)
{
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {},
                      findScrollBar(*form, bar)->mapTo(form, inBar));
}

void releaseTrack(MainWindow *form, int bar, QPoint inBar)
{
    QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {},
                        findScrollBar(*form, bar)->mapTo(form, inBar));
}

} // namespace

class TestPressEnding : public QObject
{
    Q_OBJECT

private slots:
    void testTrackPressWithScriptedAnswer_data();
    void testTrackPressWithScriptedAnswer();
    void testTrackPressWithRealBox();
};

void TestPressEnding::testTrackPressWithScriptedAnswer_data()
{
    QTest::addColumn<int>("bar");
    QTest::addColumn<QPoint>("inBar");
    QTest::addColumn<int>("value");

    // One page step (10) from 45, 315 and 100 towards the pointer.
    QTest::newRow("Alfa, right of the thumb") << 1 << QPoint(280, 8) << 55;
    QTest::newRow("Beta, above the thumb") << 3 << QPoint(8, 20) << 305;
    QTest::newRow("R, above the thumb") << 2 << QPoint(8, 20) << 90;
}

void TestPressEnding::testTrackPressWithScriptedAnswer()
{
    QFETCH(int, bar);
    QFETCH(QPoint, inBar);
    QFETCH(int, value);

    FormFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.form));
    buildTenThousandSteps(f.form);
    QVERIFY(f.dialogs.questions().isEmpty());

    pressTrack(f.form, bar, inBar);
    QTest::qWait(kHoldMs);
    QCOMPARE(f.dialogs.questions().size(), 1);
    QCOMPARE(findScrollBar(*f.form, bar)->value(), value);

    // The user lets go only now; the bar stays where the one step left it.
    releaseTrack(f.form, bar, inBar);
    QTest::qWait(100);
    QCOMPARE(f.dialogs.questions().size(), 1);
    QCOMPARE(findScrollBar(*f.form, bar)->value(), value);
    QVERIFY(f.dialogs.messages().isEmpty());
}

void TestPressEnding::testTrackPressWithRealBox()
{
    RealBoxFixture real;
    MainWindow *form = real.form;
    QVERIFY(QTest::qWaitForWindowExposed(form));
    buildTenThousandSteps(form);

    // Every box that opens is counted and answered "Нет"; the release of the first press
    // arrives while the first box is open, which takes it, as on the desktop.
    const QPoint inBar(280, 8);
    int shown = 0;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        if (++shown == 1)
            releaseTrack(form, 1, inBar);
        box->button(QMessageBox::No)->click();
    });
    answer.start();

    pressTrack(form, 1, inBar);
    QTest::qWait(kHoldMs);
    QCOMPARE(shown, 1);
    QCOMPARE(findScrollBar(*form, 1)->value(), 55);
    QCOMPARE(real.owner.model().alfa, 55 * (std::numbers::pi / 180));
}

QTEST_MAIN(TestPressEnding)
#include "test_pressending.moc"
#include "forms/controlsbyname.h"
