// The main window as start-up leaves it, its unit-linked fields and its switches.

#include "formfixture.h"

#include "hosts/widgets/imagecontrol.h"
#include "forms/radiogroup.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include <numbers>

using namespace vortella;
using namespace vortella::testing;

namespace {

// Checks the main window through its widgets: the state it has at start-up, the fields computed
// from other fields, the unit, curve and scale switches, selection on click and the stop button.
// Each test gets a fresh form, so none depends on what another typed or clicked. Input goes in as
// field texts or simulated clicks and keys, and the result is read back from the widgets, the
// model and the owner's curve switches. Numbered controls are looked up by number, and
// table-driven tests write a field and its text as "number=text" with a decimal comma.
constexpr double kPi = std::numbers::pi;
// What a field shows when its source text gives no usable number. An empty source is a different
// case and leaves the computed field empty.
const QString kError = QStringLiteral("ошибка");

} // namespace

// Qt Test runs the private slots in order of declaration. A slot whose name ends in _data fills
// the table for the slot without that ending, which then runs once per row.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Called before every test function and again before each row of a table, with cleanup() after
    // it, so rows cannot influence one another.
    void init();
    void cleanup();

    void testStartupState();
    void testCaptions_data();
    void testCaptions();
    void testPictures();
    void testDerivedFields_data();
    void testDerivedFields();
    void testUnitSwitches_data();
    void testUnitSwitches();
    void testOtherUnitFieldIsInertInput();
    void testCurveSwitches();
    void testScaleMode();
    void testClickSelectsAll_data();
    void testClickSelectsAll();
    void testStopButton();

private:
    // The sole owner of the form under test. Pointers and references taken from it in a test are
    // valid only until cleanup().
    std::unique_ptr<FormFixture> f;
};

void TestMainWindow::init()
{
    f = std::make_unique<FormFixture>();
}

void TestMainWindow::cleanup()
{
    f.reset();
}

void TestMainWindow::testStartupState()
{
    MainWindow *w = f->form;
    const ModelState &m = f->model();

    // The title and captions are compared literally, so any rewording in the form has to be
    // repeated here.
    QCOMPARE(w->windowTitle(),
             QStringLiteral("Vortella - Сложение гармонических колебаний в пространстве"));
    QCOMPARE(w->centralWidget()->size(), QSize(706, 535));
    // It opens at its smallest size, and grows.
    QCOMPARE(w->minimumSize(), w->size());
    // QWIDGETSIZE_MAX is Qt's value for a widget without an upper size limit.
    QCOMPARE(w->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(w->font().pointSize(), 8);
    QCOMPARE(f->owner.helpFile(), QStringLiteral("Vortella.chm"));
    QCOMPARE(f->owner.keyboard().active(), QStringLiteral("00000419"));
    QCOMPARE(m.russianLayout, QStringLiteral("00000419"));
    QCOMPARE(m.englishLayout, QStringLiteral("00000409"));

    // Computed fields carry nine decimals with trailing zeros dropped. Field 4 is 10,1 / (2*pi) =
    // 1,607464925, and field 13 is 50 periods of 2*pi / 10,1 = 0,622097555 s, which makes
    // 31,104877758.
    const QStringList texts = {"1=1",          "2=1",           "3=10,1",        "4=1,607464925",
                               "5=10",         "6=1,591549431", "7=0",           "8=0",
                               "9=0",          "10=0",          "11=0",          "12=0",
                               "13=31,104877758", "14=50",      "15=0,006220976", "16=0,01",
                               "17=45",        "18=45",         "19=1"};
    for (const QString &entry : texts) {
        const int n = entry.section(QLatin1Char('='), 0, 0).toInt();
        // Section 1 onwards is everything after the first equals sign, so an entry such as "4="
        // stands for an empty field.
        QCOMPARE(findEdit(*w, n)->text(), entry.section(QLatin1Char('='), 1));
    }
    QCOMPARE(m.period, 2 * kPi / 10.1);  // the shorter of the two periods

    // Which fields take input, in which colour; the labels of closed fields are closed too.
    for (int n : {1, 2, 3, 5, 7, 9, 12, 14, 16}) {
        QVERIFY2(findEdit(*w, n)->isEnabled(), qPrintable(QString::number(n)));
        QCOMPARE(findEdit(*w, n)->palette().color(QPalette::Base), MainWindow::windowColor());
    }
    // Closed at the start are the partners in the other unit (4 and 6, 8 and 10, 11, 13 and 15)
    // and the three view fields 17 to 19.
    for (int n : {4, 6, 8, 10, 11, 13, 15, 17, 18, 19}) {
        QVERIFY2(!findEdit(*w, n)->isEnabled(), qPrintable(QString::number(n)));
        QCOMPARE(findEdit(*w, n)->palette().color(QPalette::Disabled, QPalette::Base),
                 w->scrollBarColor());
    }
    // If both colours were equal, the colour checks above could not tell an open field from a
    // closed one.
    QVERIFY(w->scrollBarColor() != MainWindow::windowColor());
    for (int n : {6, 12, 8, 17, 21, 23, 19, 25, 15, 28, 31, 30, 32, 29})
        QVERIFY2(!findLabel(*w, n)->isEnabled(), qPrintable(QString::number(n)));
    for (int n : {3, 4, 5, 10, 7, 16, 9, 18, 20, 22, 11, 14, 13, 24, 26, 27, 33, 34})
        QVERIFY2(findLabel(*w, n)->isEnabled(), qPrintable(QString::number(n)));

    // The view controls wait for the first build.
    const struct { int n; int max; int position; } bars[] = {{1, 360, 45}, {3, 360, 315}, {2, 200, 100}};
    // Bar 3 stands at 315 while field 18 shows 45, which is 360 - 315. Bar 2 stands at 100 while
    // field 19 shows 1, so its positions are hundredths.
    for (const auto &b : bars) {
        QScrollBar *s = findScrollBar(*w, b.n);
        QVERIFY(!s->isEnabled());
        QCOMPARE(s->minimum(), 0);
        QCOMPARE(s->maximum(), b.max);
        QCOMPARE(s->value(), b.position);
    }
    QCOMPARE(findScrollBar(*w, 1)->orientation(), Qt::Horizontal);
    QCOMPARE(findScrollBar(*w, 1)->pageStep(), 10);
    QCOMPARE(findScrollBar(*w, 3)->orientation(), Qt::Vertical);
    QCOMPARE(findScrollBar(*w, 2)->orientation(), Qt::Vertical);
    QVERIFY(!m.alfaSet && !m.betaSet && !m.rSet);

    QVERIFY(findCheckBox(*w, 1)->isChecked());
    QVERIFY(!findCheckBox(*w, 2)->isChecked());
    QVERIFY(findCheckBox(*w, 3)->isChecked());
    for (int n : {4, 5, 6})
        QVERIFY(findCheckBox(*w, n)->isChecked());
    // The switches must agree with the three boxes checked just above, since later clicks only
    // toggle them.
    QVERIFY(f->owner.curves().showA1 && f->owner.curves().showA2 && f->owner.curves().showA3);
    QCOMPARE(w->scaleGroup()->itemIndex(), 0);

    QVERIFY(f->idleButtons());
    // Both buttons occupy the same rectangle, so the two have to be moved or resized together.
    QCOMPARE(findButton(*w, 1)->geometry(), findButton(*w, 2)->geometry());
    QCOMPARE(findButton(*w, 1)->size(), QSize(165, 33));
}

void TestMainWindow::testCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    // Names are plain ASCII, but the captions are UTF-8 and have to be decoded as such, or the
    // Cyrillic text would be garbled.
    const std::pair<const char *, const char *> rows[] = {
        {"GroupBox1", "Суммируемые колебания"}, {"GroupBox2", "Исходные данные:"},
        {"GroupBox3", "Амплитуда:"}, {"GroupBox4", "Частота:"},
        {"GroupBox5", "Начальная фаза:"}, {"GroupBox6", "Время:"},
        {"GroupBox7", "Параметры вывода:"}, {"GroupBox8", "Показать:"},
        {"RadioGroup1", "Масштаб"},
        {"Label1", "a1(t) = A1*sin(w1*t+fi1)"}, {"Label2", "a2(t) = A2*sin(w2*t+fi2)"},
        {"Label3", "A1 ="}, {"Label4", "A2 ="},
        {"Label5", "w1 ="}, {"Label10", "2*pi/сек"}, {"Label6", "f1  ="}, {"Label12", "Гц"},
        {"Label7", "w2 ="}, {"Label16", "2*pi/сек"}, {"Label8", "f2  ="}, {"Label17", "Гц"},
        {"Label9", "fi1 ="}, {"Label20", "град."}, {"Label21", "рад."},
        {"Label18", "fi2 ="}, {"Label22", "град."}, {"Label23", "рад."},
        {"Label11", "t нач.="}, {"Label24", "пер."}, {"Label19", "сек"},
        {"Label14", "t кон.="}, {"Label26", "пер."}, {"Label25", "сек"},
        {"Label13", "шаг ="}, {"Label27", "пер."}, {"Label15", "сек"},
        {"Label34", "Диметрическая проекция"}, {"Label33", "Ортогональная проекция"},
        {"Label28", "Alfa = "}, {"Label31", "град."}, {"Label30", "Beta ="},
        {"Label32", "град."}, {"Label29", "R ="},
        {"CheckBox1", "круговая"}, {"CheckBox2", "в радианах"}, {"CheckBox3", "в периодах"},
        {"CheckBox4", "a1(t)"}, {"CheckBox5", "a2(t)"}, {"CheckBox6", "a1(t) + a2(t)"},
        {"Button1", "Построить изображение"}, {"Button2", "Стоп"},
        {"N1", "Настройки"}, {"About1", "Анимация"}, {"N2", "Справка"}, {"About2", "About"},
    };
    for (const auto &[name, caption] : rows)
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption);
}

void TestMainWindow::testCaptions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);

    // The types are tried in turn because each keeps its caption under a different accessor. Check
    // boxes and push buttons are both found as QAbstractButton, the radio group as QGroupBox and
    // the menu entries as QAction.
    QString shown;
    if (auto *l = f->form->findChild<QLabel *>(name))
        shown = l->text();
    else if (auto *b = f->form->findChild<QAbstractButton *>(name))
        shown = b->text();
    else if (auto *g = f->form->findChild<QGroupBox *>(name))
        shown = g->title();
    else if (auto *a = f->form->findChild<QAction *>(name))
        shown = a->text();
    else
        QFAIL("no control of that name");
    QCOMPARE(shown, caption);
}

void TestMainWindow::testPictures()
{
    auto *image1 = f->form->findChild<ImageControl *>(QStringLiteral("Image1"));
    auto *image2 = f->form->findChild<ImageControl *>(QStringLiteral("Image2"));
    // QVERIFY returns from the test on failure, so the pointers are not used below when a picture
    // is absent.
    QVERIFY(image1 && image2);
    QCOMPARE(image1->clientSize(), QSize(321, 202));
    QCOMPARE(image2->clientSize(), QSize(297, 139));
    for (const char *name : {"Panel1", "Panel2"}) {
        auto *panel = f->form->findChild<QFrame *>(QString::fromLatin1(name));
        QVERIFY(panel);
        QCOMPARE(panel->frameShadow(), QFrame::Sunken);
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(Qt::white));
    }
    QCOMPARE(image1->parentWidget()->objectName(), QStringLiteral("Panel1"));
    QCOMPARE(image2->parentWidget()->objectName(), QStringLiteral("Panel2"));
}

// Each row lists what is typed and only those fields whose result matters to it; fields left out
// are not checked.
void TestMainWindow::testDerivedFields_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown");

    // Without a valid w1 there is no period, so the three fields in seconds go empty, while the
    // direct partner shows the error.
    QTest::newRow("letters in w1: error, seconds emptied")
        << QStringList{"3=abc"} << QStringList{"4=" + kError, "11=", "13=", "15="};
    QTest::newRow("empty w1 empties its partner and the seconds")
        << QStringList{"3="} << QStringList{"4=", "11=", "13=", "15="};
    // Zero is a valid number, so field 4 shows 0 / (2*pi) = 0, but a period of 2*pi / 0 does not
    // exist and the seconds go empty.
    QTest::newRow("w1 of 0 shows 0, the period cannot follow")
        << QStringList{"3=0"} << QStringList{"4=0", "6=1,591549431", "11=", "13=", "15="};
    QTest::newRow("a blank counts: these fields read untrimmed")
        << QStringList{"3= 10"} << QStringList{"4=" + kError, "13="};
    // The limit itself is still accepted: -1000000000 / (2*pi) = -159154943,091895. The next row
    // goes one beyond it and gets the error.
    QTest::newRow("w1 at the source limit")
        << QStringList{"3=-1000000000"} << QStringList{"4=-159154943,091895"};
    QTest::newRow("w1 beyond the source limit")
        << QStringList{"3=1000000001"} << QStringList{"4=" + kError};
    // The sign stays in the frequency but not in the period: 50 * 2*pi / 10 = 31,415926536.
    QTest::newRow("equal periods: -10 and 10")
        << QStringList{"3=-10"} << QStringList{"4=-1,591549431", "13=31,415926536"};
    // The larger w gives the shorter period, 2*pi / 20 = 0,314159265 s. Fifty of them make
    // 15,707963268 and a step of 0,01 makes 0,003141593.
    QTest::newRow("the shorter period: w2 20")
        << QStringList{"5=20"}
        << QStringList{"6=3,183098862", "4=1,607464925", "13=15,707963268", "15=0,003141593"};
    QTest::newRow("letters in w2 reach the partner of w2 from the w1 handler")
        << QStringList{"5=x", "3=9"} << QStringList{"6=" + kError, "4=1,432394488", "13="};
    QTest::newRow("empty w2, then w1 changes")
        << QStringList{"5=", "3=9"} << QStringList{"6=", "11=", "13=", "15="};
    QTest::newRow("degrees to radians")
        << QStringList{"7=180", "9=-45"} << QStringList{"8=3,141592654", "10=-0,785398163"};
    QTest::newRow("degrees at the limit") << QStringList{"7=1000000000"}
                                          << QStringList{"8=17453292,5199433"};
    QTest::newRow("degrees beyond the limit, letters, empty")
        << QStringList{"7=-1000000001", "9=abc"} << QStringList{"8=" + kError, "10=" + kError};
    QTest::newRow("empty degrees") << QStringList{"9="} << QStringList{"10="};
    QTest::newRow("periods to seconds") << QStringList{"12=1"} << QStringList{"11=0,622097555"};
    // Unlike w and the phases, which accept a minus sign, a negative number of periods is an
    // error.
    QTest::newRow("negative periods") << QStringList{"14=-1"} << QStringList{"13=" + kError};
    QTest::newRow("empty periods, letters in the step")
        << QStringList{"14=", "16=x"} << QStringList{"13=", "15=" + kError};
    QTest::newRow("beyond 1e9 periods") << QStringList{"12=1000000001"}
                                        << QStringList{"11=" + kError};
    // Every input is within its own limit, but the result is not: a period is 2*pi / 0,0001 =
    // 62831,85 s, so 1e9 periods are about 6,28e13 s. Scaled by 1e9 for nine decimals that is
    // 6,28e22, above the 64-bit maximum of about 9,22e18.
    QTest::newRow("nine decimals beyond a 64-bit integer")
        << QStringList{"3=0,0001", "5=0,0001", "14=1000000000"} << QStringList{"13=" + kError};
}

void TestMainWindow::testDerivedFields()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);

    f->setTexts(typed);
    for (const QString &entry : shown) {
        const int n = entry.section(QLatin1Char('='), 0, 0).toInt();
        QCOMPARE(findEdit(*f->form, n)->text(), entry.section(QLatin1Char('='), 1));
    }
    // Display only: nothing is refused, nothing reaches the model's parameters.
    QCOMPARE(f->dialogs.messages(), QStringList{});
    // QCOMPARE's tolerance for doubles is relative, so against 0.0 nothing but an exact zero
    // passes.
    QCOMPARE(f->model().w1, 0.0);
}

// "Open" and "closed" describe the state after one click. Boxes 1 and 3 start checked and box 2
// unchecked, so that click clears the first two and checks the last.
void TestMainWindow::testUnitSwitches_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QList<int>>("openFields");
    QTest::addColumn<QList<int>>("openLabels");
    QTest::addColumn<QList<int>>("closedFields");
    QTest::addColumn<QList<int>>("closedLabels");

    QTest::newRow("hertz") << 1 << QList<int>{4, 6} << QList<int>{6, 12, 8, 17}
                           << QList<int>{3, 5} << QList<int>{5, 10, 7, 16};
    QTest::newRow("radians") << 2 << QList<int>{8, 10} << QList<int>{21, 23}
                             << QList<int>{7, 9} << QList<int>{20, 22};
    QTest::newRow("seconds") << 3 << QList<int>{11, 13, 15} << QList<int>{19, 25, 15}
                             << QList<int>{12, 14, 16} << QList<int>{24, 26, 27};
}

void TestMainWindow::testUnitSwitches()
{
    QFETCH(int, box);
    QFETCH(QList<int>, openFields);
    QFETCH(QList<int>, openLabels);
    QFETCH(QList<int>, closedFields);
    QFETCH(QList<int>, closedLabels);

    MainWindow *w = f->form;
    QStringList before;
    for (int n = 1; n <= 19; ++n)
        before << findEdit(*w, n)->text();

    // A failed QCOMPARE in here returns from the lambda only: the test is marked as failed, but
    // the caller carries on with its next line.
    auto check = [&](const QList<int> &fields, const QList<int> &labels, bool open) {
        for (int n : fields) {
            QCOMPARE(findEdit(*w, n)->isEnabled(), open);
            // A widget's palette() picks the colour group that fits its state, so a closed field
            // is read with its disabled colour without naming the group.
            QCOMPARE(findEdit(*w, n)->palette().color(QPalette::Base),
                     open ? MainWindow::windowColor() : w->scrollBarColor());
        }
        for (int n : labels)
            QCOMPARE(findLabel(*w, n)->isEnabled(), open);
    };
    QTest::mouseClick(findCheckBox(*w, box), Qt::LeftButton);
    check(openFields, openLabels, true);
    check(closedFields, closedLabels, false);
    // The names of quantities that keep their name stay enabled.
    for (int n : {9, 18, 11, 14, 13})
        QVERIFY(findLabel(*w, n)->isEnabled());

    // The second click must restore exactly the start state, so the same lists are checked with
    // the roles swapped.
    QTest::mouseClick(findCheckBox(*w, box), Qt::LeftButton);
    check(openFields, openLabels, false);
    check(closedFields, closedLabels, true);

    // Switching converts nothing.
    QStringList after;
    for (int n = 1; n <= 19; ++n)
        after << findEdit(*w, n)->text();
    QCOMPARE(after, before);
}

void TestMainWindow::testOtherUnitFieldIsInertInput()
{
    MainWindow *w = f->form;
    // Clearing box 1 opens field 4, which is closed at start-up and would not accept keys.
    QTest::mouseClick(findCheckBox(*w, 1), Qt::LeftButton);
    QCOMPARE(findEdit(*w, 4)->text(), QStringLiteral("1,607464925"));
    QStringList before;
    for (int n = 1; n <= 19; ++n)
        before << findEdit(*w, n)->text();
    const double period = f->model().period;

    findEdit(*w, 4)->setFocus();
    // With the whole text selected, the typed digit replaces it instead of being inserted into it.
    findEdit(*w, 4)->selectAll();
    QTest::keyClicks(findEdit(*w, 4), QStringLiteral("5"));

    QCOMPARE(findEdit(*w, 4)->text(), QStringLiteral("5"));
    // The list starts with field 1, so index 3 is field 4, the only one allowed to differ.
    before[3] = QStringLiteral("5");
    QStringList after;
    for (int n = 1; n <= 19; ++n)
        after << findEdit(*w, n)->text();
    QCOMPARE(after, before);
    QCOMPARE(f->model().period, period);
}

void TestMainWindow::testCurveSwitches()
{
    // Held as a reference because it is read again after each click; a copy would keep the start
    // values.
    const CurveSwitches &c = f->owner.curves();
    QTest::mouseClick(findCheckBox(*f->form, 4), Qt::LeftButton);
    QCOMPARE(std::tuple(c.showA1, c.showA2, c.showA3), std::tuple(false, true, true));
    QTest::mouseClick(findCheckBox(*f->form, 5), Qt::LeftButton);
    QTest::mouseClick(findCheckBox(*f->form, 6), Qt::LeftButton);
    QCOMPARE(std::tuple(c.showA1, c.showA2, c.showA3), std::tuple(false, false, false));
    // Turning one curve back on while the other two are off shows that each box changes its own
    // flag alone.
    QTest::mouseClick(findCheckBox(*f->form, 4), Qt::LeftButton);
    QCOMPARE(std::tuple(c.showA1, c.showA2, c.showA3), std::tuple(true, false, false));
}

void TestMainWindow::testScaleMode()
{
    MainWindow *w = f->form;
    auto scaleControls = [w](bool open) {
        QCOMPARE(findScrollBar(*w, 2)->isEnabled(), open);
        QCOMPARE(findLabel(*w, 29)->isEnabled(), open);
        QCOMPARE(findEdit(*w, 19)->isEnabled(), open);
        QCOMPARE(findEdit(*w, 19)->palette().color(QPalette::Base),
                 open ? MainWindow::windowColor() : w->scrollBarColor());
    };
    // "Фиксированный" opens the scale controls even before the first build.
    QTest::mouseClick(w->scaleGroup()->item(1), Qt::LeftButton);
    QCOMPARE(w->scaleGroup()->itemIndex(), 1);
    scaleControls(false);
    QTest::mouseClick(w->scaleGroup()->item(0), Qt::LeftButton);
    QCOMPARE(w->scaleGroup()->itemIndex(), 0);
    scaleControls(true);
    QCOMPARE(w->scaleGroup()->item(1)->text(), QStringLiteral("Переменный"));
    QCOMPARE(w->scaleGroup()->item(0)->text(), QStringLiteral("Фиксированный"));
    // The angle controls are not the radio group's business.
    QVERIFY(!findScrollBar(*w, 1)->isEnabled());
    QVERIFY(!findEdit(*w, 18)->isEnabled());
}

void TestMainWindow::testClickSelectsAll_data()
{
    // Fields with selects set to false must keep an empty selection after the click.
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("selects");
    QTest::addColumn<QString>("text");  // one the field keeps as typed
    for (int n : {1, 2, 3, 5, 7, 9, 12, 14, 16})
        QTest::addRow("Edit%d", n) << n << true << QStringLiteral("12,5");
    // The view fields rewrite their text from the scroll bar's position.
    QTest::addRow("Edit17") << 17 << true << QStringLiteral("125");
    QTest::addRow("Edit18") << 18 << true << QStringLiteral("125");
    // The scale bar ends at 200 hundredths, so 1,25 is position 125 and comes back unchanged; 12,5
    // would be out of its range.
    QTest::addRow("Edit19") << 19 << true << QStringLiteral("1,25");
    // The fields of the other unit have no such handler.
    for (int n : {4, 13})
        QTest::addRow("Edit%d", n) << n << false << QStringLiteral("12,5");
}

void TestMainWindow::testClickSelectsAll()
{
    QFETCH(int, field);
    QFETCH(bool, selects);
    QFETCH(QString, text);

    QLineEdit *e = findEdit(*f->form, field);
    // A disabled widget ignores mouse clicks, so without this the closed fields could never show a
    // selection.
    f->form->setFieldOpen(e, true);  // the view fields and partners are closed at start-up
    e->setText(text);
    // Clears any selection left from before, so that what is compared below can come only from the
    // click.
    e->deselect();
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(4, e->height() / 2));
    QCOMPARE(e->selectedText(), selects ? text : QString());
}

void TestMainWindow::testStopButton()
{
    f->form->stopClicked();
    QVERIFY(f->model().stopRequested);

    // A click on "Стоп" while the build lets messages run reaches its handler.
    f->pump.hook = [this] {
        f->pump.hook = nullptr;
        QTest::mouseClick(findButton(*f->form, 2), Qt::LeftButton);
    };
    QTest::mouseClick(findButton(*f->form, 1), Qt::LeftButton);
    QVERIFY(f->model().stopRequested);
    // A stop request does not discard the build: the data are still marked ready and the buttons
    // return to their idle state.
    QVERIFY(f->model().dataReady);
    QVERIFY(f->idleButtons());
}

// Supplies main() with a QApplication, which widgets need. As the Q_OBJECT class is defined in a
// .cpp file, its moc output has to be included after it.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
#include "forms/controlsbyname.h"
