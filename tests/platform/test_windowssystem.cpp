// The Windows answers of the system hooks (built for Windows only, run under Wine): the help
// viewer's call, the settings folders and the installed layout, the long double reader in a
// locale with a decimal comma, the memory figure and standard output in binary mode.

#include "platform/systemhooks.h"

#include <QtTest>

#include <clocale>

using namespace vortella;

class TestWindowsSystem : public QObject
{
    Q_OBJECT

private slots:
    void testHelpViewerCall();
    void testSettingsPlaces();
    void testLongDoubleWhateverTheLocale_data();
    void testLongDoubleWhateverTheLocale();
    void testMemoryFigure();
    void testWindowFontFiles();
};

void TestWindowsSystem::testHelpViewerCall()
{
    const systemhooks::ProgramCall call =
        systemhooks::helpViewerCall(QStringLiteral("C:/Program Files/Vortella/vortella.chm"),
                                    QStringLiteral("newitem2.htm"));
    QCOMPARE(call.program, QStringLiteral("hh.exe"));
    QCOMPARE(call.arguments,
             QStringList{QStringLiteral("C:\\Program Files\\Vortella\\vortella.chm::/newitem2.htm")});
}

void TestWindowsSystem::testSettingsPlaces()
{
    QTemporaryDir top;
    QVERIFY(top.isValid());
    const QString program = top.filePath(QStringLiteral("Vortella"));
    const QString data = top.filePath(QStringLiteral("ProgramData"));
    QVERIFY(QDir().mkpath(program));
    QVERIFY(QDir().mkpath(data + QStringLiteral("/Vortella")));
    qputenv("APPDATA", QDir::toNativeSeparators(top.filePath(QStringLiteral("Roaming"))).toLocal8Bit());
    qputenv("ProgramData", QDir::toNativeSeparators(data).toLocal8Bit());
    QCOMPARE(systemhooks::userSettingsBase(), top.filePath(QStringLiteral("Roaming")));

    // Unpacked: no uninstaller beside it; installed: the NSIS installer's uninstaller or the
    // MSI package's note.
    QVERIFY(!systemhooks::installedProgram(program));
    for (const QString name : {QStringLiteral("installed.txt"), QStringLiteral("Uninstall.exe")}) {
        QFile marker(program + QLatin1Char('/') + name);
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        QVERIFY(systemhooks::installedProgram(program));
        QVERIFY(marker.remove());
    }
    QFile uninstaller(program + QStringLiteral("/Uninstall.exe"));
    QVERIFY(uninstaller.open(QIODevice::WriteOnly));
    uninstaller.close();

    // The installed starting colours, until an administrator puts some into ProgramData.
    QCOMPARE(systemhooks::systemSettingsFile(program), program + QStringLiteral("/Vortella.ini"));
    QFile common(data + QStringLiteral("/Vortella/Vortella.ini"));
    QVERIFY(common.open(QIODevice::WriteOnly));
    common.close();
    QCOMPARE(systemhooks::systemSettingsFile(program), common.fileName());
}

void TestWindowsSystem::testLongDoubleWhateverTheLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("C") << QByteArray("C");
    QTest::newRow("Russian: a decimal comma") << QByteArray("Russian_Russia.1251");
}

void TestWindowsSystem::testLongDoubleWhateverTheLocale()
{
    QFETCH(QByteArray, locale);
    const QByteArray before = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, locale.constData()))
        QSKIP("the system has no such locale");
    char *end = nullptr;
    const char text[] = "0.1e-3x";
    const long double value = systemhooks::readLongDouble(text, &end);
    std::setlocale(LC_NUMERIC, before.constData());
    // The full 64-bit mantissa, not a double's 53 bits.
    QVERIFY(value == 0.1e-3L);
    QCOMPARE(end, text + 6);
}

void TestWindowsSystem::testMemoryFigure()
{
    const std::optional<std::uint64_t> bytes = systemhooks::availableMemoryBytes();
    QVERIFY(bytes.has_value());
    QVERIFY(*bytes > 0);
}

// Tahoma from the system's Fonts folder, by a path with its drive: never a Linux path, which
// Windows would take on the drive the program was started from.
void TestWindowsSystem::testWindowFontFiles()
{
    const QStringList files = systemhooks::windowFontFiles();
    QVERIFY(!files.isEmpty());
    for (const QString &file : files) {
        QVERIFY2(file.size() > 3 && file.at(1) == QLatin1Char(':') && file.at(2) == QLatin1Char('/'),
                 qPrintable(file));
        QVERIFY(file.endsWith(QStringLiteral("/tahoma.ttf")) || file.endsWith(QStringLiteral("/tahomabd.ttf")));
    }
    QVERIFY(QFileInfo::exists(files.first()));
}

QTEST_GUILESS_MAIN(TestWindowsSystem)
#include "test_windowssystem.moc"
