// The windows in English, through their controls: captions, numbers with the decimal point,
// and the messages and questions with their exact texts.

#include "animation/sweepfixture.h"
#include "platform/core/language.h"
#include "platform/core/scripteddesktop.h"
#include "platform/widgets/applicationsetup.h"
#include "settings/settingswindow.h"
#include "shell/core/viewfields.h"
#include "sound/soundwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace vortella;
using namespace vortella::testing;

class TestEnglish : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void testMainWindow();
    void testValidation_data();
    void testValidation();
    void testStepQuestion();
    void testSettingsCloseChecks_data();
    void testSettingsCloseChecks();
    void testAnimationRefusals_data();
    void testAnimationRefusals();
    void testAnimationValues();
    void testSound();
    void testHelp_data();
    void testHelp();
    void testRealBoxes();
};

void TestEnglish::initTestCase()
{
    // Before the windows are built, as the program sets it at start-up.
    setProgramLanguage(Language::English);
}

void TestEnglish::testMainWindow()
{
    FormFixture f;
    MainWindow *w = f.form;
    QCOMPARE(w->windowTitle(),
             QStringLiteral("Vortella - Addition of harmonic oscillations in space"));
    QCOMPARE(findButton(*w, 1)->text(), QStringLiteral("Build picture"));
    QCOMPARE(findButton(*w, 2)->text(), QStringLiteral("Stop"));
    QCOMPARE(findLabel(*w, 34)->text(), QStringLiteral("Dimetric projection"));
    QCOMPARE(findLabel(*w, 33)->text(), QStringLiteral("Orthogonal projection"));
    QCOMPARE(findGroupBox(*w, 2)->title(), QStringLiteral("Input data:"));
    QStringList menu;
    for (const QAction *a : w->menuBar()->actions())
        menu << a->text();
    QCOMPARE(menu, (QStringList{"Settings", "Animation", "Help", "About", "Sound"}));
    // Start-up numbers and the derived fields with the point.
    QCOMPARE(findEdit(*w, 3)->text(), QStringLiteral("10.1"));
    QCOMPARE(findEdit(*w, 16)->text(), QStringLiteral("0.01"));
    QCOMPARE(findEdit(*w, 4)->text(), QStringLiteral("1.607464925"));
    // A comma is no number here: the derived field says so.
    findEdit(*w, 3)->setText(QStringLiteral("10,1"));
    QCOMPARE(findEdit(*w, 4)->text(), QStringLiteral("error"));
}

void TestEnglish::testValidation_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");

    QTest::newRow("point taken") << 0 << QStringList{"1=0.5", "16=0.02"} << QString();
    QTest::newRow("comma refused")
        << 0 << QStringList{"1=0,5"}
        << "Attention! Number input error:  0,5  Try using\ra point as the decimal separator";
    QTest::newRow("w1 comma refused")
        << 0 << QStringList{"3=10,1"}
        << "Attention! Number input error: 10,1 Try using\ra point as the decimal separator";
    QTest::newRow("empty A2") << 0 << QStringList{"2="}
                              << "Attention! Please enter a value in the field\rAmplitude A2 = !";
    QTest::newRow("f1 out of range (misspelt in Russian)")
        << int(Hertz) << QStringList{"4=2000000"}
        << "Attention! The frequency lies within: -1000 000 to 1000 000!";
    QTest::newRow("w1 zero") << 0 << QStringList{"3=0"}
                             << "Attention! The frequency w1 must not be zero!";
    QTest::newRow("tmin in periods empty") << 0 << QStringList{"12="}
                                           << "Attention! Time tmin = ?";
    QTest::newRow("step above a quarter period")
        << 0 << QStringList{"16=0.3"}
        << "Attention! The step must be greater than zero and not exceed a quarter of the "
           "period";
}

void TestEnglish::testValidation()
{
    QFETCH(int, units);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    FormFixture f;
    f.setUnits(units);
    f.setTexts(texts);
    QCOMPARE(f.validateAll(), message);
    if (message.isEmpty()) {
        QCOMPARE(f.model().A1, 0.5);
        QVERIFY(qAbs(f.model().Step - 0.02 * f.model().Period) < 1e-15);
    }
}

// The scroll bars' question over 5 000 steps, its numbers with the point.
void TestEnglish::testStepQuestion()
{
    FormFixture f;
    f.setTexts({"14=100"});  // 10 000 steps
    f.form->buildClicked();
    QCOMPARE(f.model().StepCount, 10000);
    findScrollBar(*f.form, 1)  // Alfa
        ->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(f.dialogs.questions(),
             QStringList{"Turning the figure smoothly is hard with this many\rcomputed points\r\r"
                         "The time step should be at least 0.013 s (0.02 periods)\r\r"
                         "Use that step instead?"});
}

void TestEnglish::testSettingsCloseChecks_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    QTest::newRow("point taken") << QStringList{"2=0.5", "5=1.5"} << QString();
    QTest::newRow("line width with a comma")
        << QStringList{"6=1,5"}
        << "Attention! Number input error: 1,5 Try using\ra point as the decimal separator.\r"
           "Perhaps you entered a number that is not whole";
    QTest::newRow("empty line width") << QStringList{"6="}
                                      << "Attention! Please enter the line thickness!";
    QTest::newRow("coefficient below 0.1")
        << QStringList{"2=0.09"} << "Attention! The value must lie within: from 0.1 to 50!";
    QTest::newRow("afterglow 0") << QStringList{"5=0"}
                                 << "Attention! The \"afterglow\" time must lie within (0;10]!";
    QTest::newRow("empty delay") << QStringList{"4="}
                                 << "Attention! Please enter the drawing delay!";
}

void TestEnglish::testSettingsCloseChecks()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    EventPump pump;
    AppOwner owner(dialogs, pump);
    owner.setSettingsPath(dir.filePath(QStringLiteral("Vortella.ini")));
    owner.createWindows();
    owner.mainWindow()->show();
    owner.mainWindow()->findChild<QAction *>(QStringLiteral("N1"))->trigger();
    SettingsWindow *w = owner.settingsWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("Vortella - Settings"));
    QCOMPARE(findControl<QTabWidget>(*w, QStringLiteral("PageControl1"))->tabText(0),
             QStringLiteral("Drawing mode"));
    QCOMPARE(findEdit(*w, 5)->text(), QStringLiteral("0.75"));
    // The pictures with words in their English versions; the one without words is shared.
    QCOMPARE(findControl<QLabel>(*w, QStringLiteral("Image5"))->pixmap().toImage(),
             QImage(QStringLiteral(":/settings/image5-en.jpg")));
    QCOMPARE(findControl<QLabel>(*w, QStringLiteral("Image4"))->pixmap().toImage(),
             QImage(QStringLiteral(":/settings/image4.jpg")));
    for (const QString &entry : texts) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        findEdit(*w, entry.left(eq).toInt())->setText(entry.mid(eq + 1));
    }
    findButton(*w, 7)->click();
    if (message.isEmpty()) {
        QVERIFY(dialogs.messages().isEmpty());
        QVERIFY(!w->isVisible());
        QCOMPARE(owner.drawingMode().DimTimeCoef, 0.5f);
        QCOMPARE(owner.drawingMode().AfterglowTime, 1.5);
    } else {
        QCOMPARE(dialogs.messages(), QStringList{message});
        QVERIFY(w->isVisible());
    }
}

void TestEnglish::testAnimationRefusals_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("message");
    QTest::newRow("comma") << QStringList{"1=0,5"}
                           << "Attention! Number input error:  0,5  Try using\r"
                              "a point as the decimal separator";
    QTest::newRow("fi1 start out of range")
        << QStringList{"9=6E10", "10=0"}
        << "Attention! The value fi1 start \rmust lie within -1000 000 000 to 1000 000 000!";
    QTest::newRow("no frames") << QStringList{"13=0"}
                               << "Attention! The value N must be a whole number\r"
                                  "from 1 to 1000000!";
    QTest::newRow("empty end") << QStringList{"2="}
                               << "Attention! Please enter a value in the field";
}

void TestEnglish::testAnimationRefusals()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, message);
    SweepFixture f;
    QCOMPARE(f.sweepWindow->windowTitle(), QStringLiteral("Vortella - Animation"));
    // A1 and fi1 ticked, with numbers the row's fields then replace.
    f.setSweep({1, 5}, QStringList{"1=1", "2=2", "9=0", "10=90"} + fields);
    f.sweepWindow->startClicked();
    QCOMPARE(f.dialogs.messages(), QStringList{message});
    QVERIFY(f.frames.empty());
}

// The value labels with the point, as the run steps w1 from 10 to 10.5.
void TestEnglish::testAnimationValues()
{
    SweepFixture f;
    f.setSweep({3}, {"5=10", "6=10.5", "13=2"});
    f.sweepWindow->startClicked();
    QVERIFY(f.dialogs.messages().isEmpty());
    QCOMPARE(f.column(27), (QStringList{"10", "10.25", "10.5"}));
    QCOMPARE(findLabel(*f.sweepWindow, 32)->text(), QStringLiteral("Frame"));
}

// The sound window's captions and its refusals, before and after a build.
void TestEnglish::testSound()
{
    FormFixture f;
    SoundWindow *sound = f.owner.soundWindow();
    QCOMPARE(sound->windowTitle(), QStringLiteral("Vortella - Sound"));
    auto *start = sound->findChild<QPushButton *>(QStringLiteral("Button1"));
    QCOMPARE(start->text(), QStringLiteral("Start"));
    start->click();
    QCOMPARE(f.dialogs.messages(),
             QStringList{"No data have been computed yet!\rPress the button \"Build picture\"!"});
    f.form->buildClicked();
    sound->findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(QStringLiteral("5,5"));
    start->click();
    QCOMPARE(f.dialogs.messages().value(1),
             QStringLiteral("Attention! The duration is a number from 0.1 to 600 seconds\r"
                            "(with a decimal point)!"));
}

// "Help" opens the English help beside the program, never the Russian one; without it the
// message names the file.
void TestEnglish::testHelp_data()
{
    QTest::addColumn<bool>("englishThere");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("English help in the viewer")
        << true << QStringList{"start xchm file:{dir}/vortella-en.chm#xchm:/newitem2.html"};
    QTest::newRow("English pages in the browser")
        << false << QStringList{"browse {dir}/help-en/newitem2.htm"};
}

void TestEnglish::testHelp()
{
    QFETCH(bool, englishThere);
    QFETCH(QStringList, requests);
    const QString dir = QCoreApplication::applicationDirPath();
    const auto touch = [](const QString &path) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    };
    // The Russian help is there as well, and is not taken.
    touch(dir + QStringLiteral("/vortella.chm"));
    if (englishThere)
        touch(dir + QStringLiteral("/vortella-en.chm"));
    QVERIFY(QDir(dir).mkpath(QStringLiteral("help-en")));
    touch(dir + QStringLiteral("/help-en/newitem2.htm"));

    FormFixture f;
    ScriptedDesktop desktop;
    f.owner.setDesktop(desktop);
    QAction *help = f.form->findChild<QAction *>(QStringLiteral("N2"));
    QCOMPARE(help->text(), QStringLiteral("Help"));
    help->trigger();
    QFile::remove(dir + QStringLiteral("/vortella.chm"));
    QFile::remove(dir + QStringLiteral("/vortella-en.chm"));
    QDir(dir + QStringLiteral("/help-en")).removeRecursively();
    QCOMPARE(desktop.requests(), requests.replaceInStrings(QStringLiteral("{dir}"), dir));
    QCOMPARE(f.dialogs.messages(), QStringList());

    // Without any English help, the English message names the English file.
    FormFixture g;
    ScriptedDesktop none;
    g.owner.setDesktop(none);
    g.form->findChild<QAction *>(QStringLiteral("N2"))->trigger();
    QCOMPARE(g.dialogs.messages(),
             QStringList{QStringLiteral("Attention! The help file was not found:\r%1")
                             .arg(dir + QStringLiteral("/vortella-en.chm"))});
}

// The real boxes: a message with "OK", a question titled "Confirmation" with "Yes" and "No".
void TestEnglish::testRealBoxes()
{
    setUpApplication();
    for (const bool question : {false, true}) {
        QStringList buttons;
        QString title;
        std::function<void()> look = [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                QTimer::singleShot(10, look);
                return;
            }
            title = box->windowTitle();
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            std::sort(buttons.begin(), buttons.end());
            box->buttons().first()->click();
        };
        QTimer::singleShot(0, look);
        MessageBoxDialogs dialogs;
        if (question)
            dialogs.ask(QStringLiteral("Use that step instead?"));
        else
            dialogs.message(QStringLiteral("Please wait!"));
        if (question) {
            QCOMPARE(title, QStringLiteral("Confirmation"));
            QCOMPARE(buttons, (QStringList{"&No", "&Yes"}));
        } else {
            QCOMPARE(buttons, QStringList{"OK"});
        }
    }
}

QTEST_MAIN(TestEnglish)
#include "test_english.moc"
#include "forms/controlsbyname.h"
