// The sound window without any audio server: its message instead of a sound, and the checks
// of its fields, with the menu item «Звук» after the main window's four.

#include "shell/formfixture.h"

#include "base/sharedmessages.h"
#include "sound/core/soundchecks.h"
#include "sound/soundmarkeroverlay.h"
#include "sound/soundplayer.h"
#include "sound/soundwindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortella;
using namespace vortella::testing;

class TestSoundWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_fixture.reset(); }
    void testMenuItemAfterTheFour();
    void testBeforeTheFirstBuild();
    void testFieldChecks_data();
    void testFieldChecks();
    void testNoAudioServer();
    void testStoppedBuildKeepsTheSound();

private:
    QPushButton *start() { return m_window->findChild<QPushButton *>(QStringLiteral("Button1")); }
    QLineEdit *edit(int n)
    {
        return m_window->findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(n));
    }

    std::unique_ptr<FormFixture> m_fixture;
    SoundWindow *m_window = nullptr;
};

void TestSoundWindow::init()
{
    m_fixture = std::make_unique<FormFixture>();
    m_fixture->form->findChild<QAction *>(QStringLiteral("SoundItem"))->trigger();
    m_window = m_fixture->owner.soundWindow();
    QVERIFY(m_window->isVisible());
}

void TestSoundWindow::testMenuItemAfterTheFour()
{
    QStringList items;
    for (const QAction *a : m_fixture->form->menuBar()->actions())
        items << a->objectName() + '=' + a->text();
    QCOMPARE(items, QStringList({"FileItem=Файл", "N1=Настройки", "About1=Анимация", "N2=Справка", "About2=About",
                                 "SoundItem=Звук", "MeasureItem=Измерения",
                                 "InputSignalsItem=Сигналы с входа",
                                 "ProjectorItem=Режим проектора"}));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Vortella - Звук"));
    QVERIFY(!m_window->isModal());
    // The program ends with the main window even while this one is open (checked by hand: the
    // runner's application counts no windows).
    QVERIFY(!m_window->testAttribute(Qt::WA_QuitOnClose));
    QStringList choices;
    for (int i = 1; i <= 4; ++i)
        choices << m_window->findChild<QAbstractButton *>(QStringLiteral("RadioButton%1").arg(i))->text();
    QCOMPARE(choices, QStringList({"a1(t) слева, a2(t) справа", "a1(t) + a2(t)", "только a1(t)",
                                   "только a2(t)"}));
    QCOMPARE(edit(1)->text(), QStringLiteral("440"));
    QCOMPARE(edit(2)->text(), QStringLiteral("5"));
}

void TestSoundWindow::testBeforeTheFirstBuild()
{
    start()->click();
    QCOMPARE(m_fixture->dialogs.messages(), QStringList{kNoDataMessage});
    QVERIFY(!m_window->player().playing());
}

void TestSoundWindow::testFieldChecks_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("pitch") << 1 << "4001"
                           << "Внимание! Высота звука задаётся числом от 20 до 4000 Гц\r(дробная "
                              "часть через запятую)!";
    QTest::newRow("pitch empty") << 1 << ""
                                 << "Внимание! Необходимо ввести данные в поле \"Высота звука\"!";
    QTest::newRow("duration") << 2 << "0,05"
                              << "Внимание! Длительность задаётся числом от 0,1 до 600 "
                                 "секунд\r(дробная часть через запятую)!";
}

// A refused field gets the focus with its text selected, and nothing plays.
void TestSoundWindow::testFieldChecks()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    m_fixture->form->buildClicked();
    QVERIFY(m_fixture->model().dataReady);
    m_window->activateWindow();
    edit(field)->setText(text);
    start()->click();
    QCOMPARE(m_fixture->dialogs.messages(), QStringList{message});
    QCOMPARE(QApplication::focusWidget(), edit(field));
    QCOMPARE(edit(field)->selectedText(), text);
    QVERIFY(!m_window->player().playing());
}

// No server to connect to: the message says so, nothing plays, and the window stays usable.
void TestSoundWindow::testNoAudioServer()
{
    m_fixture->form->buildClicked();
    start()->click();
    QCOMPARE(m_fixture->dialogs.messages(), QStringList{soundchecks::kNoSoundDeviceMessage});
    QVERIFY(!m_window->player().playing());
    QVERIFY(start()->isEnabled());
    QVERIFY(!m_fixture->owner.soundMarker()->stretch().has_value());
    m_window->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    QVERIFY(m_window->close());
}

// A build stopped with «Стоп» leaves its pictures part drawn: the last whole build keeps the
// sound, and a picture gets marks only once a drawing of it ended whole, also when the stopped
// build had the same values as the one sounding.
void TestSoundWindow::testStoppedBuildKeepsTheSound()
{
    MainWindow *form = m_fixture->form;
    SoundMarkerOverlay &marker = *m_fixture->owner.soundMarker();
    const auto stopWhileDimetricDraws = [&] {
        m_fixture->pump.hook = [&] {
            if (findLabel(*form, 34)->text() == QStringLiteral("Подождите, пожалуйста!")
                && findButton(*form, 2)->isEnabled())
                form->stopClicked();
        };
        form->buildClicked();
        m_fixture->pump.hook = nullptr;
    };
    const auto hear = [&](const Oscillations &o) {
        marker.setStretch(soundmarker::Stretch{o, o.tmin + 1, o.tmin + 2});
    };
    form->buildClicked();
    const Oscillations whole = *m_fixture->model().built;
    hear(whole);
    QVERIFY(marker.dimetricAxisMark() && marker.orthogonalMark());

    m_fixture->setTexts({"5=20"});
    stopWhileDimetricDraws();
    QVERIFY(m_fixture->model().stopRequested);
    QVERIFY(m_fixture->model().sampled != whole);
    QVERIFY(m_fixture->model().built == whole);
    for (const Oscillations &o : {whole, m_fixture->model().sampled}) {
        hear(o);
        QVERIFY(!marker.dimetricAxisMark() && !marker.orthogonalMark());
        QVERIFY(marker.dimetricFigureTrail().empty() && marker.orthogonalTrail().empty());
    }

    // The values of the sound again, stopped: its pictures are still part drawn.
    m_fixture->setTexts({"5=10"});
    stopWhileDimetricDraws();
    QVERIFY(m_fixture->model().sampled == whole);
    hear(whole);
    QVERIFY(!marker.dimetricAxisMark() && !marker.orthogonalMark());
    form->buildClicked();
    QVERIFY(m_fixture->model().built == whole);
    QVERIFY(marker.dimetricAxisMark() && marker.orthogonalMark());
}

int main(int argc, char *argv[])
{
    // A server that does not exist, and none started on demand: the audio finds no output.
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("client.conf")));
    if (!config.open(QIODevice::WriteOnly) || config.write("autospawn = no\n") < 0)
        return 1;
    config.close();
    qputenv("PULSE_CLIENTCONFIG", config.fileName().toUtf8());
    qputenv("PULSE_SERVER", dir.filePath(QStringLiteral("no-server")).prepend("unix:").toUtf8());
    QApplication app(argc, argv);
    TestSoundWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_soundwindow_widgets.moc"
