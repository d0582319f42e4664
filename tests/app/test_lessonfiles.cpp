// The lesson files in the windows: every window's values through a file and back, in both
// languages; the examples as vortella-render draws them; bad files refused with the windows
// left as they were; the menu «Файл».

#include "animation/sweepwindow.h"
#include "forms/radiogroup.h"
#include "app/appowner.h"
#include "app/lessonfiles.h"
#include "lesson/core/lessondocument.h"
#include "lesson/core/lessonexamples.h"
#include "lesson/core/lessonpropertieseditor.h"
#include "lesson/core/lessonreader.h"
#include "lesson/core/recentlessons.h"
#include "base/language.h"
#include "hosts/scripteddialogs.h"
#include "hosts/widgets/imagecontrol.h"
#include "settings/settingswindow.h"
#include "shell/formfixture.h"
#include "shell/mainwindow.h"
#include "sound/soundwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>

#if !defined(_WIN32)
#include <unistd.h>
#endif

using namespace vortella;
using namespace vortella::testing;

Q_DECLARE_METATYPE(vortella::Language)

namespace {

// The program's windows with scripted dialogs, their settings and recent list in a folder of
// their own, the examples from the sources.
struct Windows
{
    ScriptedDialogs dialogs;
    EventPump pump;
    AppOwner owner{dialogs, pump};
    MainWindow *form = nullptr;

    Windows(Language language, const QString &folder)
    {
        setProgramLanguage(language);
        installTranslations(language);
        owner.setSettingsPath(QDir(folder).filePath(QStringLiteral("Vortella.ini")));
        owner.setExamplesFolder(QStringLiteral(VORTELLA_EXAMPLES));
        owner.createWindows();
        form = owner.mainWindow();
        form->show();
        form->activateWindow();
    }

    LessonFiles &files() { return *owner.lessonFiles(); }
    QList<QWidget *> windows() const
    {
        return {form, owner.settingsWindow(), owner.sweepWindow(), owner.soundWindow()};
    }

    // What every window shows: field texts, switches, sliders and scroll bars, by window and
    // control name.
    std::map<QString, QString> state() const
    {
        std::map<QString, QString> shown;
        const QList<QWidget *> all = windows();
        for (qsizetype i = 0; i < all.size(); ++i) {
            QWidget *window = all[i];
            const QString prefix = QString::number(i) + QLatin1Char('/');
            for (const QLineEdit *e : window->findChildren<QLineEdit *>())
                shown[prefix + e->objectName()] = e->text() + (e->isEnabled() ? "" : " (off)");
            for (const QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
                if (b->isCheckable())
                    shown[prefix + b->objectName()] = b->isChecked() ? "on" : "off";
            }
            for (const QAbstractSlider *s : window->findChildren<QAbstractSlider *>())
                shown[prefix + s->objectName()] = QString::number(s->value());
        }
        return shown;
    }

    QImage picture(bool orthogonal) const
    {
        const ImageControl *c = orthogonal ? form->orthogonalPicture() : form->dimetricPicture();
        return c->shownImage() ? c->shownImage()->convertToFormat(QImage::Format_RGB32) : QImage();
    }

    template<class Control>
    Control *control(QWidget *window, const char *name) const
    {
        return findControl<Control>(*window, QString::fromLatin1(name));
    }
};

// The properties dialog answered from the test: the texts it was shown, the answer given.
class ScriptedProperties : public LessonPropertiesEditor
{
public:
    std::optional<LessonDocument::Texts> answer;
    LessonDocument::Texts shown;
    std::optional<LessonDocument::Texts> edit(const LessonDocument::Texts &texts) override
    {
        shown = texts;
        return answer;
    }
};

// Turns of the event loop until an opening that waits has been shown, a bounded number; each
// turn waits for the next event (the opening's own look is one), whatever the machine's load.
bool settle(const LessonFiles &files)
{
    for (int i = 0; i < 100 && files.openingPending(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return !files.openingPending();
}

// A number written with a point, in the interface's form.
QString typed(const char *text)
{
    return QString::fromLatin1(text).replace(QLatin1Char('.'), decimalSeparator());
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestLessonFiles : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void testRoundTrip_data();
    void testRoundTrip();
    void testExamples_data();
    void testExamples();
    void testBadFiles_data();
    void testBadFiles();
    void testVanishedRecentFile();
    void testSaveFailure();
    void testSettingsFieldsInForce();
    void testWholeExperiment();
    void testOpeningDuringBuild();
    void testUnsavedChanges();
    void testMenu();
    void testRecentList();

private:
    QString write(const QString &name, const QByteArray &text);
    // vortella-render's picture of a lesson.
    QImage rendered(const QString &lesson, bool orthogonal);
    QTemporaryDir m_dir;
    std::map<QString, QImage> m_rendered;
};

void TestLessonFiles::cleanup()
{
    setProgramLanguage(Language::Russian);
    installTranslations(Language::Russian);
    QFile::remove(m_dir.filePath(QString::fromUtf16(RecentLessons::kFileName)));
}

QString TestLessonFiles::write(const QString &name, const QByteArray &text)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QImage TestLessonFiles::rendered(const QString &lesson, bool orthogonal)
{
    const QString key = lesson + (orthogonal ? "/o" : "/d");
    if (const auto found = m_rendered.find(key); found != m_rendered.end())
        return found->second;
    const QString out = m_dir.filePath(QStringLiteral("rendered.png"));
    QProcess p;
    p.start(QStringLiteral(VORTELLA_RENDER),
            {"--lang", "ru", "--lesson", lesson, "--view", orthogonal ? "orthogonal" : "dimetric",
             out});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        qWarning("vortella-render: %s", p.readAllStandardError().constData());
    const QImage image = QImage(out).convertToFormat(QImage::Format_RGB32);
    QFile::remove(out);
    return m_rendered[key] = image;
}

// Unusual values in every window, built and saved in one language; a fresh set of windows in
// the same or the other language opens the file: the same values, each with that language's
// separator, and the same pictures to the pixel.
void TestLessonFiles::testRoundTrip_data()
{
    QTest::addColumn<Language>("saved");
    QTest::addColumn<Language>("opened");
    const Language ru = Language::Russian, en = Language::English;
    QTest::newRow("ru -> ru") << ru << ru;
    QTest::newRow("en -> en") << en << en;
    QTest::newRow("en -> ru") << en << ru;
    QTest::newRow("ru -> en") << ru << en;
}

void TestLessonFiles::testRoundTrip()
{
    QFETCH(Language, saved);
    QFETCH(Language, opened);
    const QString path = m_dir.filePath(QStringLiteral("round trip.vortella"));
    std::map<QString, QString> before;
    QImage dimetric, orthogonal;
    {
        Windows w(saved, m_dir.path());
        MainWindow *m = w.form;
        // The other unit of each switch, so the values go into the second set of fields.
        m->circularBox()->setChecked(false);
        m->radiansBox()->setChecked(true);
        m->periodsBox()->setChecked(false);
        const std::pair<Field, const char *> mainTexts[] = {
            {Field::A1, "2.5"},         {Field::A2, "0.75"},        {Field::F1, "1.6"},
            {Field::F2, "3.2"},         {Field::Fi1Radians, "0.5"}, {Field::Fi2Radians, "1.25"},
            {Field::TminSeconds, "0.5"}, {Field::TmaxSeconds, "12.5"},
            {Field::StepSeconds, "0.0125"}};
        for (const auto &[field, text] : mainTexts)
            m->field(field)->setText(typed(text));
        findCheckBox(*m, 5)->setChecked(false);
        m->scaleGroup()->setItemIndex(1);
        m->field(Field::Alfa)->setText(QStringLiteral("30"));
        m->field(Field::Beta)->setText(QStringLiteral("300"));
        m->field(Field::Scale)->setText(typed("1.5"));

        QWidget *s = w.owner.settingsWindow();
        w.control<QCheckBox>(s, "CheckBox1")->setChecked(true);  // depth order
        w.control<QCheckBox>(s, "CheckBox5")->setChecked(true);  // three times as wide
        w.control<QCheckBox>(s, "CheckBox3")->setChecked(true);  // stepwise
        w.control<QCheckBox>(s, "CheckBox6")->setChecked(true);  // grid
        const std::pair<const char *, const char *> settingsTexts[] = {
            {"Edit1", "7"}, {"Edit2", "2.5"}, {"Edit3", "3.5"}, {"Edit4", "3"}, {"Edit5", "0.5"},
            {"Edit6", "5"}};
        for (const auto &[name, text] : settingsTexts)
            w.control<QLineEdit>(s, name)->setText(typed(text));
        QVERIFY(w.owner.settingsWindow()->runCloseSequence());

        QWidget *a = w.owner.sweepWindow();
        w.control<QCheckBox>(a, "CheckBox4")->setChecked(true);
        w.control<QCheckBox>(a, "CheckBox5")->setChecked(true);
        const std::pair<const char *, const char *> sweepTexts[] = {
            {"Edit7", "5.5"}, {"Edit8", "7.25"}, {"Edit9", "10"}, {"Edit10", "80"},
            {"Edit13", "17"}};
        for (const auto &[name, text] : sweepTexts)
            w.control<QLineEdit>(a, name)->setText(typed(text));

        QWidget *sound = w.owner.soundWindow();
        w.control<QRadioButton>(sound, "RadioButton4")->setChecked(true);
        w.control<QLineEdit>(sound, "Edit1")->setText(typed("523.25"));
        w.control<QLineEdit>(sound, "Edit2")->setText(typed("2.5"));
        w.control<QCheckBox>(sound, "CheckBox1")->click();
        w.control<QSlider>(sound, "TrackBar1")->setValue(37);

        m->buildClicked();
        QVERIFY2(w.dialogs.messages().isEmpty(), qPrintable(w.dialogs.messages().join('|')));
        w.dialogs.queueFileName(path);
        w.files().saveLessonAs();
        QVERIFY2(w.dialogs.messages().isEmpty(), qPrintable(w.dialogs.messages().join('|')));
        QCOMPARE(m->windowTitle(), MainWindow::programCaption() + " — round trip.vortella");
        before = w.state();
        dimetric = w.picture(false);
        orthogonal = w.picture(true);
        QVERIFY(!dimetric.isNull() && !orthogonal.isNull());
    }

    Windows w(opened, m_dir.path());
    const auto fresh = w.state();
    w.files().openLessonFile(path);
    QVERIFY2(w.dialogs.messages().isEmpty(), qPrintable(w.dialogs.messages().join('|')));
    QCOMPARE(w.dialogs.notices(), QStringList());  // no title, no note
    // The windows hold every value, each in the separator of the language opened in.
    const QChar from = saved == Language::English ? '.' : ',';
    const QChar to = decimalSeparator();
    int differentFromStart = 0;
    for (const auto &[name, text] : w.state()) {
        QString expected = before.at(name);
        expected.replace(from, to);
        QCOMPARE(text, expected);
        differentFromStart += fresh.at(name) != text;
    }
    QVERIFY(differentFromStart > 25);
    QVERIFY(w.picture(false) == dimetric);
    QVERIFY(w.picture(true) == orthogonal);
}

// Each example opens and builds without a refusal, shows its note under its title, names the
// caption after it and draws what vortella-render draws from the same file.
void TestLessonFiles::testExamples_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Language>("language");
    const auto examples = findLessonExamples(QStringLiteral(VORTELLA_EXAMPLES), Language::Russian);
    QVERIFY(examples.size() >= 8);
    for (const LessonExample &e : examples) {
        const QString name = QFileInfo(e.path).completeBaseName();
        QTest::addRow("%s ru", qPrintable(name)) << e.path << Language::Russian;
        QTest::addRow("%s en", qPrintable(name)) << e.path << Language::English;
    }
}

void TestLessonFiles::testExamples()
{
    QFETCH(QString, path);
    QFETCH(Language, language);
    Windows w(language, m_dir.path());
    w.files().openLessonFile(path);
    QVERIFY2(w.dialogs.messages().isEmpty(), qPrintable(w.dialogs.messages().join('|')));
    const Lesson lesson = LessonReader::read(path);
    QCOMPARE(w.dialogs.notices(),
             QStringList{lesson.title(language) + '\r' + lesson.note(language)});
    QCOMPARE(w.form->windowTitle(), MainWindow::programCaption() + " — " + lesson.title(language));
    // Each states its angles: no oscilloscope question.
    QCOMPARE(w.dialogs.questions(), QStringList());
    QVERIFY(w.picture(false) == rendered(path, false));
    QVERIFY(w.picture(true) == rendered(path, true));
}

// A file that cannot be a lesson changes no window, names itself and says what is wrong.
void TestLessonFiles::testBadFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fault");
    QTest::newRow("not a lesson") << write("other.vortella", "[Colors]\nBackground=1\n")
                                  << "Это не файл урока Vortella";
    QTest::newRow("newer format") << write("newer.vortella", "[Lesson]\nFormat=2\n")
                                  << "файл записан более новой версией программы (формат 2";
    QTest::newRow("out of range")
        << write("range.vortella", "[Lesson]\nFormat=1\n[Drawing]\nDotDiameter=0\n")
        << "Строка 4: значение 0 ключа [Drawing] DotDiameter:";
    QTest::newRow("not a number")
        << write("nan.vortella", "[Lesson]\nFormat=1\n[Oscillations]\nA1=1,5\n")
        << "Строка 4: значение «1,5» ключа [Oscillations] A1 — не число";
    QTest::newRow("over 1 MiB")
        << write("large.vortella", "[Lesson]\nFormat=1\n" + QByteArray(1024 * 1024, ';'))
        << "Файл больше 1 МБ";
    QTest::newRow("binary junk") << write("junk.vortella", QByteArray("\x7f" "ELF\x02\x01\0\0\xff", 9))
                                 << "двоичные данные";
    QDir(m_dir.path()).mkdir(QStringLiteral("folder.vortella"));
    QTest::newRow("directory") << m_dir.filePath("folder.vortella") << "Это папка, а не файл урока.";
    QTest::newRow("no such file") << m_dir.filePath("none.vortella") << "Такого файла нет";
    // Root reads any file; Windows' permissions cannot lock a file from its owner.
#if !defined(_WIN32)
    if (::geteuid() != 0) {
        const QString locked = write("locked.vortella", "[Lesson]\nFormat=1\n");
        QFile::setPermissions(locked, QFileDevice::WriteOwner);
        QTest::newRow("unreadable") << locked << "нет прав на чтение";
    }
#endif
}

void TestLessonFiles::testBadFiles()
{
    QFETCH(QString, path);
    QFETCH(QString, fault);
    Windows w(Language::Russian, m_dir.path());
    w.form->field(Field::A1)->setText(QStringLiteral("7"));
    w.form->buildClicked();
    const auto before = w.state();
    const QImage picture = w.picture(true);
    const QString caption = w.form->windowTitle();

    w.files().openLessonFile(path);
    QCOMPARE(w.dialogs.messages().size(), 1);
    const QString message = w.dialogs.messages().first();
    QVERIFY2(message.startsWith(LessonReader::notOpened(path)) && message.contains(fault),
             qPrintable(message));
    QVERIFY(w.state() == before);
    QVERIFY(w.picture(true) == picture);
    QCOMPARE(w.form->windowTitle(), caption);
    QCOMPARE(w.dialogs.notices(), QStringList());
    QVERIFY(w.files().recentLessons().isEmpty());
}

// A lesson of the recent list that has gone: its message, and it leaves the list.
void TestLessonFiles::testVanishedRecentFile()
{
    const QString kept = write("kept.vortella", "[Lesson]\nFormat=1\n");
    const QString gone = write("gone.vortella", "[Lesson]\nFormat=1\n");
    Windows w(Language::Russian, m_dir.path());
    w.files().openLessonFile(kept);
    w.files().openLessonFile(gone);
    QVERIFY(QFile::remove(gone));
    w.form->fileMenuOpening();
    auto *first = w.form->findChild<QAction *>(QStringLiteral("RecentItem1"));
    QVERIFY(first->isVisible());
    first->trigger();
    QCOMPARE(w.dialogs.messages().size(), 1);
    QVERIFY(w.dialogs.messages().first().contains(QStringLiteral("Такого файла нет")));
    QCOMPARE(w.files().recentLessons(), QStringList{kept});
    w.form->fileMenuOpening();
    QVERIFY(!w.form->findChild<QAction *>(QStringLiteral("RecentItem2"))->isVisible());
}

// A save that fails says why and leaves the old file and the caption as they were.
void TestLessonFiles::testSaveFailure()
{
    Windows w(Language::Russian, m_dir.path());
    const QString path = write("old.vortella", "[Lesson]\nFormat=1\nTitle=Старый\n");
    w.files().openLessonFile(path);
    const QString caption = w.form->windowTitle();
    // A refused field: saved, the file could not be opened again.
    w.form->field(Field::A1)->setText(QStringLiteral("abc"));
    w.files().saveLesson();
    QCOMPARE(w.dialogs.messages().size(), 1);
    QVERIFY2(w.dialogs.messages().first().contains(QStringLiteral("abc")),
             qPrintable(w.dialogs.messages().first()));
    QCOMPARE(readAll(path), QByteArray("[Lesson]\nFormat=1\nTitle=Старый\n"));
    // A folder that does not exist.
    w.form->field(Field::A1)->setText(QStringLiteral("1"));
    const QString nowhere = m_dir.filePath(QStringLiteral("no folder/new.vortella"));
    w.dialogs.queueFileName(nowhere);
    w.files().saveLessonAs();
    QCOMPARE(w.dialogs.messages().size(), 2);
    QVERIFY2(w.dialogs.messages().last().contains(QDir::toNativeSeparators(nowhere)), qPrintable(w.dialogs.messages().last()));
    QCOMPARE(w.form->windowTitle(), caption);
    QCOMPARE(w.files().document().path(), path);
}

// A settings field typed but not yet accepted is not in force: a save takes the value in
// force, and an opening gives the field the lesson's value (here the start-up one).
void TestLessonFiles::testSettingsFieldsInForce()
{
    Windows w(Language::Russian, m_dir.path());
    QLineEdit *dot = w.control<QLineEdit>(w.owner.settingsWindow(), "Edit6");
    dot->setText(QStringLiteral("9"));
    const QString path = m_dir.filePath(QStringLiteral("in force.vortella"));
    w.dialogs.queueFileName(path);
    w.files().saveLessonAs();
    QVERIFY2(readAll(path).contains("DotDiameter=3\n"), readAll(path).constData());

    dot->setText(QStringLiteral("0"));  // refused at the closing: never in force
    const QString plain =
        write("plain.vortella", "[Lesson]\nFormat=1\nTitle=Простой\n[Oscillations]\nA1=3\n");
    w.files().openLessonFile(plain);
    QCOMPARE(w.dialogs.messages(), QStringList());
    QCOMPARE(dot->text(), QStringLiteral("3"));
    QCOMPARE(w.form->field(Field::A1)->text(), QStringLiteral("3"));
    QCOMPARE(w.form->windowTitle(), MainWindow::programCaption() + " — Простой");
    QVERIFY(!w.picture(true).isNull());
}

// What a lesson leaves out is the start-up state, not the previous lesson's: the example of
// unequal amplitudes after a depth-ordered, triple-wide lesson draws as it draws alone.
void TestLessonFiles::testWholeExperiment()
{
    Windows w(Language::Russian, m_dir.path());
    const QString deep = write("deep.vortella", "[Lesson]\nFormat=1\n[Drawing]\n"
                                                "DepthOrdered=true\nTripleWidth=true\n");
    w.files().openLessonFile(deep);
    QVERIFY(w.control<QCheckBox>(w.owner.settingsWindow(), "CheckBox5")->isChecked());
    const QString example =
        QDir(QStringLiteral(VORTELLA_EXAMPLES)).filePath(QStringLiteral("08-unequal-amplitudes.vortella"));
    w.files().openLessonFile(example);
    QVERIFY(!w.control<QCheckBox>(w.owner.settingsWindow(), "CheckBox1")->isChecked());
    QVERIFY(!w.control<QCheckBox>(w.owner.settingsWindow(), "CheckBox5")->isChecked());
    QVERIFY(w.picture(false) == rendered(example, false));
    QVERIFY(w.picture(true) == rendered(example, true));
}

// A lesson opened while the old one builds waits for that build to end, then fills the
// windows without drawing the old points anew and builds once: no step question about the
// old points, its own step kept, its note once.
void TestLessonFiles::testOpeningDuringBuild()
{
    Windows w(Language::Russian, m_dir.path());
    const QString many = write("many.vortella", "[Lesson]\nFormat=1\nTitle=Много точек\n"
                                                "[Oscillations]\ntmax=6\nStep=0.001\n");
    w.files().openLessonFile(many);
    QVERIFY2(w.dialogs.messages().isEmpty(), qPrintable(w.dialogs.messages().join('|')));
    w.dialogs.clear();

    const QString circle =
        QDir(QStringLiteral(VORTELLA_EXAMPLES)).filePath(QStringLiteral("02-circle.vortella"));
    bool asked = false;
    w.pump.hook = [&] {
        if (std::exchange(asked, true))
            return;
        w.files().openLessonFile(circle);
        // Read, but not shown while the build runs.
        QVERIFY(w.files().openingPending());
        QCOMPARE(w.form->field(Field::TmaxPeriods)->text(), QStringLiteral("6"));
    };
    w.form->buildClicked();
    w.pump.hook = nullptr;
    QVERIFY(asked);
    QVERIFY(settle(w.files()));
    QCOMPARE(w.dialogs.questions(), QStringList());
    QCOMPARE(w.dialogs.notices().size(), 1);
    QCOMPARE(w.form->field(Field::StepPeriods)->text(), QStringLiteral("0,005"));
    QCOMPARE(w.form->field(Field::Alfa)->text(), QStringLiteral("0"));
    QVERIFY(w.picture(true) == rendered(circle, true));
}

// The caption marks a changed lesson; closing or opening another asks to save it (Cancel
// keeps it, Save writes it, Discard drops the changes); «Свойства урока…» edits the title
// and note of both languages. Without a lesson, closing asks nothing.
void TestLessonFiles::testUnsavedChanges()
{
    Windows w(Language::Russian, m_dir.path());
    ScriptedProperties properties;
    w.files().setPropertiesEditor(&properties);
    w.form->field(Field::A1)->setText(QStringLiteral("5"));
    QVERIFY(w.files().closeLesson());
    QCOMPARE(w.dialogs.questions(), QStringList());

    const QString path = write("changes.vortella", "[Lesson]\nFormat=1\nTitle=Изменения\n"
                                                   "[Oscillations]\nA1=2\n");
    w.files().openLessonFile(path);
    const QString caption = MainWindow::programCaption() + " — Изменения";
    QCOMPARE(w.form->windowTitle(), caption);
    w.form->field(Field::A1)->setText(QStringLiteral("3"));
    QCOMPARE(w.form->windowTitle(), caption + "*");
    w.form->field(Field::A1)->setText(QStringLiteral("2"));
    QCOMPARE(w.form->windowTitle(), caption);
    w.form->field(Field::A1)->setText(QStringLiteral("3"));

    w.dialogs.queueSaveChoice(Dialogs::SaveChoice::Cancel);
    QVERIFY(!w.form->close());
    QVERIFY(w.form->isVisible());
    QCOMPARE(w.dialogs.questions(), QStringList{"Урок «Изменения» изменён. Сохранить изменения?"});
    w.dialogs.queueSaveChoice(Dialogs::SaveChoice::Save);
    QVERIFY(w.files().closeLesson());
    QVERIFY2(readAll(path).contains("A1=3\n"), readAll(path).constData());
    QCOMPARE(w.form->windowTitle(), caption);

    properties.answer = LessonDocument::Texts{{"Новое", "New"}, {"Строка\nи ещё", " note"}};
    w.files().editLessonProperties();
    QCOMPARE(properties.shown.titles, (std::array<QString, 2>{"Изменения", ""}));
    QCOMPARE(w.form->windowTitle(), MainWindow::programCaption() + " — Новое*");
    const QString other = write("other.vortella", "[Lesson]\nFormat=1\nTitle=Другой\n");
    w.dialogs.queueSaveChoice(Dialogs::SaveChoice::Save);
    w.files().openLessonFile(other);
    QCOMPARE(w.form->windowTitle(), MainWindow::programCaption() + " — Другой");
    const Lesson saved = LessonReader::read(path);
    QCOMPARE(saved.titles, properties.answer->titles);
    QCOMPARE(saved.notes, properties.answer->notes);

    // Discarded: the changes go, the next lesson opens.
    w.form->field(Field::A2)->setText(QStringLiteral("4"));
    w.dialogs.queueSaveChoice(Dialogs::SaveChoice::Discard);
    w.files().openLessonFile(path);
    QCOMPARE(w.form->windowTitle(), MainWindow::programCaption() + " — Новое");
    QVERIFY(!LessonReader::read(other).value(LessonKey::A2));
}

// «Файл» first, before the four items and «Звук»; its items; Ctrl+O and the examples through
// the scripted dialogs.
void TestLessonFiles::testMenu()
{
    Windows w(Language::Russian, m_dir.path());
    QStringList bar;
    for (const QAction *a : w.form->menuBar()->actions())
        bar << a->text();
    QCOMPARE(bar, (QStringList{"Файл", "Настройки", "Анимация", "Справка", "About", "Звук", "Измерения",
                               "Сигналы с входа", "Режим проектора"}));
    auto item = [&](const char *name) {
        return w.form->findChild<QAction *>(QString::fromLatin1(name));
    };
    QCOMPARE(item("OpenItem")->text(), QStringLiteral("Открыть…"));
    QCOMPARE(item("OpenItem")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(item("SaveItem")->text(), QStringLiteral("Сохранить"));
    QCOMPARE(item("SaveItem")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(item("SaveAsItem")->text(), QStringLiteral("Сохранить как…"));
    QCOMPARE(item("ExitItem")->text(), QStringLiteral("Выход"));
    QCOMPARE(w.form->examplesMenu()->title(), QStringLiteral("Примеры"));

    // Ctrl+O, cancelled: nothing asked but the name.
    QVERIFY(QTest::qWaitForWindowActive(w.form));
    QTest::keyClick(w.form, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(w.dialogs.fileQuestions(), QStringList{"Открыть урок"});
    QCOMPARE(w.form->windowTitle(), MainWindow::programCaption());
    // Then a name.
    const QString circle = QStringLiteral(VORTELLA_EXAMPLES "/02-circle.vortella");
    w.dialogs.queueFileName(circle);
    QTest::keyClick(w.form, Qt::Key_O, Qt::ControlModifier);
    const QString title = LessonReader::read(circle).title(Language::Russian);
    QCOMPARE(w.form->windowTitle(), MainWindow::programCaption() + " — " + title);

    // The examples by their titles, in the order of their files.
    w.form->fileMenuOpening();
    const auto examples = findLessonExamples(QStringLiteral(VORTELLA_EXAMPLES), Language::Russian);
    const QList<QAction *> shown = w.form->examplesMenu()->actions();
    QCOMPARE(shown.size(), qsizetype(examples.size()));
    for (size_t i = 0; i < examples.size(); ++i)
        QCOMPARE(shown[qsizetype(i)]->text(), examples[i].title);
    shown.last()->trigger();
    QCOMPARE(w.form->windowTitle(), MainWindow::programCaption() + " — " + examples.back().title);
    QVERIFY2(w.dialogs.messages().isEmpty(), qPrintable(w.dialogs.messages().join('|')));
    // An example keeps its file: «Сохранить» asks for a name, cancelled here.
    w.dialogs.clear();
    w.files().saveLesson();
    QCOMPARE(w.dialogs.fileQuestions(), QStringList{"Сохранить урок"});
    QCOMPARE(w.files().document().path(), examples.back().path);
}

// The last eight, newest first and numbered; one opened again goes to the top; the list
// outlives the windows.
void TestLessonFiles::testRecentList()
{
    QStringList saved;
    {
        Windows w(Language::Russian, m_dir.path());
        for (int i = 1; i <= 9; ++i) {
            saved.prepend(m_dir.filePath(QStringLiteral("recent %1.vortella").arg(i)));
            w.dialogs.queueFileName(saved.first());
            w.files().saveLessonAs();
        }
        w.files().openLessonFile(saved[4]);
        QVERIFY2(w.dialogs.messages().isEmpty(), qPrintable(w.dialogs.messages().join('|')));
    }
    Windows w(Language::Russian, m_dir.path());
    w.form->fileMenuOpening();
    const QStringList expected = {saved[4], saved[0], saved[1], saved[2],
                                  saved[3], saved[5], saved[6], saved[7]};
    QCOMPARE(w.files().recentLessons(), expected);
    for (int i = 0; i < 8; ++i) {
        const QAction *a = w.form->findChild<QAction *>(QStringLiteral("RecentItem%1").arg(i + 1));
        QVERIFY(a->isVisible());
        QCOMPARE(a->text(), QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(expected[i])));
    }
    // «Сохранить» with no lesson opened asks for a name.
    w.files().saveLesson();
    QCOMPARE(w.dialogs.fileQuestions(), QStringList{"Сохранить урок"});
}

QTEST_MAIN(TestLessonFiles)
#include "test_lessonfiles.moc"
