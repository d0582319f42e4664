/*
 * Checks how colour values are reduced for painting, read from an INI file and written back into
 * one, using real files in temporary folders. Loading and saving are tested as a pair: a save must
 * leave foreign bytes as they were, and a following load must return the saved table. The expected
 * tables and bytes are built by tableWith() and appended() from the defaults, so a changed default
 * or slot order moves the expectations with it, except where a row spells the numbers out. The
 * later tests cover refusals, where the file on disk must stay untouched and the message must name
 * the actual cause. No test depends on another, as each that needs a file makes its own folder.
 */
#include "settings/core/colorfile.h"
#include "render/colortable.h"

#include "platform/otheruser.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortella;
using vortella::testing::runAsNobody;

namespace vortella {
// QCOMPARE finds this overload through the namespace of ColorTable and prints both tables when
// they differ. It has to stay in vortella for that lookup to work.
char *toString(const ColorTable &t)
{
    QByteArray text;
    for (int i = 0; i < ColorTable::SlotCount; ++i) {
        const ColorSlot &c = t.slot(ColorTable::Slot(i));
        text += ColorTable::slotName(ColorTable::Slot(i)).toLatin1()
                + QByteArray("(%1,%2,%3) ").replace("%1", QByteArray::number(c.R))
                      .replace("%2", QByteArray::number(c.G)).replace("%3", QByteArray::number(c.B));
    }
    // QTest releases the string with delete[], which matches the new[] inside qstrdup.
    return qstrdup(text.constData());
}
} // namespace vortella

namespace {

// The defaults with some slots changed.
ColorTable tableWith(std::initializer_list<std::pair<ColorTable::Slot, ColorSlot>> changes)
{
    // Slots not listed keep their defaults, which is also what a load gives for values it does not
    // find.
    ColorTable t;
    for (const auto &[slot, value] : changes)
        t.slot(slot) = value;
    return t;
}

// The sections from slot `first` on as a save appends them, each after a blank line.
QByteArray appended(const ColorTable &t, int first, const QByteArray &eol = "\n")
{
    QByteArray text;
    for (int i = first; i < ColorTable::SlotCount; ++i) {
        const ColorSlot &c = t.slot(ColorTable::Slot(i));
        // The line end comes first, so the result opens with a blank line. Where the file is empty
        // or already has that blank line, callers drop it with mid(1), which fits only a one-byte
        // line end; with CRLF it would leave the LF behind.
        text += eol + '[' + ColorTable::slotName(ColorTable::Slot(i)).toLatin1() + ']' + eol
                + "R=" + QByteArray::number(c.R) + eol + "G=" + QByteArray::number(c.G) + eol
                + "B=" + QByteArray::number(c.B) + eol;
    }
    return text;
}

// 300 does not fit in a byte, so a save that wrapped values before writing would show. The three
// numbers differ, so swapped channels would show too.
const ColorTable kSaved = tableWith({{ColorTable::A1, {300, 1, 2}}});

} // namespace

// Lets a ColorTable be a column of test data. It stands at global scope and ahead of the first
// addColumn<ColorTable>.
Q_DECLARE_METATYPE(vortella::ColorTable)

class TestColors : public QObject
{
    Q_OBJECT

private slots:
    void testDrawingColor_data();
    void testDrawingColor();
    void testDefaults();
    void testLoad_data();
    void testLoad();
    void testSave_data();
    void testSave();
    void testSaveFromScratch();
    void testTooLargeFile_data();
    void testTooLargeFile();
    void testUnwritable();
    void testReadOnlyFileInWritableFolder();
    void testDecoyOfAnotherUser();
    void testBinaryFileAtTheLimit();

private:
    static QByteArray readAll(const QString &path);
    static void writeAll(const QString &path, const QByteArray &text);
};

QByteArray TestColors::readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives the same empty result as an empty one, so compare against
    // text that is not empty.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The check macros return from this helper only, and the calling test runs on. The file is opened
// without text mode, so CR and LF reach the disk as given, and it is closed on return, before the
// code under test opens it.
void TestColors::writeAll(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(text), text.size());
}

void TestColors::testDrawingColor_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<uint>("rgb");       // what the canvas paints
    QTest::addColumn<uint>("colorRef");  // red in the lowest byte
    QTest::newRow("red") << 255 << 0 << 0 << 0xffff0000u << 0x0000ffu;
    // Only the low byte is painted: 300 is 0x12c, which leaves 0x2c, or 44. Likewise -1 leaves
    // 0xff and 256 leaves 0.
    QTest::newRow("300 draws as 44") << 300 << 0 << 0 << 0xff2c0000u << 0x00002cu;
    QTest::newRow("-1 draws as 255") << 0 << -1 << 0 << 0xff00ff00u << 0x00ff00u;
    QTest::newRow("grey") << 128 << 128 << 128 << 0xff808080u << 0x808080u;
    QTest::newRow("256 draws as 0") << 0 << 0 << 256 << 0xff000000u << 0x000000u;
}

void TestColors::testDrawingColor()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(uint, rgb);
    QFETCH(uint, colorRef);
    const ColorSlot slot{r, g, b};
    QCOMPARE(uint(drawingColor(slot)), rgb);
    // The qualification is needed because the fetched column of the same name hides the function.
    QCOMPARE(uint(vortella::colorRef(slot)), colorRef);
}

void TestColors::testDefaults()
{
    const ColorTable t;
    // The inner parentheses keep the commas of the braces from splitting the macro's arguments.
    QCOMPARE(t.colorA1, (ColorSlot{255, 0, 0}));
    QCOMPARE(t.colorA2, (ColorSlot{0, 255, 0}));
    QCOMPARE(t.colorA3, (ColorSlot{0, 0, 255}));
    QCOMPARE(t.colorAxes1, (ColorSlot{0, 0, 0}));
    QCOMPARE(t.colorArea, (ColorSlot{255, 255, 255}));
    QCOMPARE(t.colorGrid, (ColorSlot{128, 128, 128}));
    QCOMPARE(ColorTable::slotName(ColorTable::AxesTime), QStringLiteral("ColorAxesTime"));
}

void TestColors::testLoad_data()
{
    using T = ColorTable;
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<ColorTable>("expected");

    // Empty text stands for a file that is never created; testLoad() then expects the status
    // Missing.
    QTest::newRow("no file") << QByteArray() << T{};
    QTest::newRow("R=300 kept as held") << QByteArray("[ColorA1]\nR=300\n")
                                        << tableWith({{T::A1, {300, 0, 0}}});
    // The absent B falls back to the grid's own default of 128, not to 0.
    QTest::newRow("only B of ColorGrid missing") << QByteArray("[ColorGrid]\nR=10\nG=20\n")
                                                 << tableWith({{T::Grid, {10, 20, 128}}});
    // A bad value costs only itself: G=abc leaves 0, the blanks around 20 are dropped, and 2,5 is
    // no integer, so B of the area stays 255.
    QTest::newRow("each value on its own")
        << QByteArray("[ColorA1]\nR=300\nG=abc\n\n[ColorGrid]\nR=10\nG = 20 \n[ColorArea]\nR=-1\nB=2,5\n")
        << tableWith({{T::A1, {300, 0, 0}}, {T::Grid, {10, 20, 128}}, {T::Area, {-1, 255, 255}}});
    // The first section holds the two extremes of a 32-bit integer and a plus sign, all accepted.
    // The second goes one past each extreme and far beyond, and falls back to 0, 255, 0 instead of
    // wrapping or clamping.
    QTest::newRow("32-bit bounds")
        << QByteArray("[ColorA1]\nR=2147483647\nG=-2147483648\nB=+7\n"
                      "[ColorA2]\nR=2147483648\nG=-2147483649\nB=99999999999999999999\n")
        << tableWith({{T::A1, {2147483647, -2147483648, 7}}});
    // A comment after a value is not cut off, so "5 ; five" as a whole fails to be a number.
    QTest::newRow("not decimal integers")
        << QByteArray("[ColorA1]\nR=1E400\nG=0x10\nB=12abc\n[ColorA2]\nR=\nG=5 ; five\nB=--1\n")
        << T{};
    QTest::newRow("lone [ before a section")
        << QByteArray("[\n[ColorArea]\nR=0\nG=0\nB=0\n") << tableWith({{T::Area, {0, 0, 0}}});
    // The broken header does not open a section, so ColorA1 is still current and takes G=5, giving
    // 1, 5, 0.
    QTest::newRow("unclosed [ costs only its line")
        << QByteArray("[ColorA1]\nR=1\n[ColorA2\nG=5\n") << tableWith({{T::A1, {1, 5, 0}}});
    QTest::newRow("byte-order mark at the start")
        << QByteArray("\xEF\xBB\xBF[ColorA1]\nR=7\n") << tableWith({{T::A1, {7, 0, 0}}});
    // The mark is skipped before a header and before a key alike. The literal is split because B
    // is a hex digit and would otherwise be read as part of the escape \xBF.
    QTest::newRow("byte-order mark in the middle")
        << QByteArray("[ColorA1]\nR=1\n\xEF\xBB\xBF[ColorArea]\nR=0\nG=0\n\xEF\xBB\xBF" "B=0\n")
        << tableWith({{T::A1, {1, 0, 0}}, {T::Area, {0, 0, 0}}});
    QTest::newRow("CRLF") << QByteArray("[ColorA1]\r\nR=1\r\nG=2\r\n")
                          << tableWith({{T::A1, {1, 2, 0}}});
    QTest::newRow("CR only") << QByteArray("[ColorA1]\rR=1\rG=2\r")
                             << tableWith({{T::A1, {1, 2, 0}}});
    QTest::newRow("names without regard to case")
        << QByteArray("[colora1]\nr=9\n") << tableWith({{T::A1, {9, 0, 0}}});
    // R=1 wins over both later ones, while G, absent from the first section, is still found in the
    // second: 1, 4, 0.
    QTest::newRow("first of duplicates, across sections")
        << QByteArray("[ColorA1]\nR=1\nR=2\n[ColorA1]\nR=3\nG=4\n")
        << tableWith({{T::A1, {1, 4, 0}}});
    QTest::newRow("comments and keys outside sections")
        << QByteArray("R=1\n[ColorA1]\n;R=1\n#G=1\n") << T{};
    // The length is passed because the text contains zero bytes. The zero byte before 5 is
    // trimmed, so B is 5, while ColorA1 keeps its defaults. The split literal keeps \0 and 5 from
    // merging into one octal escape.
    QTest::newRow("binary, control bytes trimmed")
        << QByteArray("\0\xff[ColorA1]\0\nR\0=1\n[ColorA2]\nB=\0" "5\n", 33)
        << tableWith({{T::A2, {0, 255, 5}}});
}

void TestColors::testLoad()
{
    QFETCH(QByteArray, text);
    QFETCH(ColorTable, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("Vortella.ini");
    if (!text.isEmpty())
        writeAll(path, text);
    ColorFile::LoadStatus status;
    // This call fills status, so the comparison of status has to follow it.
    QCOMPARE(ColorFile(path).load(&status), expected);
    QCOMPARE(status, text.isEmpty() ? ColorFile::LoadStatus::Missing : ColorFile::LoadStatus::Read);
}

// A save of kSaved (colorA1 = 300, 1, 2, the rest defaults) into an existing file: every line
// that is not one of the 24 values stays as it was, and the file reads back as saved.
void TestColors::testSave_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // Only the digits change: "R = 1 " becomes "R = 300 " with its spacing, B keeps its place
    // ahead of R, and the missing G goes in after the section's last key.
    QTest::newRow("comments and a foreign section kept")
        << QByteArray("; цвета программы\n[Other]\nkey = value ; x\n\n[ColorA1]\nB=7\nR = 1 \nX=keep\n")
        << "; цвета программы\n[Other]\nkey = value ; x\n\n[ColorA1]\nB=2\nR = 300 \nX=keep\nG=1\n"
               + appended(kSaved, 1);
    QTest::newRow("CRLF kept and used")
        << QByteArray("; c\r\n[ColorA1]\r\nR=5\r\n")
        << "; c\r\n[ColorA1]\r\nR=300\r\nG=1\r\nB=2\r\n" + appended(kSaved, 1, "\r\n");
    QTest::newRow("CR only kept and used")
        << QByteArray("[ColorA1]\rR=5\r") << "[ColorA1]\rR=300\rG=1\rB=2\r" + appended(kSaved, 1, "\r");
    // The blank line before the new section is written as CR LF although the file uses LF. A bare
    // LF right after the lone CR would join it into a single line end, and the file's last line
    // would have changed.
    QTest::newRow("lone CR at the end stays a line end of its own")
        << QByteArray("[Other]\n[\r") << "[Other]\n[\r\r\n" + appended(kSaved, 0).mid(1);
    // R keeps its LF and G gets the file's CR, but B ends in CR LF: a bare CR before the remaining
    // LF would fuse with it and swallow the blank line. That blank line then serves as the
    // separator, hence mid(1).
    QTest::newRow("blank LF line after new keys in a CR file stays")
        << QByteArray("[ColorA1]\rR=5\n\n")
        << "[ColorA1]\rR=300\nG=1\rB=2\r\n\n" + appended(kSaved, 1, "\r").mid(1);
    QTest::newRow("lone [ first")
        << QByteArray("[\n[ColorA1]\nR=5\n") << "[\n[ColorA1]\nR=300\nG=1\nB=2\n" + appended(kSaved, 1);
    QTest::newRow("byte-order mark first")
        << QByteArray("\xEF\xBB\xBF[ColorA1]\nR=5\n")
        << "\xEF\xBB\xBF[ColorA1]\nR=300\nG=1\nB=2\n" + appended(kSaved, 1);
    // New keys follow in the order R, G, B, skipping the G that is already there.
    QTest::newRow("byte-order mark before the section")
        << QByteArray("[Other]\nk=v\n\xEF\xBB\xBF[ColorA1]\nG=9\n")
        << "[Other]\nk=v\n\xEF\xBB\xBF[ColorA1]\nG=1\nR=300\nB=2\n" + appended(kSaved, 1);
    // The last line gets a line end first, otherwise G=1 would run on from R=300.
    QTest::newRow("last line without its end")
        << QByteArray("[ColorA1]\nR=5") << "[ColorA1]\nR=300\nG=1\nB=2\n" + appended(kSaved, 1);
    QTest::newRow("empty and bad values replaced")
        << QByteArray("[ColorA1]\nR=\nG= \nB=x y\n") << "[ColorA1]\nR=300\nG=1 \nB=2\n" + appended(kSaved, 1);
    // The save writes to the same place a load reads: the first R, and the g in the second section
    // with its lower case kept. Only B exists nowhere, and it joins the first section.
    QTest::newRow("duplicates: the first one written")
        << QByteArray("[ColorA1]\nR=5\nR=6\n[Other]\n[colora1]\ng=7\n")
        << "[ColorA1]\nR=300\nR=6\nB=2\n[Other]\n[colora1]\ng=1\n" + appended(kSaved, 1);
    QTest::newRow("binary kept")
        << QByteArray("\0\xff[\n", 4) << QByteArray("\0\xff[\n", 4) + appended(kSaved, 0);
    // The missing G and B go before the blank line that separates the next section. The other
    // sections come out unchanged, as kSaved differs from the defaults in ColorA1 alone.
    QTest::newRow("all sections there")
        << QByteArray("[ColorA1]\nR=0\n") + appended(ColorTable{}, 1)
        << "[ColorA1]\nR=300\nG=1\nB=2\n" + appended(kSaved, 1);
}

void TestColors::testSave()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath("Vortella.ini");
    writeAll(path, before);
    QString reason;
    QVERIFY2(ColorFile(path).save(kSaved, &reason), qPrintable(reason));
    // The bytes and the read-back are checked separately, since a file can load correctly and
    // still have lost a comment or a line end.
    QCOMPARE(readAll(path), after);
    QCOMPARE(ColorFile(path).load(), kSaved);
}

void TestColors::testSaveFromScratch()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Vortella.ini");
    QVERIFY(ColorFile(path).save(ColorTable{}));
    const QByteArray text = readAll(path);
    QVERIFY(text.startsWith("[ColorA1]\nR=255\nG=0\nB=0\n\n[ColorA2]\n"));
    QCOMPARE(text, appended(ColorTable{}, 0).mid(1));   // sections in slot order, no mark
    QCOMPARE(ColorFile(path).load(), ColorTable{});
}

void TestColors::testTooLargeFile_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("reason");
    // A file of exactly the limit is read, but the save is refused because the added keys and
    // sections would push it over. One byte more and it is not read either, with a different
    // reason.
    QTest::newRow("at the limit") << ColorFile::kMaxFileBytes << true
                                  << "файл стал бы больше 1 МБ, это не файл настроек, и он оставлен как есть";
    QTest::newRow("one byte over") << ColorFile::kMaxFileBytes + 1 << false
                                   << "файл больше 1 МБ, это не файл настроек, и он оставлен как есть";
}

void TestColors::testTooLargeFile()
{
    // Neither is overwritten: a file that would not be read back after the save is left alone.
    QFETCH(qint64, size);
    QFETCH(bool, read);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("Vortella.ini");
    const QByteArray head = "[ColorA1]\nR=1\n";
    // Line feeds pad the file to the exact size without adding any value, so R=1 tells a file that
    // was read from the default 255.
    const QByteArray text = head + QByteArray(size - head.size(), '\n');
    writeAll(path, text);
    ColorFile::LoadStatus status;
    QCOMPARE(ColorFile(path).load(&status).colorA1.R, read ? 1 : 255);
    QCOMPARE(status, read ? ColorFile::LoadStatus::Read : ColorFile::LoadStatus::TooLarge);
    QString why;
    QVERIFY(!ColorFile(path).save(kSaved, &why));
    QCOMPARE(why, reason);
    QCOMPARE(readAll(path), text);
}

void TestColors::testUnwritable()
{
    // A directory of that name fails for root too.
    QTemporaryDir dir;
    const QString path = dir.filePath("Vortella.ini");
    QVERIFY(QDir(dir.path()).mkdir("Vortella.ini"));
    ColorFile::LoadStatus status;
    QCOMPARE(ColorFile(path).load(&status), ColorTable{});
    // Something exists at the path, so the status must differ from Missing even though the table
    // returned is the default one in both cases.
    QCOMPARE(status, ColorFile::LoadStatus::Unreadable);
    QString reason;
    QVERIFY(!ColorFile(path).save(kSaved, &reason));
    QCOMPARE(ColorFile(path).failureMessage(reason),
             QStringLiteral("Не удалось записать файл %1: на его месте находится папка с тем же именем.")
                 .arg(path));
    QVERIFY(QFileInfo(path).isDir());
}

// The file's own rights are the cause, and the message names the file, not the folder, which
// takes files. Run as nobody, whose file it is: root writes a read-only file.
void TestColors::testReadOnlyFileInWritableFolder()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Vortella.ini");
    writeAll(path, "[ColorA1]\nR=7\n");
    // Root has to hand the file over so that nobody is its owner and the owner's rights below
    // apply.
    if (::geteuid() == 0)
        QCOMPARE(::chown(QFile::encodeName(path).constData(), testing::kNobody, testing::kNoGroup), 0);
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Others get only the right to pass through the temporary folder, enough to reach the
    // subfolder.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                   | QFile::ExeOther));
    // Read, write and execute for everyone, so the folder accepts new files and only the file's
    // own rights can stop the save. Replacing the file by a rename would need no right on the file
    // itself, yet the save has to refuse here.
    QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7777)));

    // The outcome is returned as bytes and judged outside, because the check macros expand to a
    // bare return, which does not fit a lambda that returns a value.
    const auto answer = runAsNobody([&]() -> QByteArray {
        if (!QFileInfo(folder).isWritable())
            return "unreachable";
        QString reason;
        if (ColorFile(path).save(kSaved, &reason))
            return "saved";
        return ColorFile(path).failureMessage(reason).toUtf8();
    });
    QVERIFY2(answer, "the rights could not be dropped");
    // A temporary folder below closed parents says nothing about the save, so the test is skipped,
    // not failed.
    if (*answer == "unreachable")
        QSKIP(qPrintable(QStringLiteral("nobody cannot reach %1 (its parents are closed to other "
                                        "users; set TMPDIR to an open folder)").arg(folder)));
    QCOMPARE(QString::fromUtf8(*answer),
             QStringLiteral("Не удалось записать файл %1: файл доступен только для чтения (нет "
                            "прав на запись в него).").arg(path));
    QCOMPARE(readAll(path), QByteArray("[ColorA1]\nR=7\n"));
    // Hidden files are listed too, so a temporary file left by the refused save would be noticed.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Vortella.ini"});
}

// Root's settings beside a portable copy: a link another user put there in place of the file
// is not written through.
void TestColors::testDecoyOfAnotherUser()
{
    if (::geteuid() != 0)
        QSKIP("only root meets files of other users in its settings folder");
    QTemporaryDir dir;
    const QString system = dir.filePath(QStringLiteral("shadow"));
    writeAll(system, "root:x:1:\n");
    const QString path = dir.filePath(QStringLiteral("Vortella.ini"));
    QVERIFY(QFile::link(system, path));
    // lchown changes the owner of the link itself; chown would follow it and give away the target
    // instead.
    QCOMPARE(::lchown(QFile::encodeName(path).constData(), testing::kNobody, testing::kNoGroup), 0);
    QString reason;
    QVERIFY(!ColorFile(path).save(kSaved, &reason));
    QCOMPARE(ColorFile(path).failureMessage(reason),
             QStringLiteral("Не удалось записать файл %1: на его месте стоит символическая "
                            "ссылка другого пользователя.").arg(path));
    QCOMPARE(readAll(system), QByteArray("root:x:1:\n"));
    // The link must also still be there: the save may neither write through it nor put a plain
    // file in its place.
    QVERIFY(QFileInfo(path).isSymLink());
}

void TestColors::testBinaryFileAtTheLimit()
{
    // Random bytes near the limit: read without a fault, every value its default, and a save
    // keeps all of it.
    QTemporaryDir dir;
    const QString path = dir.filePath("Vortella.ini");
    // The 1000 bytes left free are room for the sections the save appends, so the result stays
    // within the limit and can be read back.
    QByteArray junk(ColorFile::kMaxFileBytes - 1000, Qt::Uninitialized);
    quint32 x = 12345;
    for (char &c : junk) {
        // A fixed start and wrapping unsigned arithmetic give the same bytes on every run. The top
        // byte is taken because the low bits of such a generator repeat after short periods.
        x = x * 1103515245u + 12345u;
        c = char(x >> 24);
    }
    writeAll(path, junk);
    QCOMPARE(ColorFile(path).load(), ColorTable{});
    QVERIFY(ColorFile(path).save(kSaved));
    QVERIFY(readAll(path).startsWith(junk));
    // The junk may end in the middle of a line, so this also shows that the first appended section
    // is recognised after it.
    QCOMPARE(ColorFile(path).load(), kSaved);
}

// No GUI application is started, so the test runs without a display. The generated include after
// it is needed because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestColors)
#include "test_colors.moc"
