#include "files/inifile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace vortella;

// Reading and writing files: statuses, whole-or-nothing saves and the reasons of failures.
// The text rules are tested through the colours' file (settings/test_colors).
class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void testReadStatus_data();
    void testReadStatus();
    void testSaveFails_data();
    void testSaveFails();
    void testSaveReplacesWhole();
    void testFailedWriteKeepsOldFile();

private:
    static QByteArray readAll(const QString &path);
    static void writeAll(const QString &path, const QByteArray &text);
};

QByteArray TestIniFile::readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestIniFile::writeAll(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(text), text.size());
}

void TestIniFile::testReadStatus_data()
{
    QTest::addColumn<QString>("setup");   // what stands at the path
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("text");
    using S = IniFile::ReadStatus;
    QTest::newRow("missing") << "none" << int(S::Missing) << QByteArray();
    QTest::newRow("at the limit") << "file16" << int(S::Read) << QByteArray("[a]\nk=123456\n");
    QTest::newRow("one byte over") << "file17" << int(S::TooLarge) << QByteArray();
    QTest::newRow("directory") << "dir" << int(S::NotAFile) << QByteArray();
    QTest::newRow("device") << "device" << int(S::NotAFile) << QByteArray();
}

void TestIniFile::testReadStatus()
{
    QFETCH(QString, setup);
    QFETCH(int, status);
    QFETCH(QByteArray, text);
    QTemporaryDir dir;
    QString path = dir.filePath("Vortella.ini");
    if (setup.startsWith("file"))
        writeAll(path, "[a]\nk=123456\n" + QByteArray(setup == "file17" ? 4 : 3, '#'));
    else if (setup == "dir")
        QVERIFY(QDir(dir.path()).mkdir("Vortella.ini"));
    else if (setup == "device")
        path = "/dev/zero";   // would never end if read whole
    IniFile::ReadStatus got;
    const IniFile ini = IniFile::read(path, 16, &got);
    QCOMPARE(int(got), status);
    QCOMPARE(ini.text(), status == int(IniFile::ReadStatus::Read) ? text + "###" : QByteArray());
}

void TestIniFile::testSaveFails_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("reason");
    // Cases that fail for root too, as the tests may run as root.
    QTest::newRow("directory of that name") << "dir" << "на его месте находится папка с тем же именем";
    QTest::newRow("folder missing") << "missing" << "папки %1/missing не существует";
    QTest::newRow("folder is a file") << "under-file" << "%1/plain — не папка";
    QTest::newRow("device of that name") << "device" << "это не обычный файл";
    QTest::newRow("/proc") << "proc" << "в папке /proc не удалось создать временный файл";
    QTest::newRow("read-only folder") << "read-only" << "нет прав на запись в папку %1";
}

void TestIniFile::testSaveFails()
{
    QFETCH(QString, setup);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path = dir.filePath("Vortella.ini");
    if (setup == "dir") {
        QVERIFY(QDir(dir.path()).mkdir("Vortella.ini"));
    } else if (setup == "missing") {
        path = dir.filePath("missing/Vortella.ini");
    } else if (setup == "under-file") {
        writeAll(dir.filePath("plain"), "keep");
        path = dir.filePath("plain/Vortella.ini");
    } else if (setup == "device") {
        QVERIFY(QFile::link("/dev/full", path));
    } else if (setup == "proc") {
        path = "/proc/Vortella.ini";
        if (geteuid() != 0)
            reason = "нет прав на запись в папку /proc";
    } else if (setup == "read-only") {
        if (geteuid() == 0)
            QSKIP("root writes into a read-only folder");
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    IniFile ini;
    ini.writeInteger("a", "k", 1);
    QString why;
    QVERIFY(!ini.save(path, &why));
    QCOMPARE(why, reason.contains("%1") ? reason.arg(dir.path()) : reason);
    // Nothing left behind, nothing changed.
    QCOMPARE(readAll(dir.filePath("plain")), QByteArray(setup == "under-file" ? "keep" : ""));
    QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    left.removeAll("plain");
    QCOMPARE(left, setup == "dir" || setup == "device" ? QStringList{"Vortella.ini"} : QStringList{});
}

void TestIniFile::testSaveReplacesWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Vortella.ini");
    writeAll(path, QByteArray(5000, ';'));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QFileDevice::Permissions before = QFile::permissions(path);
    IniFile ini(";\n");
    ini.writeInteger("a", "k", -7);
    QString why;
    QVERIFY2(ini.save(path, &why), qPrintable(why));
    QCOMPARE(readAll(path), QByteArray(";\n\n[a]\nk=-7\n"));
    QCOMPARE(QFile::permissions(path), before);   // kept through the rename
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Vortella.ini"});
}

void TestIniFile::testFailedWriteKeepsOldFile()
{
    // A file size limit makes the write fail half way, for root too.
    QTemporaryDir dir;
    const QString path = dir.filePath("Vortella.ini");
    const QByteArray old = "; old\n[a]\nk=1\n";
    writeAll(path, old);
    IniFile ini(old + QByteArray(100000, ';'));
    ini.writeInteger("a", "k", 2);

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 50000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString why;
    const bool ok = ini.save(path, &why);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);

    QVERIFY(!ok);
    QCOMPARE(why, QStringLiteral("превышен допустимый размер файла"));
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Vortella.ini"});
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "test_inifile.moc"
