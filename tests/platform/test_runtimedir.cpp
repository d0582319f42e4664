// The private runtime folder a start without a login session gets, so Qt stays quiet.

#include "platform/core/runtimedir.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <unistd.h>

using namespace vortella;

class TestRuntimeDir : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { qunsetenv("XDG_RUNTIME_DIR"); }
    void testMadeWhenUnset();
    void testLeftAloneWhenSet();
};

void TestRuntimeDir::testMadeWhenUnset()
{
    qunsetenv("XDG_RUNTIME_DIR");
    QString path;
    {
        const RuntimeDir dir;
        path = dir.createdPath();
        QVERIFY(!path.isEmpty());
        QCOMPARE(qEnvironmentVariable("XDG_RUNTIME_DIR"), path);
        const QFileInfo info(path);
        QVERIFY(info.isDir());
        QCOMPARE(info.ownerId(), uint(getuid()));
        // The owner's bits only (the "user" ones repeat them for the caller), nothing for the
        // group or others.
        QCOMPARE(info.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Qt takes it as it is, without a word.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), path);
    }
    QVERIFY(!QFileInfo::exists(path));
}

void TestRuntimeDir::testLeftAloneWhenSet()
{
    const QString own = QDir::tempPath();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(own));
    const RuntimeDir dir;
    QVERIFY(dir.createdPath().isEmpty());
    QCOMPARE(qEnvironmentVariable("XDG_RUNTIME_DIR"), own);
}

QTEST_GUILESS_MAIN(TestRuntimeDir)
#include "test_runtimedir.moc"
