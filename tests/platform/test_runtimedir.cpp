// The private runtime folder a start without a login session gets, so Qt stays quiet.

#include "platform/runtimedir.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <unistd.h>

using namespace vortella;

namespace {

// Qt takes the folder named as it is, without a word.
void checkQtTakesIt(const QString &path)
{
    QCOMPARE(qEnvironmentVariable("XDG_RUNTIME_DIR"), path);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), path);
}

} // namespace

class TestRuntimeDir : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void testOwnFolderWhenUnset();
    void testFreshFolderWhenOwnIsNotPrivate();
    void testLeftAloneWhenSet();

private:
    QTemporaryDir m_temp;
};

void TestRuntimeDir::init()
{
    // A temporary folder of the test's own stands for /tmp.
    QVERIFY(m_temp.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    qunsetenv("XDG_RUNTIME_DIR");
}

void TestRuntimeDir::cleanup()
{
    QDir(RuntimeDir::ownPath()).removeRecursively();
    qunsetenv("XDG_RUNTIME_DIR");
    qunsetenv("TMPDIR");
}

void TestRuntimeDir::testOwnFolderWhenUnset()
{
    const QString own = RuntimeDir::ownPath();
    QVERIFY(own.startsWith(m_temp.path()));
    {
        const RuntimeDir dir;
        QCOMPARE(dir.path(), own);
        const QFileInfo info(own);
        QVERIFY(info.isDir());
        QCOMPARE(info.ownerId(), uint(getuid()));
        QCOMPARE(info.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        checkQtTakesIt(own);
    }
    // Kept for the next start, which takes it again.
    qunsetenv("XDG_RUNTIME_DIR");
    const RuntimeDir again;
    QCOMPARE(again.path(), own);
}

void TestRuntimeDir::testFreshFolderWhenOwnIsNotPrivate()
{
    // Someone left the name open to others: it is not taken.
    const QString own = RuntimeDir::ownPath();
    QVERIFY(QDir().mkdir(own));
    QVERIFY(QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                           | QFile::WriteOther | QFile::ExeOther));
    QString fresh;
    {
        const RuntimeDir dir;
        fresh = dir.path();
        QVERIFY(!fresh.isEmpty());
        QVERIFY(fresh != own);
        checkQtTakesIt(fresh);
    }
    QVERIFY(!QFileInfo::exists(fresh));
}

void TestRuntimeDir::testLeftAloneWhenSet()
{
    const QString session = m_temp.path();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(session));
    const RuntimeDir dir;
    QVERIFY(dir.path().isEmpty());
    QCOMPARE(qEnvironmentVariable("XDG_RUNTIME_DIR"), session);
    QVERIFY(!QFileInfo::exists(RuntimeDir::ownPath()));
}

QTEST_GUILESS_MAIN(TestRuntimeDir)
#include "test_runtimedir.moc"
