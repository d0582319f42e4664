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

    // Unpacked: no uninstaller beside it.
    QVERIFY(!systemhooks::installedProgram(program));
    QFile uninstaller(program + QStringLiteral("/Uninstall.exe"));
    QVERIFY(uninstaller.open(QIODevice::WriteOnly));
    uninstaller.close();
    QVERIFY(systemhooks::installedProgram(program));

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

QTEST_GUILESS_MAIN(TestWindowsSystem)
#include "test_windowssystem.moc"
