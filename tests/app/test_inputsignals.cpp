// «Сигналы с входа» in the real program: its menu item and shortcut, the window made only when
// first opened, and «Перенести в модель», which types the fitted values into the main window in
// its units (A normalised, fi1 = 0) and builds the figure they give, the same pictures as the
// values typed by hand.

#include "app/appowner.h"
#include "measure/core/readouts.h"
#include "measure/inputsignalswindow.h"
#include "measure/scriptedsignalinput.h"
#include "model/modelstate.h"
#include "shell/formfixture.h"
#include "shell/mainwindow.h"
#include "hosts/widgets/imagecontrol.h"

#include <QAction>
#include <QCheckBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <numbers>

using namespace vortella;
using namespace vortella::testing;

class TestInputSignals : public QObject
{
    Q_OBJECT

private slots:
    void useAsModel_data()
    {
        QTest::addColumn<int>("units");
        QTest::newRow("rad/s, degrees") << int(Circular);
        QTest::newRow("Hz, radians") << int(Hertz | Radians);
    }

    void useAsModel()
    {
        QFETCH(int, units);
        FormFixture f;
        f.setUnits(units);
        auto owned = std::make_unique<ScriptedSignalInput>();
        ScriptedSignalInput &input = *owned;
        f.owner.setSignalInput(std::move(owned));
        QAction *item = f.form->findChild<QAction *>(QStringLiteral("InputSignalsItem"));
        QVERIFY(item);
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
        QVERIFY(!f.owner.inputSignalsWindow());
        item->trigger();
        InputSignalsWindow *w = f.owner.inputSignalsWindow();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Vortella - Сигналы с входа"));

        // 200 Hz and 300 Hz, a2 at half the amplitude and a quarter cycle of a1's ahead of
        // where a1 rises through zero.
        const double pi = std::numbers::pi;
        w->startButton()->click();
        input.deliver(2.0, 0.8, 200, 0.5, 0.4, 300, 0.5 * 1.5 + pi / 2);
        w->analyse();
        QVERIFY(w->useButton()->isEnabled());
        w->useButton()->click();

        const std::optional<measure::Readouts> built = measure::readoutsOfBuild(f.model());
        QVERIFY(built);
        const Oscillations &o = built->input;
        QCOMPARE(built->perpendicular.ratio, (measure::Ratio{2, 3}));
        QVERIFY(std::fabs(o.A1 - 1) < 1e-5);
        QVERIFY2(std::fabs(o.A2 - 0.5) < 1e-4, qPrintable(QString::number(o.A2)));
        QVERIFY(std::fabs(o.w1 / (2 * pi * 200) - 1) < 1e-6);
        QVERIFY(std::fabs(o.w2 / (2 * pi * 300) - 1) < 1e-6);
        QCOMPARE(o.fi1, 0.0);
        QVERIFY2(std::fabs(o.fi2 - pi / 2) < 1e-4, qPrintable(QString::number(o.fi2)));

        // The same pictures as the values typed by hand into a fresh window and built.
        FormFixture typed;
        typed.setUnits(units);
        for (QLineEdit *edit : f.form->findChildren<QLineEdit *>()) {
            QLineEdit *twin = typed.form->findChild<QLineEdit *>(edit->objectName());
            if (!edit->objectName().isEmpty() && twin && twin->isEnabled())
                twin->setText(edit->text());
        }
        typed.form->buildClicked();
        for (auto picture : {&MainWindow::dimetricPicture, &MainWindow::orthogonalPicture}) {
            const auto shown = (f.form->*picture)()->shownImage();
            const auto fresh = (typed.form->*picture)()->shownImage();
            QVERIFY(shown && fresh);
            QCOMPARE(*shown, *fresh);
        }
    }
};

QTEST_MAIN(TestInputSignals)
#include "test_inputsignals.moc"
