#include "hosts/scripteddialogs.h"
#include "settings/core/colorfile.h"
#include "settings/core/colorsettings.h"
#include "settings/core/settingslocation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortella;

// Tests run as root, where a folder without write rights still takes files: the folder's
// answer is put in instead of being read from the file system.
class TestSettingsLocation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void testWritableFolderKeepsFileBeside();
    void testReadOnlyFolderReadsFileBeside();
    void testUserFileIsNotReseeded();
    void testReadOnlyFolderWithoutFileGivesDefaults();
    void testUserFolderCannotBeCreated();
    void testLayouts_data();
    void testLayouts();
    void testInstalledProgramWritesOnlyTheUsersFile();
    void testUserFolder_data();
    void testUserFolder();
    void testFolderWritable();
    void testLockedFolderSaveSaysWhereColorsWent();

private:
    static QByteArray readAll(const QString &path);
    static void writeAll(const QString &path, const QByteArray &text);
    static bool never(const QString &) { return false; }
    static bool always(const QString &) { return true; }

    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_program;  // the executable's folder
    QString m_user;     // ~/.config/Vortella, not created yet
};

QByteArray TestSettingsLocation::readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestSettingsLocation::writeAll(const QString &path, const QByteArray &text)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

void TestSettingsLocation::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    m_program = m_tmp->filePath(QStringLiteral("unpacked/vortella"));
    QVERIFY(QDir().mkpath(m_program));
    m_user = m_tmp->filePath(QStringLiteral("home/.config/Vortella"));
}

void TestSettingsLocation::testWritableFolderKeepsFileBeside()
{
    writeAll(m_program + QStringLiteral("/Vortella.ini"), "[ColorA1]\nR=7\n");
    QStringList asked;
    const auto files = SettingsLocation::resolve(m_program, m_user, [&](const QString &dir) {
        asked << dir;
        return true;
    });
    QCOMPARE(files.own, m_program + QStringLiteral("/Vortella.ini"));
    QCOMPARE(files.seed, QString());
    QCOMPARE(files.lockedFolder, QString());
    QCOMPARE(asked, QStringList{m_program});
    QVERIFY(!QFileInfo::exists(m_user));
}

// A folder the user cannot write: the file beside the program is read until the first save,
// which creates the user's own file from it; nothing is created before.
void TestSettingsLocation::testReadOnlyFolderReadsFileBeside()
{
    const QString beside = m_program + QStringLiteral("/Vortella.ini");
    const QByteArray seed = "; the classroom's colours\n[ColorA1]\nR=7\nG=8\nB=9\n";
    writeAll(beside, seed);
    // Installed files are read-only; the user's file must still take saves.
    QVERIFY(QFile::setPermissions(beside, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    const auto files = SettingsLocation::resolve(m_program, m_user, &never);
    QCOMPARE(files.own, m_user + QStringLiteral("/Vortella.ini"));
    QCOMPARE(files.seed, beside);
    QCOMPARE(files.lockedFolder, m_program);
    QVERIFY(!QFileInfo::exists(m_user));

    const ColorFile file(files.own, files.seed);
    ColorTable table = file.load();
    QCOMPARE(table.colorA1, (ColorSlot{7, 8, 9}));
    QVERIFY(!QFileInfo::exists(m_user));
    table.colorGrid = ColorSlot{1, 2, 3};
    QVERIFY(file.save(table));
    QCOMPARE(file.load(), table);
    QVERIFY(readAll(files.own).startsWith("; the classroom's colours\n[ColorA1]\nR=7\nG=8\nB=9\n"));
    QVERIFY(QFileInfo(files.own).permissions().testFlag(QFile::WriteOwner));
    // The file beside the program is left as it was.
    QCOMPARE(readAll(beside), seed);
}

void TestSettingsLocation::testUserFileIsNotReseeded()
{
    writeAll(m_program + QStringLiteral("/Vortella.ini"), "[ColorA1]\nR=7\n");
    writeAll(m_user + QStringLiteral("/Vortella.ini"), "[ColorA1]\nR=200\n");
    const auto files = SettingsLocation::resolve(m_program, m_user, &never);
    QCOMPARE(ColorFile(files.own, files.seed).load().colorA1.R, 200);
}

void TestSettingsLocation::testReadOnlyFolderWithoutFileGivesDefaults()
{
    const auto files = SettingsLocation::resolve(m_program, m_user, &never);
    const ColorFile file(files.own, files.seed);
    QCOMPARE(file.load(), ColorTable{});
    QVERIFY(!QFileInfo::exists(m_user));
    ColorTable table;
    table.colorArea = ColorSlot{0, 0, 64};
    QVERIFY(file.save(table));
    QCOMPARE(file.load(), table);
    QVERIFY(!QFileInfo::exists(m_program + QStringLiteral("/Vortella.ini")));
}

// No per-user folder can be made (a file stands where ~/.config should be): the file beside
// the program is still read, and a save says which folder failed.
void TestSettingsLocation::testUserFolderCannotBeCreated()
{
    writeAll(m_program + QStringLiteral("/Vortella.ini"), "[ColorArea]\nR=1\nG=2\nB=3\n");
    writeAll(m_tmp->filePath(QStringLiteral("home/.config")), "not a folder");
    const auto files = SettingsLocation::resolve(m_program, m_user, &never);
    const ColorFile file(files.own, files.seed);
    QCOMPARE(file.load().colorArea, (ColorSlot{1, 2, 3}));
    QString reason;
    QVERIFY(!file.save(ColorTable{}, &reason));
    QCOMPARE(reason, QStringLiteral("папку %1 не удалось создать").arg(m_user));
}

// Which files a program uses by where it lies: an installed one (<prefix>/lib/vortella) reads
// the system-wide file and saves into the user's, even where it could write beside itself.
void TestSettingsLocation::testLayouts_data()
{
    QTest::addColumn<QString>("program");  // "@" stands for the temporary folder
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("own");      // "~" stands for the user's folder
    QTest::addColumn<QString>("seed");
    QTest::newRow("/usr") << "/usr/lib/vortella" << true << "~" << "/etc/vortella/Vortella.ini";
    QTest::newRow("/usr, through a dot") << "/usr/lib/./vortella/" << false << "~"
                                         << "/etc/vortella/Vortella.ini";
    QTest::newRow("/usr/local") << "/usr/local/lib/vortella" << false << "~"
                                << "/usr/local/etc/vortella/Vortella.ini";
    QTest::newRow("any prefix") << "@/opt/lib/vortella" << true << "~"
                                << "@/opt/etc/vortella/Vortella.ini";
    QTest::newRow("a package's staging folder") << "@/stage/usr/lib/vortella" << true << "~"
                                                << "@/stage/etc/vortella/Vortella.ini";
    QTest::newRow("build folder") << "@/build/src" << true << "@/build/src/Vortella.ini" << "";
    QTest::newRow("read-only build folder") << "@/build/src" << false << "~"
                                            << "@/build/src/Vortella.ini";
    QTest::newRow("a folder named vortella elsewhere") << "@/share/vortella" << true
                                                       << "@/share/vortella/Vortella.ini" << "";
}

void TestSettingsLocation::testLayouts()
{
    QFETCH(QString, program);
    QFETCH(bool, writable);
    QFETCH(QString, own);
    QFETCH(QString, seed);
    const auto expand = [&](QString p) {
        if (p == QLatin1String("~"))
            return m_user + QStringLiteral("/Vortella.ini");
        return p.replace(QLatin1Char('@'), m_tmp->path());
    };
    const auto files = SettingsLocation::resolve(expand(program), m_user, writable ? &always : &never);
    QCOMPARE(files.own, expand(own));
    QCOMPARE(files.seed, expand(seed));
}

// The installed program, run by a user who could write into its folder (root): the
// administrator's file is read, never written; the user's save goes into the user's file.
void TestSettingsLocation::testInstalledProgramWritesOnlyTheUsersFile()
{
    const QString program = m_tmp->filePath(QStringLiteral("usr/lib/vortella"));
    QVERIFY(QDir().mkpath(program));
    const QString system = m_tmp->filePath(QStringLiteral("etc/vortella/Vortella.ini"));
    const QByteArray admin = "; the school's colours\n[ColorArea]\nR=0\nG=0\nB=40\n";
    writeAll(system, admin);

    const auto files = SettingsLocation::resolve(program, m_user, &always);
    QCOMPARE(files.seed, system);
    const ColorFile file(files.own, files.seed);
    ColorTable table = file.load();
    QCOMPARE(table.colorArea, (ColorSlot{0, 0, 40}));
    table.colorA1 = ColorSlot{9, 9, 9};
    QVERIFY(file.save(table));
    QCOMPARE(ColorFile(files.own).load(), table);
    QCOMPARE(readAll(system), admin);
    QVERIFY(QDir(program).isEmpty());
}

void TestSettingsLocation::testUserFolder_data()
{
    QTest::addColumn<QByteArray>("xdg");  // "-" leaves the variable unset
    QTest::addColumn<QString>("expected");
    const QString home = QDir::homePath();
    QTest::newRow("unset") << QByteArray("-") << home + QStringLiteral("/.config/Vortella");
    QTest::newRow("empty") << QByteArray("") << home + QStringLiteral("/.config/Vortella");
    QTest::newRow("relative") << QByteArray("cfg") << home + QStringLiteral("/.config/Vortella");
    QTest::newRow("absolute") << QByteArray("/srv/cfg") << QStringLiteral("/srv/cfg/Vortella");
}

void TestSettingsLocation::testUserFolder()
{
    QFETCH(QByteArray, xdg);
    QFETCH(QString, expected);
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    if (xdg == "-")
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", xdg);
    const QString folder = SettingsLocation::userFolder();
    if (wasSet)
        qputenv("XDG_CONFIG_HOME", saved);
    else
        qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(folder, expected);
}

void TestSettingsLocation::testFolderWritable()
{
    QVERIFY(SettingsLocation::folderWritable(m_program));
    QVERIFY(!SettingsLocation::folderWritable(m_program + QStringLiteral("/missing")));
    // The answer comes from a file created and removed again.
    QCOMPARE(QDir(m_program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    writeAll(m_program + QStringLiteral("/file"), "x");
    QVERIFY(!SettingsLocation::folderWritable(m_program + QStringLiteral("/file")));
}

// A copy in a folder the user cannot write (a school share, Program Files): the colours go to
// the user's own file, and the first save says where; later saves say nothing more.
void TestSettingsLocation::testLockedFolderSaveSaysWhereColorsWent()
{
    const auto files = SettingsLocation::resolve(m_program, m_user, &never);
    ColorTable table;
    ScriptedDialogs dialogs;
    ColorSettings colors(table, dialogs, files.own, files.seed, files.lockedFolder);
    QVERIFY(colors.saveColors());
    QVERIFY(colors.saveColors());
    QCOMPARE(dialogs.messages(),
             QStringList{ColorSettings::savedElsewhereMessage(m_program, files.own)});
    QVERIFY(dialogs.messages().at(0).contains(QDir::toNativeSeparators(files.own)));
    QVERIFY(QFileInfo::exists(files.own));
    QVERIFY(!QFileInfo::exists(m_program + QStringLiteral("/Vortella.ini")));
}

QTEST_GUILESS_MAIN(TestSettingsLocation)
#include "test_settingslocation.moc"
