/*
 * Runs IniFile's read, save and saveUserFile against real files, mostly in a temporary folder made
 * anew for each test row, and checks the status or reason, the bytes on disk and often the
 * folder's listing. The _data slots fill tables; a setup word from a row tells the test which
 * file, link, folder or owner to prepare before the one call under test. After a failed save the
 * old bytes must still be there and no temporary may be left. Reasons are compared word for word,
 * so a changed message must be changed in the tables too. Some cases depend on root rights or on a
 * mount and are skipped without them.
 */
#include "files/inifile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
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
    void testFullDiskKeepsOldFile_data();
    void testFullDiskKeepsOldFile();
    void testUserFileOwners_data();
    void testUserFileOwners();
    void testStaleTemporariesCleared();

private:
    static QByteArray readAll(const QString &path);
    static void writeAll(const QString &path, const QByteArray &text);
};

// A file that is missing or can't be opened gives the same empty bytes as an empty file, so
// callers can compare with "" where no file is expected.
QByteArray TestIniFile::readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed check returns from this helper only: the test is marked as failed, but its caller goes
// on with the file as it stands.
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
    // The word "none" matches no branch of the test, so nothing is created at the path.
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
    // The text is 13 bytes: 4 for "[a]" and its line end, 9 for the key's line. Three '#' make the
    // 16 that the read below allows, and four make 17, one too many.
    if (setup.startsWith("file"))
        writeAll(path, "[a]\nk=123456\n" + QByteArray(setup == "file17" ? 4 : 3, '#'));
    else if (setup == "dir")
        QVERIFY(QDir(dir.path()).mkdir("Vortella.ini"));
    else if (setup == "device")
        path = "/dev/zero";   // would never end if read whole
    // It has no starting value, so the comparison below relies on read storing a status in every
    // case, failures included.
    IniFile::ReadStatus got;
    const IniFile ini = IniFile::read(path, 16, &got);
    QCOMPARE(int(got), status);
    // Only the row that is read whole expects its padding back; the others must give an empty
    // text, with no part of what was read.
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
        // The folder takes the very name the file should get, so a rename over it can't succeed.
        QVERIFY(QDir(dir.path()).mkdir("Vortella.ini"));
    } else if (setup == "missing") {
        path = dir.filePath("missing/Vortella.ini");
    } else if (setup == "under-file") {
        writeAll(dir.filePath("plain"), "keep");
        path = dir.filePath("plain/Vortella.ini");
    } else if (setup == "device") {
        // The path is a link to a device, not a device itself: the link must still stand in the
        // folder after the refused save.
        QVERIFY(QFile::link("/dev/full", path));
    } else if (setup == "proc") {
        // Root passes the check of rights on /proc and fails only when the temporary file is
        // created; other users are stopped earlier, so the expected reason depends on who runs the
        // test.
        path = "/proc/Vortella.ini";
        if (geteuid() != 0)
            reason = "нет прав на запись в папку /proc";
    } else if (setup == "read-only") {
        if (geteuid() == 0)
            QSKIP("root writes into a read-only folder");
        // Reading and entering stay allowed, so the listing below still works; only creating files
        // is refused.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    IniFile ini;
    ini.writeInteger("a", "k", 1);
    QString why;
    QVERIFY(!ini.save(path, &why));
    // The folder's name is random, so it is put in here. Reasons without a place for it are
    // compared as they are, since arg() warns when there is no marker to replace.
    QCOMPARE(why, reason.contains("%1") ? reason.arg(dir.path()) : reason);
    // Nothing left behind, nothing changed.
    QCOMPARE(readAll(dir.filePath("plain")), QByteArray(setup == "under-file" ? "keep" : ""));
    // QDir::System is needed for the link to a device, which a listing of plain files and folders
    // would leave out.
    QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    left.removeAll("plain");
    QCOMPARE(left, setup == "dir" || setup == "device" ? QStringList{"Vortella.ini"} : QStringList{});
}

void TestIniFile::testSaveReplacesWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Vortella.ini");
    // The old file is far longer than the new text, so leftovers of an overwrite in place would
    // show in the exact comparison below.
    writeAll(path, QByteArray(5000, ';'));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // Read back from the file, not taken from the flags set above, because Qt also reports the
    // rights of the current user.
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
    // The text is 14 + 100000 bytes, about twice the limit set below, so the write starts well and
    // breaks off later.
    IniFile ini(old + QByteArray(100000, ';'));
    ini.writeInteger("a", "k", 2);

    // By default this signal ends the process; ignored, it lets the write return an error that
    // save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard one stays, so the old value can be put back without
    // root rights.
    small.rlim_cur = 50000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString why;
    const bool ok = ini.save(path, &why);
    // Put back before any check: a failing check leaves the function at once, and the limit would
    // then hold for the rest of the process, the test's own output included.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);

    QVERIFY(!ok);
    QCOMPARE(why, QStringLiteral("превышен допустимый размер файла"));
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Vortella.ini"});
}

void TestIniFile::testFullDiskKeepsOldFile_data()
{
    QTest::addColumn<int>("bytes");
    // A text below Qt's write buffer was once kept there and lost by the commit unseen.
    QTest::newRow("10 B") << 10;
    QTest::newRow("1 KiB") << 1024;
    QTest::newRow("16 KiB") << 16 * 1024;
    // More than the whole 64 KiB file system holds, while the smaller texts fail only because it
    // has been filled.
    QTest::newRow("100 KiB") << 100 * 1024;
}

// A real full file system: a small tmpfs filled to its last page.
void TestIniFile::testFullDiskKeepsOldFile()
{
    QFETCH(int, bytes);
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP(qPrintable(QStringLiteral("no tmpfs can be mounted here: %1")
                             .arg(QString::fromLocal8Bit(std::strerror(errno)))));
    // Declared after `dir`, so it runs first: the folder can be removed only once nothing is
    // mounted on it. It also covers the early returns of failed checks.
    const auto unmount = qScopeGuard([&] { ::umount(mountPoint.constData()); });
    const QString path = dir.filePath("Vortella.ini");
    const QByteArray old = "[a]\nk=1\n";
    // Written before the disk is filled, as there would be no room for it afterwards.
    writeAll(path, old);
    {
        QFile fill(dir.filePath("fill"));
        // Unbuffered, so that each write meets the disk itself; a buffered one could report
        // success for bytes still in memory, and the loop would not stop at the right place.
        QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (fill.write(block) == block.size()) {
        }
    }
    IniFile ini(QByteArray(bytes, ';'));
    // Both ways of saving run on the same full disk, so the first failure must leave the folder as
    // it was for the second.
    for (const bool userFile : {false, true}) {
        QString why;
        QVERIFY(!(userFile ? ini.saveUserFile(path, &why) : ini.save(path, &why)));
        QCOMPARE(why, QStringLiteral("на диске не хватает места"));
        QCOMPARE(readAll(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"Vortella.ini", "fill"}));
    }
}

void TestIniFile::testUserFileOwners_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("reason");   // empty: written
    QTest::newRow("own file") << "own" << "";
    QTest::newRow("own link to own file") << "own link" << "";
    QTest::newRow("own folder linked") << "linked folder" << "";
    // Root's settings beside a portable copy, where another user placed a decoy.
    QTest::newRow("another user's file") << "other file" << "файл принадлежит другому пользователю";
    QTest::newRow("another user's link")
        << "other link" << "на его месте стоит символическая ссылка другого пользователя";
    QTest::newRow("own link to another user's file")
        << "link to other" << "символическая ссылка на его месте ведёт к файлу другого пользователя";
}

void TestIniFile::testUserFileOwners()
{
    QFETCH(QString, setup);
    QFETCH(QString, reason);
    constexpr uid_t kNobody = 65534;
    // Matches the three setups in which a file or link changes hands.
    const bool needsRoot = setup.contains("other");
    if (needsRoot && geteuid() != 0)
        QSKIP("only root can give a file to another user");
    QTemporaryDir dir;
    const QString target = dir.filePath("target.ini");
    const QByteArray old = "[a]\nk=1\n";
    writeAll(target, old);
    QString path = dir.filePath("Vortella.ini");
    const QByteArray targetName = QFile::encodeName(target), linkName = QFile::encodeName(path);
    if (setup == "own" || setup == "other file") {
        path = target;
    } else if (setup == "linked folder") {
        // The link leads back to the same folder, so config/target.ini is target.ini itself and
        // the check of `target` below sees what was written through it.
        QVERIFY(QFile::link(dir.path(), dir.filePath("config")));
        path = dir.filePath("config/target.ini");
    } else {
        QVERIFY(QFile::link(target, path));
    }
    if (setup == "other file" || setup == "link to other")
        QCOMPARE(::chown(targetName.constData(), kNobody, kNobody), 0);
    // lchown changes the link's own owner; chown would follow it and give away the target instead.
    if (setup == "other link")
        QCOMPARE(::lchown(linkName.constData(), kNobody, kNobody), 0);

    QString why;
    const bool saved = IniFile("[a]\nk=2\n").saveUserFile(path, &why);
    // An empty reason stands for success, so a save that works must leave `why` empty as well.
    QCOMPARE(why, reason);
    QCOMPARE(saved, reason.isEmpty());
    QCOMPARE(readAll(target), saved ? QByteArray("[a]\nk=2\n") : old);
    // A link written through stays the link.
    if (setup.contains(" link"))
        QVERIFY(QFileInfo(dir.filePath("Vortella.ini")).isSymLink());
}

// Temporaries of saves that were killed before their rename, and what merely looks like one.
void TestIniFile::testStaleTemporariesCleared()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Vortella.ini");
    // An hour either way of now: how long the save itself takes does not matter.
    const QDateTime longAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    const QDateTime underWay = QDateTime::currentDateTimeUtc().addSecs(3600);
    const QStringList stale{"Vortella.ini.Ab12Cd", "Vortella.ini.zzzzzz"};
    // Each name misses one condition: Fresh1 is too new, bak and Ab12Cd7 don't have six characters
    // at the end, Other.ini belongs to another file, and Link12 is a link.
    const QStringList kept{"Vortella.ini.Fresh1", "Vortella.ini.bak", "Vortella.ini.Ab12Cd7",
                           "Other.ini.Ab12Cd", "Vortella.ini.Link12"};
    for (const QString &name : stale + kept) {
        if (name == "Vortella.ini.Link12") {
            // The target comes earlier in the list, so it exists by now. It is old, so a check
            // that followed the link would take Link12 for stale.
            QVERIFY(QFile::link(dir.filePath("Other.ini.Ab12Cd"), dir.filePath(name)));
            continue;
        }
        writeAll(dir.filePath(name), "partial");
        QFile file(dir.filePath(name));
        // The time is set after the text is written, since writing would renew it. ReadWrite opens
        // the file without emptying it.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(name == "Vortella.ini.Fresh1" ? underWay : longAgo,
                                 QFileDevice::FileModificationTime));
    }
    QString why;
    QVERIFY2(IniFile("[a]\nk=1\n").saveUserFile(path, &why), qPrintable(why));
    QStringList expected = kept + QStringList{"Vortella.ini"};
    expected.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
             expected);
}

// A core application is enough here, so the tests run without a display.
QTEST_GUILESS_MAIN(TestIniFile)
#include "test_inifile.moc"
