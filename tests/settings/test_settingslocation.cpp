#include "settings/core/colorfile.h"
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
    void testReadOnlyFolderSeedsUserFile();
    void testUserFileIsNotReseeded();
    void testReadOnlyFolderWithoutFileGivesDefaults();
    void testUserFolder_data();
    void testUserFolder();
    void testFolderWritable();

private:
    static QByteArray readAll(const QString &path);
    static void writeAll(const QString &path, const QByteArray &text);
    static bool never(const QString &) { return false; }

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
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

void TestSettingsLocation::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    m_program = m_tmp->filePath(QStringLiteral("lib/vortella"));
    QVERIFY(QDir().mkpath(m_program));
    m_user = m_tmp->filePath(QStringLiteral("home/.config/Vortella"));
}

void TestSettingsLocation::testWritableFolderKeepsFileBeside()
{
    writeAll(m_program + QStringLiteral("/Vortella.ini"), "[ColorA1]\nR=7\n");
    QStringList asked;
    const QString path = SettingsLocation::resolve(m_program, m_user, [&](const QString &dir) {
        asked << dir;
        return true;
    });
    QCOMPARE(path, m_program + QStringLiteral("/Vortella.ini"));
    QCOMPARE(asked, QStringList{m_program});
    QVERIFY(!QFileInfo::exists(m_user));
}

void TestSettingsLocation::testReadOnlyFolderSeedsUserFile()
{
    const QString beside = m_program + QStringLiteral("/Vortella.ini");
    const QByteArray seed = "; the classroom's colours\n[ColorA1]\nR=7\nG=8\nB=9\n";
    writeAll(beside, seed);
    // Installed files are read-only; the user's copy must still take saves.
    QVERIFY(QFile::setPermissions(beside, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    const QString path = SettingsLocation::resolve(m_program, m_user, &never);
    QCOMPARE(path, m_user + QStringLiteral("/Vortella.ini"));
    QCOMPARE(readAll(path), seed);
    QVERIFY(QFileInfo(path).permissions().testFlag(QFile::WriteOwner));

    const ColorFile file(path);
    ColorTable table = file.load();
    QCOMPARE(table.ColorA1, (ColorSlot{7, 8, 9}));
    table.ColorGrid = ColorSlot{1, 2, 3};
    QVERIFY(file.save(table));
    QCOMPARE(file.load(), table);
    // The file beside the program is left as installed.
    QCOMPARE(readAll(beside), seed);
}

void TestSettingsLocation::testUserFileIsNotReseeded()
{
    writeAll(m_program + QStringLiteral("/Vortella.ini"), "[ColorA1]\nR=7\n");
    QVERIFY(QDir().mkpath(m_user));
    const QByteArray own = "[ColorA1]\nR=200\n";
    writeAll(m_user + QStringLiteral("/Vortella.ini"), own);

    const QString path = SettingsLocation::resolve(m_program, m_user, &never);
    QCOMPARE(path, m_user + QStringLiteral("/Vortella.ini"));
    QCOMPARE(readAll(path), own);
}

void TestSettingsLocation::testReadOnlyFolderWithoutFileGivesDefaults()
{
    const QString path = SettingsLocation::resolve(m_program, m_user, &never);
    QCOMPARE(path, m_user + QStringLiteral("/Vortella.ini"));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(QFileInfo(m_user).isDir());  // ready for the first save

    const ColorFile file(path);
    QCOMPARE(file.load(), ColorTable{});
    ColorTable table;
    table.ColorArea = ColorSlot{0, 0, 64};
    QVERIFY(file.save(table));
    QCOMPARE(file.load(), table);
    QVERIFY(!QFileInfo::exists(m_program + QStringLiteral("/Vortella.ini")));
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
    writeAll(m_program + QStringLiteral("/file"), "x");
    QVERIFY(!SettingsLocation::folderWritable(m_program + QStringLiteral("/file")));
}

QTEST_GUILESS_MAIN(TestSettingsLocation)
#include "test_settingslocation.moc"
