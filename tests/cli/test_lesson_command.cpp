// vortella-render --lesson: a lesson's values stand for the options they name, at the place of
// the option, and a bad lesson is refused before anything is drawn.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs the renderer as a separate process and judges it by exit status, standard error and the
// picture files it leaves. Equivalence is tested by drawing twice, once with a lesson and once
// with its values spelled out as options, and comparing the two files byte for byte. Refusals are
// tested by writing faulty lessons, comparing the messages and checking that no picture appeared.
// The runs go through render() and their files share one temporary directory, so a later row or
// step overwrites the files of an earlier one.
class TestLessonCommand : public QObject
{
    Q_OBJECT

private slots:
    void testSamePictureAsOptions_data();
    void testSamePictureAsOptions();
    void testBadLessonRefused();

private:
    // The exit status; the standard error into *err.
    static int render(const QStringList &arguments, QString *err = nullptr);
    static QByteArray readAll(const QString &path);
    QTemporaryDir m_dir;
};

// Returns -1 when the program cannot be started, runs longer than two minutes or crashes. In the
// first two cases *err keeps its earlier contents; otherwise it is replaced, so one string can
// serve several runs.
int TestLessonCommand::render(const QStringList &arguments, QString *err)
{
    QProcess p;
    p.start(QStringLiteral(VORTELLA_RENDER), arguments);
    if (!p.waitForFinished(120000))
        return -1;
    if (err)
        *err = QString::fromUtf8(p.readAllStandardError()).replace(QLatin1String("\r\n"), QLatin1String("\n"));  // Windows: "\r\n"
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// A file that cannot be opened reads as empty, so callers must rule out emptiness before they
// compare two results.
QByteArray TestLessonCommand::readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestLessonCommand::testSamePictureAsOptions_data()
{
    QTest::addColumn<QStringList>("withLesson");
    QTest::addColumn<QStringList>("withOptions");
    const QString circle = QStringLiteral(VORTELLA_EXAMPLES "/02-circle.vortella");
    const QString beats = QStringLiteral(VORTELLA_EXAMPLES "/08-unequal-amplitudes.vortella");
    // The values of the circle lesson written out as options. --hide takes one name at a time and
    // is therefore repeated.
    const QStringList circleOptions = {"--w1", "10", "--w2", "10", "--fi1", "90", "--tmax", "2",
                                       "--step", "0,005", "--alfa", "0", "--beta", "0",
                                       "--hide", "a1", "--hide", "a2"};
    QTest::newRow("circle") << QStringList{"--lesson", circle} << circleOptions;
    // Options apply from left to right. Here --fi1 45 comes after the lesson and wins; in the next
    // row it comes before, and the lesson's 90 replaces it.
    QTest::newRow("a later option overrides")
        << QStringList{"--lesson", circle, "--fi1", "45"} << circleOptions + QStringList{"--fi1", "45"};
    QTest::newRow("an earlier one is overridden")
        << QStringList{"--fi1", "45", "--lesson", circle} << circleOptions;
    // Only a2 and w1 are spelled out, so the picture matches only if the lesson leaves everything
    // else as the program's defaults have it. This row writes the numbers with a point under
    // --lang en, the next with a comma.
    QTest::newRow("english, the point")
        << QStringList{"--lesson", beats, "--lang", "en", "--view", "dimetric"}
        << QStringList{"--lang", "en", "--view", "dimetric", "--a2", "0.5", "--w1", "10.4"};
    QTest::newRow("drawing settings")
        << QStringList{"--lesson", beats, "--depth", "--double-width"}
        << QStringList{"--depth", "--double-width", "--a2", "0,5", "--w1", "10,4"};
}

void TestLessonCommand::testSamePictureAsOptions()
{
    QFETCH(QStringList, withLesson);
    QFETCH(QStringList, withOptions);
    const QString a = m_dir.filePath(QStringLiteral("lesson.png"));
    const QString b = m_dir.filePath(QStringLiteral("options.png"));
    QString err;
    QCOMPARE(render(withLesson + QStringList{a}, &err), 0);
    QVERIFY2(err.isEmpty(), qPrintable(err));
    QCOMPARE(render(withOptions + QStringList{b}), 0);
    // Without this check two missing pictures would both read as empty and compare equal.
    QVERIFY(!readAll(a).isEmpty());
    QVERIFY(readAll(a) == readAll(b));
}

void TestLessonCommand::testBadLessonRefused()
{
    const QString lesson = m_dir.filePath(QStringLiteral("bad.vortella"));
    QFile f(lesson);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // DotDiameter stands on the fourth line, the number the message below must give. The file is
    // closed before the run so that the program sees its full contents.
    f.write("[Lesson]\nFormat=1\n[Drawing]\nDotDiameter=0\n");
    f.close();
    const QString out = m_dir.filePath(QStringLiteral("never.png"));
    QString err;
    QCOMPARE(render({"--lang", "ru", "--lesson", lesson, out}, &err), 2);
    // Only the start is compared: file, line, value and key. The path appears with the platform's
    // own separators, so the expected text converts it too.
    QVERIFY2(err.startsWith(QStringLiteral("Урок %1 не открыт.\nСтрока 4: значение 0 ключа "
                                           "[Drawing] DotDiameter:\n")
                                .arg(QDir::toNativeSeparators(lesson))),
             qPrintable(err));
    QVERIFY(!QFile::exists(out));

    // A main-window value, refused by the build's checks: the file, the line and the key too;
    // the same value from an option after the lesson is the option's.
    QFile huge(lesson);
    // The same path is used again. Truncating removes the first lesson, whose tail could otherwise
    // remain behind shorter text.
    QVERIFY(huge.open(QIODevice::WriteOnly | QIODevice::Truncate));
    huge.write("[Lesson]\nFormat=1\n[Oscillations]\nA2=1\nA1=1e12\nDamping=1\n");
    huge.close();
    QString alone;
    // The message for the bare option serves as the reference: the runs below must end with
    // exactly this text, whatever its wording.
    QCOMPARE(render({"--lang", "ru", "--a1", "1e12", out}, &alone), 2);
    const QString notice = QStringLiteral("Урок %1: Строка 6: ключ Damping в разделе "
                                          "[Oscillations] этой версии неизвестен.\n")
                               .arg(QDir::toNativeSeparators(lesson));
    QCOMPARE(render({"--lang", "ru", "--lesson", lesson, out}, &err), 2);
    QCOMPARE(err, notice
                      + QStringLiteral("Урок %1 не открыт.\nСтрока 5: значение 1e12 ключа "
                                       "[Oscillations] A1:\n")
                            .arg(QDir::toNativeSeparators(lesson))
                      + alone);
    // The option after the lesson replaces its A1, so the refusal no longer points to the lesson.
    // The notice about Damping stays, because the lesson is still read.
    QCOMPARE(render({"--lang", "ru", "--lesson", lesson, "--a1", "1e12", out}, &err), 2);
    QCOMPARE(err, notice + alone);
    QVERIFY(!QFile::exists(out));

    QCOMPARE(render({"--lesson", m_dir.filePath(QStringLiteral("none.vortella")), out}, &err), 2);
    QVERIFY2(err.contains(QStringLiteral("none.vortella")), qPrintable(err));
    QVERIFY(!QFile::exists(out));
}

} // namespace

QTEST_GUILESS_MAIN(TestLessonCommand)
#include "test_lesson_command.moc"
