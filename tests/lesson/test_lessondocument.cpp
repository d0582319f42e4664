#include "lesson/core/lessondocument.h"
#include "lesson/core/lessonerror.h"
#include "lesson/core/lessonform.h"
#include "lesson/core/recentlessons.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#if !defined(_WIN32)
#include <unistd.h>
#endif

using namespace vortella;

namespace {

// A window with three fields, the sweep's starting empty.
class TwoFields : public LessonForm
{
public:
    QString a1 = QStringLiteral("1"), step = QStringLiteral("0,01"), sweepStart;
    void capture(Lesson &lesson) const override
    {
        lesson.setFieldText(LessonKey::A1, a1, QLatin1Char(','));
        lesson.setFieldText(LessonKey::Step, step, QLatin1Char(','));
        lesson.setFieldText(LessonKey::SweepA2Start, sweepStart, QLatin1Char(','));
    }
    void apply(const Lesson &lesson) override
    {
        a1 = lesson.fieldText(LessonKey::A1, QLatin1Char(',')).value_or(a1);
        step = lesson.fieldText(LessonKey::Step, QLatin1Char(',')).value_or(step);
        sweepStart = lesson.fieldText(LessonKey::SweepA2Start, QLatin1Char(',')).value_or(sweepStart);
    }
};

void open(LessonDocument &doc, const QString &path)
{
    doc.show(doc.read(path), path);
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Opening fills the windows, what the file leaves out at the start-up values; a bad file
// changes nothing; saving takes every window, an emptied field's key removed.
class TestLessonDocument : public QObject
{
    Q_OBJECT

private slots:
    void testOpenSaveOpen();
    void testStartupValues();
    void testBadFileChangesNothing();
    void testRecentList();
    void testRecentNamesRoundTrip();
    void testRecentListOfAnotherUser();

private:
    QString write(const QString &name, const QByteArray &text);
    QTemporaryDir m_dir;
};

// Ends the test program on failure, because QVERIFY returns no value and so cannot be used in a
// function that has to return one.
QString TestLessonDocument::write(const QString &name, const QByteArray &text)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestLessonDocument::testOpenSaveOpen()
{
    TwoFields form;
    RecentLessons recent;
    LessonDocument doc({&form}, recent);
    doc.takeStartupValues();
    QCOMPARE(doc.caption(QStringLiteral("Vortella")), QStringLiteral("Vortella"));

    const QString path = write(QStringLiteral("a.vortella"),
                               "[Lesson]\nFormat=1\nTitle[en]=Beats\nAuthor=Petrova\n"
                               "[Oscillations]\nA1=2.5\n");
    open(doc, path);
    QCOMPARE(form.a1, QStringLiteral("2,5"));
    QCOMPARE(form.step, QStringLiteral("0,01"));  // not in the file: the start-up value
    QCOMPARE(doc.caption(QStringLiteral("Vortella")), QStringLiteral("Vortella — Beats"));
    QVERIFY(!doc.modified());

    form.step = QStringLiteral("0,5");
    QVERIFY(doc.modified());
    QCOMPARE(doc.caption(QStringLiteral("Vortella")), QStringLiteral("Vortella — Beats*"));
    QVERIFY(doc.save());
    QVERIFY(!doc.modified());
    // Read and closed again: Windows replaces no file that is still open.
    const QByteArray text = readAll(path);
    QVERIFY2(text.contains("Author=Petrova\n") && text.contains("A1=2.5\n")
                 && text.contains("Step=0.5\n"),
             text.constData());

    TwoFields other;
    LessonDocument second({&other}, recent);
    open(second, path);
    QCOMPARE(other.step, QStringLiteral("0,5"));
    QCOMPARE(recent.paths(), QStringList{path});

    // A title edited is a change; its leading blank and backslash survive the file.
    LessonDocument::Texts texts = second.texts();
    texts.titles[0] = QStringLiteral(" \\ bu\n ");
    second.setTexts(texts);
    QVERIFY(second.modified());
    QVERIFY(second.save());
    TwoFields third;
    LessonDocument reopened({&third}, recent);
    open(reopened, path);
    QCOMPARE(reopened.texts().titles[0], texts.titles[0]);
}

// A lesson is the whole experiment: what a file leaves out is the start-up value, not the
// previous lesson's; a sweep field emptied loses its key and stays empty.
void TestLessonDocument::testStartupValues()
{
    TwoFields form;
    RecentLessons recent;
    LessonDocument doc({&form}, recent);
    doc.takeStartupValues();
    const QString full = write(QStringLiteral("full.vortella"),
                               "[Lesson]\nFormat=1\n[Oscillations]\nA1=2\nStep=0.5\n"
                               "[Sweep]\nA2Start=0.2\n");
    open(doc, full);
    QCOMPARE(form.sweepStart, QStringLiteral("0,2"));
    const QString bare = write(QStringLiteral("bare.vortella"), "[Lesson]\nFormat=1\n");
    open(doc, bare);
    QCOMPARE(form.a1, QStringLiteral("1"));
    QCOMPARE(form.step, QStringLiteral("0,01"));
    QCOMPARE(form.sweepStart, QString());

    open(doc, full);
    form.sweepStart.clear();
    QVERIFY(doc.modified());
    QVERIFY(doc.save());
    QVERIFY2(!readAll(full).contains("A2Start"), readAll(full).constData());
    form.sweepStart = QStringLiteral("9");
    open(doc, full);
    QCOMPARE(form.sweepStart, QString());
}

void TestLessonDocument::testBadFileChangesNothing()
{
    TwoFields form;
    RecentLessons recent;
    LessonDocument doc({&form}, recent);
    const QString path = write(QStringLiteral("bad.vortella"),
                               "[Lesson]\nFormat=1\n[Oscillations]\nA1=3\nStep=0,1\n");
    QVERIFY_THROWS_EXCEPTION(LessonError, doc.read(path));
    QCOMPARE(form.a1, QStringLiteral("1"));
    QVERIFY(doc.path().isEmpty());
    QVERIFY(!doc.save());  // no file yet: the caller asks for a name
}

// Newest first, once each, eight at most, kept for the next start; a vanished lesson leaves.
void TestLessonDocument::testRecentList()
{
    const QString store = m_dir.filePath(QStringLiteral("config/recent-lessons"));
    QStringList files;
    {
        RecentLessons recent(store);
        for (int i = 0; i < 10; ++i) {
            files << write(QStringLiteral("r%1.vortella").arg(i), "[Lesson]\nFormat=1\n");
            recent.add(files.last());
        }
        recent.add(files[5]);
    }
    // A relative or damaged line (hand-edited) could be neither opened nor removed: it goes.
    {
        QFile edited(store);
        QVERIFY(edited.open(QIODevice::Append));
        edited.write("relative.vortella\n\xff\xfe\n");
    }
    RecentLessons recent(store);
    QCOMPARE(recent.paths(), (QStringList{files[5], files[9], files[8], files[7], files[6],
                                          files[4], files[3], files[2]}));
    QVERIFY(!readAll(store).contains("relative"));

    TwoFields form;
    LessonDocument doc({&form}, recent);
    QVERIFY(QFile::remove(files[9]));
    QVERIFY_THROWS_EXCEPTION(LessonError, doc.read(files[9]));
    QVERIFY(!recent.paths().contains(files[9]));
    QCOMPARE(RecentLessons(store).paths().size(), 7);
}

// Whatever a name holds comes back as it went in, the others beside it; the older form of the
// file, a name a line, is still read.
void TestLessonDocument::testRecentNamesRoundTrip()
{
    const QString store = m_dir.filePath(QStringLiteral("round-trip/recent-lessons"));
    const QString folder = QDir(m_dir.path()).absolutePath() + QLatin1Char('/');
    const QStringList names{
        folder + QStringLiteral("two\nlines.vortella"),
        folder + QStringLiteral("cr\rlf\r\n.vortella"),
        folder + QStringLiteral("per%0Acent%25.vortella"),
        folder + QStringLiteral(" blanks around.vortella "),
        folder + QString(70 * 1024, QLatin1Char('l')) + QStringLiteral(".vortella"),
        folder + QStringLiteral("урок.vortella"),
    };
    {
        RecentLessons recent(store);
        for (auto name = names.rbegin(); name != names.rend(); ++name)
            recent.add(*name);
        QCOMPARE(recent.takeFailure(), QString());
    }
    QCOMPARE(RecentLessons(store).paths(), names);

    const QString older = m_dir.filePath(QStringLiteral("round-trip/older"));
    QFile file(older);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("/a/b.vortella\r\n  /c%25d.vortella  \n\n");
    file.close();
    QCOMPARE(RecentLessons(older).paths(),
             (QStringList{QStringLiteral("/a/b.vortella"), QStringLiteral("/c%25d.vortella")}));
}

// A list file another user placed beside root's settings is neither read nor written through,
// and that is said once.
void TestLessonDocument::testRecentListOfAnotherUser()
{
#if defined(_WIN32)
    QSKIP("files of another user are made with chown, which only POSIX systems have");
#else
    if (geteuid() != 0)
        QSKIP("only root can give a file to another user");
    const QString store = write(QStringLiteral("foreign-recent"), "/etc/decoy\n");
    QCOMPARE(::chown(QFile::encodeName(store).constData(), 65534, 65534), 0);
    RecentLessons recent(store);
    QCOMPARE(recent.paths(), QStringList());
    recent.add(write(QStringLiteral("mine.vortella"), "[Lesson]\nFormat=1\n"));
    recent.add(m_dir.filePath(QStringLiteral("mine.vortella")));
    QCOMPARE(recent.takeFailure(),
             QStringLiteral("Список последних уроков не удалось записать в файл %1: файл "
                            "принадлежит другому пользователю.")
                 .arg(QDir::toNativeSeparators(store)));
    QCOMPARE(recent.takeFailure(), QString());
    QFile file(store);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("/etc/decoy\n"));
#endif
}

QTEST_GUILESS_MAIN(TestLessonDocument)
#include "test_lessondocument.moc"
