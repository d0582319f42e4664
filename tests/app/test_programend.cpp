// Closing the main window ends the program, through the same close request a window manager
// sends (WM_DELETE_WINDOW reaches Qt as a close event of the window), whatever the settings
// window or the colours' file say.

#include "app/appowner.h"
#include "hosts/scripteddialogs.h"
#include "settings/core/colorsettings.h"
#include "settings/settingswindow.h"
#include "shell/formfixture.h"
#include "shell/mainwindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using namespace vortella;
using namespace vortella::testing;

namespace {

// The harness's limit for a program that does not end: a hang, not a slow machine.
constexpr int kHangLimitMs = 120'000;
constexpr int kStillRunning = 99;

class TestProgramEnd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void testEndsWithRefusedSettingsField();
    void testEndsWithUnsavedColoursAndUnwritableFile_data();
    void testEndsWithUnsavedColoursAndUnwritableFile();
    void testOtherWindowsCloseAlone();

private:
    // Sends the main window's close request from the running event loop and returns the
    // loop's exit status (kStillRunning when the program did not end).
    int closeMainWindowAndRun(MainWindow *form);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestProgramEnd::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

int TestProgramEnd::closeMainWindowAndRun(MainWindow *form)
{
    QTimer::singleShot(0, form, [form] {
        QCloseEvent close;
        QCoreApplication::sendEvent(form->windowHandle(), &close);
    });
    QTimer::singleShot(kHangLimitMs, [] { QCoreApplication::exit(kStillRunning); });
    return QCoreApplication::exec();
}

// Opened settings with an emptied line-width field: the field's check no longer matters, the
// program ends without asking about it.
void TestProgramEnd::testEndsWithRefusedSettingsField()
{
    ScriptedDialogs dialogs;
    EventPump pump;
    AppOwner owner(dialogs, pump);
    owner.setSettingsPath(m_dir->filePath(QStringLiteral("Vortella.ini")));
    owner.createWindows();
    owner.mainWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner.mainWindow()));
    owner.settingsWindow()->showSettings();
    findEdit(*owner.settingsWindow(), 1)->setText(QString());
    QVERIFY(!owner.settingsWindow()->close());  // refused alone, as before
    QCOMPARE(dialogs.messages().size(), 1);

    QCOMPARE(closeMainWindowAndRun(owner.mainWindow()), 0);
    QVERIFY(!owner.mainWindow()->isVisible());
    QCOMPARE(dialogs.messages().size(), 1);  // no second refusal on the way out
}

// Unsaved colours and a Vortella.ini that cannot be written (a folder of that name): the
// colour question comes, a Yes fails with its message, and the program ends all the same.
void TestProgramEnd::testEndsWithUnsavedColoursAndUnwritableFile_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("Yes, the save fails") << true;
    QTest::newRow("No") << false;
}

void TestProgramEnd::testEndsWithUnsavedColoursAndUnwritableFile()
{
    QFETCH(bool, answer);
    const QString ini = m_dir->filePath(QStringLiteral("Vortella.ini"));
    QVERIFY(QDir().mkpath(ini));
    ScriptedDialogs dialogs(answer);
    EventPump pump;
    AppOwner owner(dialogs, pump);
    owner.setSettingsPath(ini);
    owner.createWindows();
    owner.mainWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner.mainWindow()));
    owner.settingsWindow()->showSettings();
    dialogs.queueAnswer(true);  // "Цвета по умолчанию": Yes
    owner.settingsWindow()->defaultColorsClicked();
    QVERIFY(!owner.settingsWindow()->colorsSaved());
    dialogs.clear();

    QCOMPARE(closeMainWindowAndRun(owner.mainWindow()), 0);
    QVERIFY(!owner.mainWindow()->isVisible());
    QCOMPARE(dialogs.questions(),
             QStringList{QStringLiteral("Настройки цвета были изменены. Сохранить изменения?")});
    QCOMPARE(dialogs.messages().size(), answer ? 1 : 0);
    if (answer)
        QVERIFY(dialogs.messages().first().contains(QDir::toNativeSeparators(ini)));
    QVERIFY(QFileInfo(ini).isDir());
}

// The other windows close alone: the loop runs on until the test ends it.
void TestProgramEnd::testOtherWindowsCloseAlone()
{
    ScriptedDialogs dialogs;
    EventPump pump;
    AppOwner owner(dialogs, pump);
    owner.setSettingsPath(m_dir->filePath(QStringLiteral("Vortella.ini")));
    owner.createWindows();
    owner.mainWindow()->show();
    owner.settingsWindow()->showSettings();
    QVERIFY(QTest::qWaitForWindowExposed(owner.settingsWindow()));
    constexpr int kEndedByTest = 7;
    QTimer::singleShot(0, owner.settingsWindow(), [&] {
        QCloseEvent close;
        QCoreApplication::sendEvent(owner.settingsWindow()->windowHandle(), &close);
        QTimer::singleShot(0, [] { QCoreApplication::exit(kEndedByTest); });
    });
    QCOMPARE(QCoreApplication::exec(), kEndedByTest);
    QVERIFY(owner.settingsWindow()->isHidden());
    QVERIFY(owner.mainWindow()->isVisible());
}

} // namespace

QTEST_MAIN(TestProgramEnd)
#include "test_programend.moc"
#include "forms/controlsbyname.h"
