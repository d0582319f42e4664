// The windows in English, through their controls: captions, numbers with the decimal point,
// and the messages and questions with their exact texts.

#include "animation/sweepfixture.h"
#include "base/language.h"
#include "hosts/scripteddesktop.h"
#include "hosts/widgets/applicationsetup.h"
#include "settings/settingswindow.h"
#include "base/sharedmessages.h"
#include "animation/core/sweeprun.h"
#include "model/modelstate.h"
#include "sound/soundwindow.h"
#include "views/aboutwindow.h"
#include "views/core/credits.h"
#include "app/lessonfiles.h"
#include "measure/measurewindow.h"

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
#include <QHeaderView>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace vortella;
using namespace vortella::testing;

// Builds the program's windows in English, drives them through their numbered or named controls,
// and compares captions, derived numbers and dialog texts with exact English strings. The language
// is set once before the first test. After that, most tests make a fresh fixture or window owner,
// type texts into fields, press a button and read what the scripted dialogs collected.
// Table-driven tests pair an input with the message it must give, and an empty message marks input
// that must be accepted. Language and decimal separator are shared by the whole process, so a test
// that changes them has to put English back.
class TestEnglish : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void testMainWindow();
    // QtTest finds the table by its name, the test's name plus _data, and runs the test once for
    // each row. Rename the two together, or the test loses its rows and its QFETCH calls have no
    // data.
    void testValidation_data();
    void testValidation();
    void testStepQuestion();
    void testPointCountQuestion_data();
    void testPointCountQuestion();
    void testPeriodPlurals_data();
    void testPeriodPlurals();
    void testSettingsCloseChecks_data();
    void testSettingsCloseChecks();
    void testAnimationRefusals_data();
    void testAnimationRefusals();
    void testAnimationValues();
    void testSound();
    void testAbout();
    void testHelp_data();
    void testHelp();
    void testRealBoxes();
    void testMeasureColumnsShow();
};

// QtTest calls this slot once, ahead of all the test slots, so no fixture in this class is built
// before the language is chosen.
void TestEnglish::initTestCase()
{
    // Before the windows are built, as the program sets it at start-up.
    setProgramLanguage(Language::English);
}

void TestEnglish::testMainWindow()
{
    // A fixture of its own means the texts checked below are the start-up ones, untouched by what
    // other tests typed.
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
    // The whole list is compared, so an added, missing or moved menu item fails here as well as a
    // wrong caption.
    QCOMPARE(menu, (QStringList{"File", "Settings", "Animation", "Help", "About", "Sound", "Measurements",
                                 "Input signals", "Projector mode"}));
    // Start-up numbers and the derived fields with the point.
    QCOMPARE(findEdit(*w, 3)->text(), QStringLiteral("10.1"));
    QCOMPARE(findEdit(*w, 16)->text(), QStringLiteral("0.01"));
    // Field 4 is worked out from field 3: 10.1 / (2 pi) = 1.607464925, the angular frequency
    // turned into hertz.
    QCOMPARE(findEdit(*w, 4)->text(), QStringLiteral("1.607464925"));
    // A comma is no number here: the derived field says so.
    findEdit(*w, 3)->setText(QStringLiteral("10,1"));
    // The new text reaches the derived field without a build or a validation, because setText()
    // alone must be enough to update it.
    QCOMPARE(findEdit(*w, 4)->text(), QStringLiteral("error"));
}

void TestEnglish::testValidation_data()
{
    // The units are kept as an int because the flags are combined as one; 0 means that none is
    // set. Each text is written "field number=new content".
    QTest::addColumn<int>("units");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");

    // The only row without a message. testValidation() checks the stored numbers against this
    // row's 0.5 and 0.02, so a second accepted row would have to use the same values or bring its
    // own expected ones.
    QTest::newRow("point taken") << 0 << QStringList{"1=0.5", "16=0.02"} << QString();
    QTest::newRow("comma refused")
        << 0 << QStringList{"1=0,5"}
        << "Not a number:  0,5  \rPlease use a decimal point, e.g. 10.1.";
    QTest::newRow("w1 comma refused")
        << 0 << QStringList{"3=10,1"}
        << "Not a number: 10,1 \rPlease use a decimal point, e.g. 10.1.";
    QTest::newRow("empty A2") << 0 << QStringList{"2="} << "Please enter the amplitude A2.";
    // One Russian text for both amplitudes; the English names the field.
    QTest::newRow("A1 out of range") << 0 << QStringList{"1=2E9"}
                                     << "A1 must be between -1 000 000 000 and 1 000 000 000.";
    QTest::newRow("A2 out of range") << 0 << QStringList{"2=-2E9"}
                                     << "A2 must be between -1 000 000 000 and 1 000 000 000.";
    // The hertz flag goes with field 4 here, while the rows about w1 type into field 3 with no
    // flag set. 2000000 is twice the upper limit.
    QTest::newRow("f1 out of range (misspelt in Russian)")
        << int(Hertz) << QStringList{"4=2000000"}
        << "The frequency must be between -1 000 000 and 1 000 000.";
    QTest::newRow("w1 zero") << 0 << QStringList{"3=0"} << "The frequency w1 must not be zero.";
    QTest::newRow("tmin in periods empty") << 0 << QStringList{"12="}
                                           << "Please enter the start time tmin.";
    // The step is given in periods: 0.3 is more than the 0.25 that a quarter of a period allows.
    QTest::newRow("step above a quarter period")
        << 0 << QStringList{"16=0.3"}
        << "The step must be greater than zero and not exceed a quarter of the period.";
}

void TestEnglish::testValidation()
{
    QFETCH(int, units);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    FormFixture f;
    // The units come before the texts, so the row's numbers are typed into a form that already
    // works in those units.
    f.setUnits(units);
    f.setTexts(texts);
    // An accepted row expects a null QString, which compares equal to an empty one, so either form
    // of "no message" passes.
    QCOMPARE(f.validateAll(), message);
    if (message.isEmpty()) {
        QCOMPARE(f.model().A1, 0.5);
        // The field holds periods but the model holds time, so 0.02 becomes 0.02 times the period.
        // The small tolerance allows for rounding in that product.
        QVERIFY(qAbs(f.model().step - 0.02 * f.model().period) < 1e-15);
    }
}

// The scroll bars' question over 5 000 steps, its numbers with the point.
void TestEnglish::testStepQuestion()
{
    FormFixture f;
    // Field 14 is the end time in periods: 100 periods with the start-up step of 0.01 make 100 /
    // 0.01 = 10 000 steps, twice the limit of the question.
    f.setTexts({"14=100"});  // 10 000 steps
    f.form->buildClicked();
    QCOMPARE(f.model().stepCount, 10000);
    // triggerAction() makes the slider emit actionTriggered, as a user's click on its arrow does;
    // setValue() would change the value without that signal.
    findScrollBar(*f.form, 1)  // Alfa
        ->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The suggested 0.02 periods brings the count down to the limit: 100 / 0.02 = 5 000. Comparing
    // the whole list also proves that the question was asked once and that the build before it
    // asked nothing.
    QCOMPARE(f.dialogs.questions(),
             QStringList{"Turning the figure smoothly is hard with this many computed points.\r\r"
                         "The time step should be at least 0.013 s (0.02 periods)\r\r"
                         "Use that step instead?"});
}

// The point count after a blank, its whole part in groups of three as the English texts write
// large numbers (the Russian question keeps "=800000").
void TestEnglish::testPointCountQuestion_data()
{
    // The count is the end time divided by the step: 8000 / 0.01 = 800 000.
    QTest::addColumn<QString>("tmax");  // periods, with the step 0.01
    QTest::addColumn<QString>("count");
    QTest::newRow("800 000") << "8000" << "800 000";
    QTest::newRow("5 000 000") << "50000" << "5 000 000";
    // 10000.005 / 0.01 = 1 000 000.5. The blanks group the whole part only, and the fraction
    // follows the decimal point.
    QTest::newRow("a fraction") << "10000.005" << "1 000 000.5";
}

void TestEnglish::testPointCountQuestion()
{
    QFETCH(QString, tmax);
    QFETCH(QString, count);
    FormFixture f;
    f.setTexts({"14=" + tmax});
    f.form->buildClicked();
    // Only the text up to the first \r is compared, as the rest of the question is not the subject
    // here. value(0) gives an empty string when nothing was asked, so that case fails the
    // comparison instead of reading past the list. The sign between the two times is the real
    // minus, U+2212, not a hyphen.
    QCOMPARE(f.dialogs.questions().value(0).section(QLatin1Char('\r'), 0, 0),
             QStringLiteral("Number of computed points = (t end \u2212 t start)/step = ") + count);
}

// The suggested step in periods: "1 period", "2 periods", "0.02 periods" in English; the
// Russian text keeps its one form.
void TestEnglish::testPeriodPlurals_data()
{
    // The expected closing includes the bracket that ends it, so a wrong plural and a wrong ending
    // both show up.
    QTest::addColumn<bool>("russian");
    QTest::addColumn<double>("periods");
    QTest::addColumn<QString>("closing");
    QTest::newRow("1") << false << 1.0 << "1 period)";
    QTest::newRow("2") << false << 2.0 << "2 periods)";
    // 21 ends in 1 but still takes the plural in English, so a rule that looks only at the last
    // digit would fail this row.
    QTest::newRow("21") << false << 21.0 << "21 periods)";
    QTest::newRow("0.02") << false << 0.02 << "0.02 periods)";
    QTest::newRow("1.5") << false << 1.5 << "1.5 periods)";
    QTest::newRow("ru 1") << true << 1.0 << "1 периода)";
    QTest::newRow("ru 2") << true << 2.0 << "2 периода)";
    QTest::newRow("ru 0,02") << true << 0.02 << "0,02 периода)";
}

void TestEnglish::testPeriodPlurals()
{
    QFETCH(bool, russian);
    QFETCH(double, periods);
    QFETCH(QString, closing);
    setUpApplication();
    const Language language = russian ? Language::Russian : Language::English;
    // The translation and the decimal separator are two separate settings, and a row needs both:
    // "0,02 периода" has the Russian word and the comma.
    installTranslations(language);
    setDecimalSeparator(russian ? QLatin1Char(',') : QLatin1Char('.'));
    const QString shown = periodsClosing(periods);
    // The animation's question ends the same way: a span of 5 000 periods gives 1.
    ModelState m;
    // With a period of 1, times and periods are the same number. For the row 0.02 the end is 100
    // and the step 0.002, which makes 50 000 points; the suggested step is 100 / 5 000 = 0.02, the
    // row's own value again.
    m.period = 1;
    m.tmax = 5000 * periods;
    m.step = periods / 10;
    const QString question = SweepRun::pointCountQuestion(m);
    // English and the point come back before anything is compared. A failing QCOMPARE returns from
    // the function at once, and the Russian settings would then stay on for the later rows and
    // tests.
    installTranslations(Language::English);
    setDecimalSeparator(QLatin1Char('.'));
    QCOMPARE(shown, closing);
    // The opening " (" belongs to the search: without it "2 periods)" would also be found at the
    // end of "0.02 periods)". On failure the full question is printed.
    QVERIFY2(question.contains(QStringLiteral(" (") + closing + QStringLiteral("\r\r")),
             qPrintable(question));
}

void TestEnglish::testSettingsCloseChecks_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    // The one row that must be accepted; testSettingsCloseChecks() compares the stored settings
    // with its 0.5 and 1.5, so these numbers stand in both places.
    QTest::newRow("point taken") << QStringList{"2=0.5", "5=1.5"} << QString();
    // A whole-number field says it takes whole numbers, whichever separator the text holds.
    QTest::newRow("line width with a comma")
        << QStringList{"6=1,5"}
        << "1,5 is not a whole number. Please enter a whole number.";
    QTest::newRow("line width with a point")
        << QStringList{"6=1.5"}
        << "1.5 is not a whole number. Please enter a whole number.";
    QTest::newRow("delay with a point")
        << QStringList{"4=2.5"} << "2.5 is not a whole number. Please enter a whole number.";
    QTest::newRow("coefficient with a comma")
        << QStringList{"2=0,5"} << "Not a number: 0,5\rPlease use a decimal point, e.g. 10.1.";
    QTest::newRow("empty line width") << QStringList{"6="} << "Please enter the line width.";
    // 0.09 lies just under the lower limit of 0.1, which itself is allowed by the wording "from
    // 0.1".
    QTest::newRow("coefficient below 0.1")
        << QStringList{"2=0.09"} << "The time-axis scale factor must be from 0.1 to 50.";
    // Here the lower limit is excluded: 0 is refused although nothing negative was typed.
    QTest::newRow("afterglow 0") << QStringList{"5=0"}
                                 << "The afterglow time must be greater than 0 and at most 10.";
    QTest::newRow("empty delay") << QStringList{"4="} << "Please enter the drawing delay.";
}

void TestEnglish::testSettingsCloseChecks()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    // Locals are destroyed in reverse order, so the folder, the dialogs and the pump all outlive
    // the owner that is given them. The settings file lies in this folder, which keeps the test
    // away from the user's own settings.
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    EventPump pump;
    AppOwner owner(dialogs, pump);
    // The path must be in place before createWindows(), so that the windows never exist with
    // another settings file.
    owner.setSettingsPath(dir.filePath(QStringLiteral("Vortella.ini")));
    owner.createWindows();
    owner.mainWindow()->show();
    owner.mainWindow()->findChild<QAction *>(QStringLiteral("N1"))->trigger();
    SettingsWindow *w = owner.settingsWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("Vortella - Settings"));
    QCOMPARE(findControl<QTabWidget>(*w, QStringLiteral("PageControl1"))->tabText(0),
             QStringLiteral("Drawing mode"));
    // The new folder holds no saved settings, so this is the program's own default, written with
    // the point.
    QCOMPARE(findEdit(*w, 5)->text(), QStringLiteral("0.75"));
    QCOMPARE(findButton(*w, 7)->text(), QStringLiteral("OK"));
    // The pictures with words in their English versions; the one without words is shared.
    QCOMPARE(findControl<QLabel>(*w, QStringLiteral("Image5"))->pixmap().toImage(),
             QImage(QStringLiteral(":/settings/image5-en.jpg")));
    QCOMPARE(findControl<QLabel>(*w, QStringLiteral("Image4"))->pixmap().toImage(),
             QImage(QStringLiteral(":/settings/image4.jpg")));
    for (const QString &entry : texts) {
        // The text is cut at the first '=': "6=1,5" types "1,5" into field 6, and "6=" leaves
        // field 6 empty.
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        findEdit(*w, entry.left(eq).toInt())->setText(entry.mid(eq + 1));
    }
    // The fields are checked on OK, not while typing, so the row's texts can be set one after
    // another without a message.
    findButton(*w, 7)->click();
    // Accepted input closes the window and reaches the drawing mode. The numbers are those of the
    // "point taken" row.
    if (message.isEmpty()) {
        QVERIFY(dialogs.messages().isEmpty());
        QVERIFY(!w->isVisible());
        QCOMPARE(owner.drawingMode().dimTimeCoef, 0.5f);
        QCOMPARE(owner.drawingMode().afterglowTime, 1.5);
    } else {
        // A refusal gives exactly one message and leaves the window open, so the user can correct
        // the field.
        QCOMPARE(dialogs.messages(), QStringList{message});
        QVERIFY(w->isVisible());
    }
}

void TestEnglish::testAnimationRefusals_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("message");
    QTest::newRow("comma") << QStringList{"1=0,5"}
                           << "Not a number: 0,5\rPlease use a decimal point, e.g. 10.1.";
    // Only the start is out of range, the end being 0, so the message has to name the start value
    // and not the end.
    QTest::newRow("fi1 start out of range")
        << QStringList{"9=6E10", "10=0"}
        << "The start value of fi1 must be between -1 000 000 000 and 1 000 000 000.";
    QTest::newRow("no frames") << QStringList{"13=0"}
                               << "The number of frames must be a whole number from 1 to 1 000 000.";
    // 2.5 lies between 1 and 1 000 000, so the range would not stop it; the check for a whole
    // number must.
    QTest::newRow("fraction of frames")
        << QStringList{"13=2.5"} << "2.5 is not a whole number. Please enter a whole number.";
    QTest::newRow("empty end") << QStringList{"2="} << "Please enter a value in this field.";
}

void TestEnglish::testAnimationRefusals()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, message);
    SweepFixture f;
    QCOMPARE(f.sweepWindow->windowTitle(), QStringLiteral("Vortella - Animation"));
    // A1 and fi1 ticked, with numbers the row's fields then replace.
    f.setSweep({1, 5}, QStringList{"1=1", "2=2", "9=0", "10=90"} + fields);
    // The messages and frames below result from this one start, with the row's fields already
    // typed.
    f.sweepWindow->startClicked();
    QCOMPARE(f.dialogs.messages(), QStringList{message});
    // The refusal must come before the first frame: not one may have been produced from the bad
    // fields.
    QVERIFY(f.frames.empty());
}

// The value labels with the point, as the run steps w1 from 10 to 10.5.
void TestEnglish::testAnimationValues()
{
    SweepFixture f;
    // Two frames from 10 to 10.5 mean steps of (10.5 - 10) / 2 = 0.25. The starting position is
    // shown too, hence three values: 10, 10.25 and 10.5.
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
    // Nothing has been built in this fresh fixture, so the first press has to be refused for want
    // of a figure.
    start->click();
    QCOMPARE(f.dialogs.messages(),
             QStringList{"Nothing has been computed yet.\rPress \"Build picture\" first."});
    f.form->buildClicked();
    // After the build the figure exists, and the comma in the duration is the only thing left to
    // refuse.
    sound->findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(QStringLiteral("5,5"));
    start->click();
    // The list keeps the first refusal at index 0, so the second is at 1. That also shows the
    // build added no message in between. value() returns an empty string if there is no second
    // one.
    QCOMPARE(f.dialogs.messages().value(1),
             QStringLiteral("The duration must be from 0.1 to 600 seconds (decimal point, e.g. 2.5)."));
}

// The About window's seven lines in English; the Russian lines belong to the Russian interface.
void TestEnglish::testAbout()
{
    FormFixture f;
    f.form->showAboutWindow();
    QStringList shown;
    // The labels are numbered from 1, in the order of the credit lines, so the loop yields a list
    // that can be compared as a whole.
    for (int line = 1; line <= 7; ++line)
        shown << findLabel(*f.owner.aboutWindow(), line)->text();
    QCOMPARE(shown, creditLines(Language::English));
    // A literal text pins the first line down; the comparison with creditLines() alone would still
    // pass if the wording changed in that function.
    QCOMPARE(shown.front(), QStringLiteral("Vortella, version 1.0"));
    QCOMPARE(f.owner.aboutWindow()->windowTitle(), QStringLiteral("About Vortella"));
}

// "Help" opens the English help beside the program, never the Russian one; without it the
// message names the file.
void TestEnglish::testHelp_data()
{
    // False means that only the folder of pages is there. The marks {dir} and {native} in the
    // requests stand for the program's folder and are filled in by testHelp().
    QTest::addColumn<bool>("englishThere");
    QTest::addColumn<QStringList>("requests");
    // Windows' own help viewer takes the file and page in its own form.
#if defined(_WIN32)
    QTest::newRow("English help in the viewer")
        << true << QStringList{"start hh.exe {native}\\vortella-en.chm::/newitem2.htm"};
#else
    QTest::newRow("English help in the viewer")
        << true << QStringList{"start xchm file:{dir}/vortella-en.chm#xchm:/newitem2.html"};
#endif
    QTest::newRow("English pages in the browser")
        << false << QStringList{"browse {dir}/help-en/newitem2.htm"};
}

void TestEnglish::testHelp()
{
    QFETCH(bool, englishThere);
    QFETCH(QStringList, requests);
    const QString dir = QCoreApplication::applicationDirPath();
    // The lambda has to return void, because QVERIFY leaves with a plain return when it fails.
    // Opening for writing creates the file, and an empty one is enough, as the help is never
    // really displayed.
    const auto touch = [](const QString &path) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    };
    // The Russian help is there as well, and is not taken.
    touch(dir + QStringLiteral("/vortella.chm"));
    if (englishThere)
        touch(dir + QStringLiteral("/vortella-en.chm"));
    // The page is created for both rows, so the first row also shows that the .chm file is
    // preferred to the pages.
    QVERIFY(QDir(dir).mkpath(QStringLiteral("help-en")));
    touch(dir + QStringLiteral("/help-en/newitem2.htm"));

    FormFixture f;
    ScriptedDesktop desktop;
    // The scripted desktop takes the place of the real one before the menu item is used, so that
    // no viewer or browser starts.
    f.owner.setDesktop(desktop);
    QAction *help = f.form->findChild<QAction *>(QStringLiteral("N2"));
    QCOMPARE(help->text(), QStringLiteral("Help"));
    help->trigger();
    // The files go before the requests are compared, so a mismatch there cannot leave them behind
    // for the next row. The second half of this test also needs them gone. Removing a file that
    // was not created merely returns false.
    QFile::remove(dir + QStringLiteral("/vortella.chm"));
    QFile::remove(dir + QStringLiteral("/vortella-en.chm"));
    QDir(dir + QStringLiteral("/help-en")).removeRecursively();
    requests.replaceInStrings(QStringLiteral("{native}"), QDir::toNativeSeparators(dir));
    // replaceInStrings() changes the fetched list in place and returns it, so the filled-in
    // requests are what is compared.
    QCOMPARE(desktop.requests(), requests.replaceInStrings(QStringLiteral("{dir}"), dir));
    QCOMPARE(f.dialogs.messages(), QStringList());

    // Without any English help, the English message names the English file.
    FormFixture g;
    ScriptedDesktop none;
    g.owner.setDesktop(none);
    g.form->findChild<QAction *>(QStringLiteral("N2"))->trigger();
    QCOMPARE(g.dialogs.messages(),
             QStringList{QStringLiteral("The help file was not found:\r%1")
                             .arg(dir + QStringLiteral("/vortella-en.chm"))});
}

// The real boxes: a message with "OK", a question titled "Confirmation" with "Yes" and "No".
void TestEnglish::testRealBoxes()
{
    setUpApplication();
    for (const bool question : {false, true}) {
        QStringList buttons;
        QString title;
        // The lambda is a std::function so that it can name itself and try again. The timer's copy
        // refers to look, title and buttons by reference; they stay alive because the dialog call
        // below does not return until the box is closed.
        std::function<void()> look = [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // The timer may fire before the box is the active modal window, so the look is
            // repeated every 10 ms until it is.
            if (!box) {
                QTimer::singleShot(10, look);
                return;
            }
            title = box->windowTitle();
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            // The order of the buttons depends on the platform's style; sorting makes "&No" come
            // before "&Yes" everywhere.
            std::sort(buttons.begin(), buttons.end());
            // Some button must be pressed, or the modal call would wait for ever. The texts are
            // saved first, and the comparisons wait until the box has gone.
            box->buttons().first()->click();
        };
        // The timer is started before the call that blocks; it fires from the event loop which the
        // box itself runs.
        QTimer::singleShot(0, look);
        MessageBoxDialogs dialogs;
        if (question)
            dialogs.ask(QStringLiteral("Use that step instead?"));
        else
            dialogs.message(QStringLiteral("Please wait."));
        if (question) {
            QCOMPARE(title, QStringLiteral("Confirmation"));
            QCOMPARE(buttons, (QStringList{"&No", "&Yes"}));
        } else {
            QCOMPARE(buttons, QStringList{"OK"});
        }
    }
}

// The measurements window at its default size shows all three columns, a long shape text
// and all: none hides behind a scroll bar.
void TestEnglish::testMeasureColumnsShow()
{
    FormFixture f;
    // VORTELLA_EXAMPLES must be a string literal supplied by the build, since it is joined to the
    // file name at compile time.
    f.owner.lessonFiles()->openLessonFile(QStringLiteral(VORTELLA_EXAMPLES "/03-line.vortella"));
    MeasureWindow &w = *f.owner.measureWindow();
    w.show();
    // Column widths and row heights are only final once the window is on the screen and laid out,
    // so measuring waits for that.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTreeWidget *table = w.table();
    QCOMPARE(table->headerItem()->text(2), QStringLiteral("In the other units"));
    QVERIFY(!table->horizontalScrollBar()->isVisible());
    // The header's length is the sum of the column widths. Comparing it with the viewport catches
    // columns that stick out even when no scroll bar is shown for them.
    QVERIFY2(table->header()->length() <= table->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(table->header()->length())
                            .arg(table->viewport()->width())));
    // Each value is shown whole, on as many lines as it needs.
    const QFontMetrics metrics(table->font());
    for (int i = 0; i < table->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = table->topLevelItem(i);
        // A spanned row runs its text over the full width of the table, so the width of column 1
        // says nothing about the height it needs.
        if (item->isFirstColumnSpanned())
            continue;
        const QRect cell = table->visualItemRect(item);
        // The text is wrapped in a box slightly narrower than its column. The height of 10000 is
        // only room to grow: the result is the height the lines really take, and the row must be
        // at least that high.
        const QRect needed = metrics.boundingRect(QRect(0, 0, table->columnWidth(1) - 8, 10000),
                                                  Qt::TextWordWrap, item->text(1));
        QVERIFY2(needed.height() <= cell.height(), qPrintable(QStringLiteral("%1: %2 > %3 at %4").arg(item->text(1)).arg(needed.height()).arg(cell.height()).arg(table->columnWidth(1))));
    }
}

// These tests create widgets, so they need the main function that sets up a full QApplication.
QTEST_MAIN(TestEnglish)
#include "test_english.moc"
#include "forms/controlsbyname.h"
