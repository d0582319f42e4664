/*
 * Checks how lessons are read from text and files and how they are written back, down to the exact
 * wording of the messages. The table-driven tests feed one bad file or one value per row to the
 * reader and compare the error that comes out. The others set a lesson's values, write it and read
 * it again, or try saves that must be refused and look at what is left on disk. The tests that
 * touch the disk share one temporary folder, apart from the examples, so each case uses a path of
 * its own. Expected line numbers are counted by hand from the text in the test.
 */
#include "lesson/core/lesson.h"
#include "lesson/core/lessonerror.h"
#include "lesson/core/lessonreader.h"
#include "lesson/core/lessonwriter.h"
#include "platform/otheruser.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortella;

// Lesson files: what a bad file is told, what a save keeps, and the examples that come with
// the program.
class TestLessonFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the slot of the same name plus _data and runs it once for each row
    // made there.
    void testBadFile_data();
    void testBadFile();
    void testSweepLimits_data();
    void testSweepLimits();
    void testRoundTrip();
    void testHandEdits();
    void testSavingKeepsUnknownKeysAndComments();
    void testFailedSaveKeepsOldFile();
    void testSeparators();
    void testExamples();

private:
    // Static and void: QVERIFY and QCOMPARE leave the enclosing function with a plain return, so a
    // failure here marks the test failed but the caller still goes on.
    static void writeAll(const QString &path, const QByteArray &text);
    static QByteArray readAll(const QString &path);
    QTemporaryDir m_dir;
};

void TestLessonFile::writeAll(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(text), text.size());
}

// A file that cannot be opened gives an empty array, just like an empty file, so compare the
// result only with text that is not empty.
QByteArray TestLessonFile::readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

namespace {
const QByteArray kHead = "[Lesson]\nFormat=1\n";
}

void TestLessonFile::testBadFile_data()
{
    // Picks the branch in testBadFile that prepares the path. "unreadable" has no branch of its
    // own there: it is written like "text" and loses its rights afterwards.
    QTest::addColumn<QString>("setup");      // "text", "dir", "none", "large", "unreadable"
    QTest::addColumn<QByteArray>("text");
    // A \r inside the message is its line break and is part of the comparison.
    QTest::addColumn<QString>("fault");      // the message after the file's heading

    QTest::newRow("picture, not a lesson")
        << "text" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
        << "Строка 2: двоичные данные: это не текстовый файл урока.";
    // The bytes FF FE stand inside a line here, so they are no byte order mark; at the start of a
    // file they would be one.
    QTest::newRow("not UTF-8") << "text" << QByteArray(kHead + "Title=\xff\xfe\n")
                               << "Строка 3: текст не в кодировке UTF-8 (возможно, в "
                                  "Windows-1251). Сохраните файл в кодировке UTF-8.";
    QTest::newRow("Windows-1251")
        << "text" << QByteArray(kHead + "Title=\xc1\xe8\xe5\xed\xe8\xff\n")
        << "Строка 3: текст не в кодировке UTF-8 (возможно, в Windows-1251). Сохраните файл в "
           "кодировке UTF-8.";
    // Nine characters of two bytes each, low byte first, make the 18 bytes. The zeros must lead to
    // the UTF-16 message and not to the one about binary data.
    QTest::newRow("UTF-16 without its mark")
        << "text" << QByteArray("[\0L\0e\0s\0s\0o\0n\0]\0\n\0", 18)
        << "Текст в кодировке UTF-16 без метки порядка байтов. Сохраните файл в кодировке UTF-8.";
    // The first would win unseen.
    QTest::newRow("key twice")
        << "text" << QByteArray(kHead + "[Oscillations]\nA1=1\n[View]\nAlfa=0\n[oscillations]\na1=3\n")
        << "Строка 8: ключ a1 в разделе [oscillations] задан дважды: в строках 4 и 8. Оставьте "
           "одну из них.";
    // A well-formed file of sections and keys that lacks only the lesson's heading, which is what
    // tells a lesson from other settings files.
    QTest::newRow("colours file")
        << "text" << QByteArray("[Background]\nR=255\nG=255\nB=255\n")
        << "Это не файл урока Vortella: в нём нет раздела [Lesson] с ключом Format.";
    QTest::newRow("empty") << "text" << QByteArray()
                           << "Это не файл урока Vortella: в нём нет раздела [Lesson] с ключом "
                              "Format.";
    QTest::newRow("newer format")
        << "text" << QByteArray("; made later\n[Lesson]\nFormat=2\n")
        << "Строка 3: файл записан более новой версией программы (формат 2, эта версия читает "
           "форматы до 1). Обновите программу.";
    QTest::newRow("format no number") << "text" << QByteArray("[Lesson]\nFormat=one\n")
                                      << "Строка 2: номер формата «one» должен быть целым "
                                         "числом от 1.";
    QTest::newRow("comma in a number")
        << "text" << QByteArray(kHead + "[Oscillations]\nA1=1\nw1=10,1\n")
        << "Строка 5: значение «10,1» ключа [Oscillations] w1 — не число (в файле урока дробная "
           "часть отделяется точкой: 10.1).";
    QTest::newRow("switch") << "text" << QByteArray(kHead + "[View]\nShowA1=yes\n")
                            << "Строка 4: ключ [View] ShowA1 принимает true или false, а не «yes».";
    QTest::newRow("channels") << "text" << QByteArray(kHead + "[Sound]\nChannels=left\n")
                              << "Строка 4: ключ [Sound] Channels принимает stereo, sum, a1 или "
                                 "a2, а не «left».";
    // The settings window's own message for the value.
    QTest::newRow("line width out of range")
        << "text" << QByteArray(kHead + "\n[Drawing]\nLineWidth=51\n")
        << "Строка 5: значение 51 ключа [Drawing] LineWidth:\rВнимание! Толщина линии должна "
           "находиться в пределах: от 1 до 50!";
    QTest::newRow("pitch out of range")
        << "text" << QByteArray(kHead + "[Sound]\nPitch=5\n")
        << "Строка 4: значение 5 ключа [Sound] Pitch:\rВнимание! Высота звука задаётся числом "
           "от 20 до 4000 Гц\r(дробная часть через запятую)!";
    // The file has 2.5 and the message 2,5: in range messages the value is shown with the decimal
    // comma of the interface.
    QTest::newRow("frames not whole")
        << "text" << QByteArray(kHead + "[Sweep]\nFrames=2.5\n")
        << "Строка 4: значение 2,5 ключа [Sweep] Frames:\rВнимание! Значение N должно быть "
           "целым\rи находиться в пределах от 1 to 1000000!";
    QTest::newRow("both widths")
        << "text" << QByteArray(kHead + "[Drawing]\nDoubleWidth=true\nTripleWidth=true\n")
        << "Строка 5: ключи DoubleWidth и TripleWidth не могут быть включены вместе.";
    QTest::newRow("directory") << "dir" << QByteArray() << "Это папка, а не файл урока.";
    QTest::newRow("vanished") << "none" << QByteArray()
                              << "Такого файла нет: он удалён, переименован или перенесён.";
    // The limit's worth of semicolons plus the 18 bytes of the head is just over the limit. The
    // semicolons form a single comment line, so the size is the only thing wrong.
    QTest::newRow("over 1 MiB") << "large" << QByteArray() << "Файл больше 1 МБ: это не файл урока.";
    // Windows makes symbolic links for administrators only.
#if !defined(_WIN32)
    QTest::newRow("links in a loop") << "loop" << QByteArray()
                                     << "Это ссылка, и ссылки замкнуты в круг: ни одна не ведёт к "
                                        "файлу.";
    // The link itself exists, so the message must differ from the one for a path where nothing is
    // found.
    QTest::newRow("link to nothing") << "dangling" << QByteArray()
                                     << "Это ссылка на файл, которого нет: он удалён, "
                                        "переименован или перенесён.";
#endif
    QTest::newRow("unreadable") << "unreadable" << QByteArray(kHead)
                                << "Файл не удалось прочитать: нет прав на чтение или ошибка "
                                   "диска.";
}

void TestLessonFile::testBadFile()
{
    QFETCH(QString, setup);
    QFETCH(QByteArray, text);
    QFETCH(QString, fault);
    // The row's name goes into the file name, so rows sharing the folder cannot meet each other's
    // files. Row names must therefore be valid in a file name, without a slash.
    const QString path = m_dir.filePath(QStringLiteral("bad %1.vortella")
                                            .arg(QString::fromLatin1(QTest::currentDataTag())));
    // For the loop, the first link is made while its target is still missing and the second one
    // closes the circle. "none" creates nothing.
    if (setup == QLatin1String("dir"))
        QVERIFY(QDir().mkpath(path));
    else if (setup == QLatin1String("large"))
        writeAll(path, kHead + QByteArray(Lesson::kMaxFileBytes, ';'));
    else if (setup == QLatin1String("loop"))
        QVERIFY(QFile::link(path + QStringLiteral(".2"), path)
                && QFile::link(path, path + QStringLiteral(".2")));
    else if (setup == QLatin1String("dangling"))
        QVERIFY(QFile::link(path + QStringLiteral(".gone"), path));
    else if (setup != QLatin1String("none"))
        writeAll(path, text);

    QString message;
    if (setup == QLatin1String("unreadable")) {
        // With no read right left even the owner is refused, but root would read the file all the
        // same; hence the reading under another user below.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        // The other user must find the file, only not read it.
        QVERIFY(QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path())
                                                       | QFileDevice::ExeOther));
        // The callback hands its result back as bytes, so the message travels as UTF-8 and is
        // decoded again after the call.
        const auto answer = testing::runAsNobody([&] {
            try {
                LessonReader::read(path);
            } catch (const LessonError &e) {
                return e.message().toUtf8();
            }
            // QFAIL cannot be used in a lambda that returns a value. This answer equals no
            // expected message, so a file that was read after all fails at the final comparison.
            return QByteArray("read");
        });
        if (!answer)
            QSKIP("cannot run as another user here");
        message = QString::fromUtf8(*answer);
    } else {
        try {
            LessonReader::read(path);
            QFAIL("the bad file was read");
        } catch (const LessonError &e) {
            message = e.message();
        }
    }
    // The heading with the path is the same for each row; the whole text is compared, so a change
    // of wording or of a line number shows up here.
    QCOMPARE(message, QStringLiteral("Урок %1 не открыт.\r").arg(QDir::toNativeSeparators(path)) + fault);
}

// The sweep's values are held to its window's limits: phases typed in degrees and checked in
// radians, the frame count up to a million.
void TestLessonFile::testSweepLimits_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("amplitude at the limit") << QByteArray("A1End=1E9") << true;
    QTest::newRow("amplitude beyond") << QByteArray("A1End=1000000001") << false;
    // 5E10 degrees are about 8.73E8 radians, under the 1E9 that amplitudes may reach; held to that
    // limit in degrees, the value would be refused.
    QTest::newRow("phase within in radians") << QByteArray("fi1Start=5E10") << true;
    // 6E10 degrees are about 1.05E9 radians, and the minus sign checks the lower bound as well.
    QTest::newRow("phase beyond in radians") << QByteArray("fi2End=-6E10") << false;
    QTest::newRow("frames at the limit") << QByteArray("Frames=1000000") << true;
    QTest::newRow("frames beyond") << QByteArray("Frames=1000001") << false;
    QTest::newRow("no frames") << QByteArray("Frames=0") << false;
}

void TestLessonFile::testSweepLimits()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, accepted);
    bool read = true;
    try {
        // The text is parsed from memory; the name serves only for messages, and no such file is
        // made.
        LessonReader::parse(kHead + "[Sweep]\n" + line + "\n", QStringLiteral("sweep.vortella"));
    } catch (const LessonError &) {
        read = false;
    }
    QCOMPARE(read, accepted);
}

// Every value, title and note, written and read again; a key the file lacks stays unset.
void TestLessonFile::testRoundTrip()
{
    Lesson lesson;
    // Relies on the keys being numbered from 0 without gaps, so a new key is covered without
    // touching this loop.
    for (int k = 0; k < kLessonKeyCount; ++k) {
        const auto key = static_cast<LessonKey>(k);
        switch (Lesson::info(key).kind) {
        case Lesson::Kind::Switch:
            // Odd keys are switched on, even ones off. TripleWidth stays off whatever its number,
            // because the reader refuses it together with DoubleWidth.
            lesson.setFlag(key, k % 2 && key != LessonKey::TripleWidth);
            break;
        case Lesson::Kind::Channels:
            lesson.set(key, QStringLiteral("a2"));
            break;
        case Lesson::Kind::Number:
            // The forms take turns by key number: key 4 gets "1", key 5 "-2.5", key 6 "1.5E1", key
            // 7 "0.001".
            lesson.set(key, QStringList{"1", "-2.5", "1.5E1", "0.001"}[k % 4]);
            break;
        }
    }
    // From here on, keys with limits of their own replace what the loop gave them: a frame count
    // of -2.5, for instance, would make a file that the reader refuses. A new key with a range
    // needs a line here too.
    lesson.set(LessonKey::SweepFrames, QStringLiteral("7"));
    lesson.set(LessonKey::StepDelay, QStringLiteral("7"));
    lesson.set(LessonKey::LineWidth, QStringLiteral("7"));
    lesson.set(LessonKey::DotDiameter, QStringLiteral("7"));
    lesson.set(LessonKey::SoundPitch, QStringLiteral("440.5"));
    lesson.set(LessonKey::SoundDuration, QStringLiteral("0.1"));
    lesson.set(LessonKey::SoundVolume, QStringLiteral("55"));
    lesson.set(LessonKey::DimTimeCoef, QStringLiteral("0.1"));
    lesson.set(LessonKey::OrtTimeCoef, QStringLiteral("50"));
    lesson.set(LessonKey::Afterglow, QStringLiteral("1.5E-1"));
    // Outer blanks, the equals sign, a leading backslash, brackets, semicolon and hash could each
    // be taken for syntax or trimmed away when read back.
    lesson.titles = {QStringLiteral("  Биения = «beats» "), QStringLiteral("\\ Beats [1]; #2")};
    // Holds a real line break and also a backslash followed by the letter n; written out, the two
    // must stay distinct.
    lesson.notes = {QStringLiteral("Две строки\nи обратная черта \\n,\tтабуляция"), QString()};

    const QString path = m_dir.filePath(QStringLiteral("round trip.vortella"));
    Lesson read;
    try {
        LessonWriter::save(lesson, path);
        read = LessonReader::read(path);
    } catch (const LessonError &e) {
        QFAIL(qPrintable(e.message()));
    }
    QCOMPARE(read.values, lesson.values);
    QCOMPARE(read.titles, lesson.titles);
    QCOMPARE(read.notes, lesson.notes);
    QCOMPARE(read.note(Language::English), lesson.notes[0]);  // the other language's note

    Lesson few;
    few.set(LessonKey::A2, QStringLiteral("2"));
    const Lesson fewRead = LessonReader::parse(LessonWriter::text(few), path);
    QCOMPARE(fewRead.value(LessonKey::A2), std::optional<QString>(QStringLiteral("2")));
    // The reader fills in no default: a missing key stays empty, so the caller can tell it from
    // one that was set.
    QVERIFY(!fewRead.value(LessonKey::A1));
}

// What the reading passes over is told once, line by line; a UTF-16 text with its mark reads
// as the same text in UTF-8.
void TestLessonFile::testHandEdits()
{
    const QByteArray text = "; a comment\n[Lesson]\nFormat=1\nNote=Первая строка\n"
                            "вторая строка\n[Oscilations]\nA1=3\n[Oscillations]\nAl=3\n"
                            "w1=5\n[Future\n";
    const Lesson lesson = LessonReader::parse(text, QStringLiteral("edited.vortella"));
    QCOMPARE(lesson.notUnderstood,
             (QStringList{"Строка 5: строка «вторая строка» не понята: в ней нет знака «=» (текст "
                          "пояснения пишется в одну строку, перенос — \\n).",
                          "Строка 6: раздел [Oscilations] этой версии неизвестен, его ключи не "
                          "прочитаны.",
                          "Строка 9: ключ Al в разделе [Oscillations] этой версии неизвестен.",
                          "Строка 11: строка «[Future» не понята: в ней нет знака «=» (текст "
                          "пояснения пишется в одну строку, перенос — \\n)."}));
    QCOMPARE(lesson.value(LessonKey::W1), std::optional<QString>(QStringLiteral("5")));
    QCOMPARE(lesson.lines[Lesson::index(LessonKey::W1)], 10);
    // Neither the A1 under the misspelt section nor the look-alike key may set the amplitude.
    QVERIFY(!lesson.value(LessonKey::A1));

    for (const bool little : {true, false}) {
        const QString plain = QString::fromUtf8(text);
        QByteArray utf16 = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        for (const QChar c : plain) {
            const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xff);
            // П, U+041F, becomes 1F 04 with the low byte first and 04 1F with the high byte first,
            // matching the mark put in front.
            utf16 += little ? QByteArray{&low, 1} + QByteArray{&high, 1}
                            : QByteArray{&high, 1} + QByteArray{&low, 1};
        }
        const Lesson read = LessonReader::parse(utf16, QStringLiteral("utf16.vortella"));
        QCOMPARE(read.notes[0], QStringLiteral("Первая строка"));
        QCOMPARE(read.notUnderstood, lesson.notUnderstood);
        // The source is kept as UTF-8 without the mark, so line numbers and messages agree with
        // those of the plain text.
        QCOMPARE(read.source, text);
    }
}

void TestLessonFile::testSavingKeepsUnknownKeysAndComments()
{
    const QByteArray later = "; by a later version\r\n[Lesson]\r\nFormat=1\r\nAuthor=Ivanova\r\n"
                             "[Oscillations]\r\nA1=2\r\nDamping=0.1\r\n[Future]\r\nKey=1\r\n";
    Lesson lesson = LessonReader::parse(later, QStringLiteral("later.vortella"));
    lesson.set(LessonKey::A1, QStringLiteral("3"));
    lesson.set(LessonKey::A2, QStringLiteral("4"));
    // A1 changes in place, while A2, new to the file, goes to the end of its section and not of
    // the file. The title and note keys are added even when empty, and added lines take the file's
    // \r\n endings.
    QCOMPARE(LessonWriter::text(lesson),
             QByteArray("; by a later version\r\n[Lesson]\r\nFormat=1\r\nAuthor=Ivanova\r\n"
                        "Title=\r\nTitle[en]=\r\nNote=\r\nNote[en]=\r\n"
                        "[Oscillations]\r\nA1=3\r\nDamping=0.1\r\nA2=4\r\n[Future]\r\nKey=1\r\n"));
}

void TestLessonFile::testFailedSaveKeepsOldFile()
{
    const QString path = m_dir.filePath(QStringLiteral("kept.vortella"));
    const QByteArray old = kHead + "[Oscillations]\nA1=2\n";
    writeAll(path, old);

    // A field holding no number would make a file that cannot be opened again.
    Lesson lesson;
    // The separator named is the point, so the comma is not converted and "10,1" enters the lesson
    // as it stands.
    lesson.setFieldText(LessonKey::W1, QStringLiteral("10,1"), QLatin1Char('.'));
    try {
        LessonWriter::save(lesson, path);
        QFAIL("saved");
    } catch (const LessonError &e) {
        QVERIFY2(e.message().startsWith(QStringLiteral("Урок не сохранён в файл %1:\rСтрока ")
                                            .arg(QDir::toNativeSeparators(path))),
                 qPrintable(e.message()));
    }
    // The refusal must come before the old file is touched.
    QCOMPARE(readAll(path), old);

    // On a read-only file system the folder is the cause, not the file's rights.
#if !defined(_WIN32)
    const QString mountPoint = m_dir.filePath(QStringLiteral("read-only"));
    QVERIFY(QDir().mkpath(mountPoint));
    // True only if the command started, ended by itself within the default wait and returned 0; a
    // missing mount command counts as a failure.
    auto run = [](const QStringList &arguments) {
        QProcess p;
        p.start(QStringLiteral("mount"), arguments);
        return p.waitForFinished() && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    // Mounting usually needs root. Where it fails the block is passed over without QSKIP, so that
    // the folder check further down still runs.
    if (run({"-t", "tmpfs", "-o", "size=64k", "tmpfs", mountPoint})) {
        const QString onMount = QDir(mountPoint).filePath(QStringLiteral("kept.vortella"));
        writeAll(onMount, old);
        // Kept in a variable and checked only after umount: a QVERIFY here would return at once
        // and leave the mount inside the temporary folder.
        const bool readOnly = run({"-o", "remount,ro", mountPoint});
        QString message;
        try {
            // An empty lesson has no value to object to, which leaves the file system as the only
            // reason for a refusal.
            LessonWriter::save(Lesson(), onMount);
        } catch (const LessonError &e) {
            message = e.message();
        }
        // Must be read before umount, since the contents of a tmpfs vanish with it.
        const QByteArray kept = readAll(onMount);
        QProcess::execute(QStringLiteral("umount"), {mountPoint});
        QVERIFY(readOnly);
        QCOMPARE(message, QStringLiteral("Урок не сохранён в файл %1:\rпапка %2 доступна только "
                                         "для чтения.")
                              .arg(onMount, mountPoint));
        QCOMPARE(kept, old);
    }
#endif

    // Takes the lesson's own name with a folder, so the save cannot put a file there.
    const QString folder = m_dir.filePath(QStringLiteral("a folder.vortella"));
    QVERIFY(QDir().mkpath(folder));
    try {
        LessonWriter::save(Lesson(), folder);
        QFAIL("saved over a folder");
    } catch (const LessonError &e) {
        QCOMPARE(e.message(), QStringLiteral("Урок не сохранён в файл %1:\rна его месте "
                                             "находится папка с тем же именем.")
                                  .arg(QDir::toNativeSeparators(folder)));
    }
}

// The file keeps the point; a field shows the separator of the interface.
void TestLessonFile::testSeparators()
{
    Lesson lesson;
    lesson.setFieldText(LessonKey::Step, QStringLiteral("0,005"), QLatin1Char(','));
    // The stored text has the point even though the field was typed with a comma; the two reads
    // below convert it for display only.
    QCOMPARE(lesson.value(LessonKey::Step), std::optional<QString>(QStringLiteral("0.005")));
    QCOMPARE(lesson.fieldText(LessonKey::Step, QLatin1Char('.')),
             std::optional<QString>(QStringLiteral("0.005")));
    QCOMPARE(lesson.fieldText(LessonKey::Step, QLatin1Char(',')),
             std::optional<QString>(QStringLiteral("0,005")));
}

void TestLessonFile::testExamples()
{
    const QDir examples(QStringLiteral(VORTELLA_EXAMPLES));
    const QStringList files = examples.entryList({QStringLiteral("*.vortella")}, QDir::Files);
    // A wrong path gives an empty list, and the loop below would then pass without reading a
    // single lesson.
    QVERIFY(files.size() >= 8);
    for (const QString &file : files) {
        const Lesson lesson = LessonReader::read(examples.filePath(file));
        QVERIFY2(!lesson.titles[0].isEmpty() && !lesson.titles[1].isEmpty(), qPrintable(file));
        QVERIFY2(!lesson.notes[0].isEmpty() && !lesson.notes[1].isEmpty(), qPrintable(file));
        // The reader leaves missing keys unset, so each example has to state these five itself and
        // not lean on start-up values.
        for (const LessonKey key : {LessonKey::A1, LessonKey::W1, LessonKey::W2, LessonKey::Tmax,
                                    LessonKey::Step})
            QVERIFY2(lesson.value(key), qPrintable(file));
    }
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestLessonFile)
#include "test_lessonfile.moc"
