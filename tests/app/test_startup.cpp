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
    // Windows' consoles end lines with a carriage return as well.
    run.out = QString::fromUtf8(process.readAllStandardOutput()).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    run.err = QString::fromUtf8(process.readAllStandardError()).replace(QLatin1String("\r\n"), QLatin1String("\n"));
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
    void testRefusedArguments_data();
    void testRefusedArguments();
};

// Answered without a display, and without opening a window; --help in the program's language,
// chosen as for the windows (Qt's own headings and options from Qt's translation).
void TestStartup::testHelpAndVersion_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("begins");
    QTest::addColumn<QString>("language");
    const QString english = QStringLiteral("The language of the windows: ru or en");
    const QString russian = QStringLiteral("Язык окон: ru или en");
    QTest::newRow("--help, C") << QStringList{"LANG=C"} << QStringList{"--help"}
                               << "Использование: " << russian;
    QTest::newRow("--help, en_US") << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--help"}
                                   << "Usage: " << english;
    QTest::newRow("-h --lang en, ru_RU") << QStringList{"LANG=ru_RU.UTF-8"}
                                         << QStringList{"-h", "--lang", "en"} << "Usage: "
                                         << english;
    QTest::newRow("--help-all --lang ru, en_US")
        << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--help-all", "--lang", "ru"}
        << "Использование: " << russian;
    QTest::newRow("--help, LANGUAGE=uk:ru") << QStringList{"LANGUAGE=uk:ru", "LANG=uk_UA.UTF-8"}
                                            << QStringList{"--help"} << "Использование: "
                                            << russian;
    QTest::newRow("--version") << QStringList{} << QStringList{"--version"}
                               << "vortella " VORTELLA_VERSION "\n" << QString();
    QTest::newRow("-v") << QStringList{"LANG=ru_RU.UTF-8"} << QStringList{"-v"}
                        << "vortella " VORTELLA_VERSION "\n" << QString();
}

void TestStartup::testHelpAndVersion()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, begins);
    QFETCH(QString, language);
    QProcessEnvironment env = withoutDisplay();
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
        env.remove(QLatin1String(name));
    for (const QString &entry : environment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    const Run run = start(arguments, env);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith(begins), qPrintable(run.out));
    if (language.isEmpty()) {
        QCOMPARE(run.out, begins);
    } else {
        QVERIFY2(run.out.contains(language), qPrintable(run.out));
        QVERIFY(run.out.contains(QLatin1String("--version")) && run.out.contains(QLatin1String("vortella-render")));
    }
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

// Arguments that are not the program's end it with exit status 2 and the reason, before any
// window: a second --lang before the display is opened, an unknown option or a second file once
// Qt has taken its own options (here on the offscreen platform, which needs no display).
void TestStartup::testRefusedArguments_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    QTest::newRow("--lang twice, no display") << "xcb" << QStringList{"--lang", "en", "--lang", "ru"}
                                              << "--lang is given twice";
    QTest::newRow("--bogus") << "offscreen" << QStringList{"--bogus"} << "unknown option --bogus";
    QTest::newRow("-x beside a Qt option")
        << "offscreen" << QStringList{"-reverse", "-x"} << "unknown option -x";
    QTest::newRow("a second file")
        << "offscreen" << QStringList{"a.vortella", "--lang=en", "b.vortella"}
        << "one lesson file at most, not \"a.vortella\" and \"b.vortella\"";
}

void TestStartup::testRefusedArguments()
{
    QFETCH(QString, platform);
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    QProcessEnvironment env = withoutDisplay();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    const Run run = start(arguments, env);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, QStringLiteral("vortella: %1\nTry 'vortella --help'.\n").arg(reason));
    QCOMPARE(run.out, QString());
}

} // namespace

QTEST_GUILESS_MAIN(TestStartup)
#include "test_startup.moc"
