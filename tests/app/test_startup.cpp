// The program started as a user starts it: its own options before any window, and a clear
// refusal where no display can be reached.

#include <QProcess>
#include <QtTest>

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run start(const QStringList &arguments, const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VORTELLA_PROGRAM), arguments);
    Run run;
    // A window that opened after all would keep the program running: the limit ends it.
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// No display of any kind: the X11 platform with neither DISPLAY nor WAYLAND_DISPLAY.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void testHelpAndVersion_data();
    void testHelpAndVersion();
    void testNoDisplay_data();
    void testNoDisplay();
    void testUnknownLanguage();
};

// Answered without a display, and without opening a window.
void TestStartup::testHelpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("begins");
    QTest::newRow("--help") << QStringList{"--help"} << "Usage: ";
    QTest::newRow("-h") << QStringList{"-h"} << "Usage: ";
    QTest::newRow("--help-all") << QStringList{"--help-all"} << "Usage: ";
    QTest::newRow("--version") << QStringList{"--version"} << "vortella " VORTELLA_VERSION "\n";
    QTest::newRow("-v") << QStringList{"-v"} << "vortella " VORTELLA_VERSION "\n";
}

void TestStartup::testHelpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, begins);
    const Run run = start(arguments, withoutDisplay());
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith(begins), qPrintable(run.out));
    if (begins.startsWith(QLatin1String("Usage")))
        QVERIFY(run.out.contains(QLatin1String("--version")) && run.out.contains(QLatin1String("vortella-render")));
    else
        QCOMPARE(run.out, begins);
    QCOMPARE(run.err, QString());
}

// One line that says why, and exit status 1 rather than an abort; with a display that does
// not answer as well. Qt's own options still reach Qt (-reverse is not -v).
void TestStartup::testNoDisplay_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");
    QTest::newRow("no DISPLAY") << QString() << QStringList{}
                                << "vortella: no display to open the window on (DISPLAY is not set)\n";
    QTest::newRow("no DISPLAY, a Qt option") << QString() << QStringList{"-reverse"}
                                << "vortella: no display to open the window on (DISPLAY is not set)\n";
    QTest::newRow("a display that is not there")
        << ":4711" << QStringList{}
        << "vortella: the display :4711 cannot be reached to open the window\n";
}

void TestStartup::testNoDisplay()
{
    QFETCH(QString, display);
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    QProcessEnvironment env = withoutDisplay();
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    const Run run = start(arguments, env);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, line);
    QCOMPARE(run.out, QString());
}

// --lang takes ru or en only; anything else ends the program before any window or display.
void TestStartup::testUnknownLanguage()
{
    const Run run = start({QStringLiteral("--lang"), QStringLiteral("de")}, withoutDisplay());
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, QStringLiteral("vortella: --lang takes ru or en, not \"de\"\n"));
    QCOMPARE(run.out, QString());
}

} // namespace

QTEST_GUILESS_MAIN(TestStartup)
#include "test_startup.moc"
