// vortella-render writing the animation window's sweep: an animated GIF (read back with Qt's
// GIF reader) or numbered pictures, each frame the picture the command draws for the frame's
// values; the refusals; and the GIF writer's colours and difference frames.

#include "cli/gifwriter.h"
#include "cli/rendersweep.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <csignal>
#include <functional>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

using namespace vortella;

namespace {

class TestSweepCommand : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each data row, so a row never sees
    // the files of the row before it; the directory listings below depend on that.
    void init();

    void testGifEndsAreSinglePictures_data();
    void testGifEndsAreSinglePictures();
    void testDelaysAndLoop_data();
    void testDelaysAndLoop();
    void testNumberedFrames_data();
    void testNumberedFrames();
    void testOscilloscopeSlides();
    void testRefusals_data();
    void testRefusals();
    void testUnwritableOutput_data();
    void testUnwritableOutput();
    void testFullDiskKeepsTheOldGif();
    void testManyColoursAreQuantised();
    void testDifferenceFrames();
    void testPictureMemoryRefused_data();
    void testPictureMemoryRefused();
    void testFailedFramesRemoved();

private:
    struct Run
    {
        // Stays -1 if the program does not start, crashes or runs out of time, so it cannot be
        // mistaken for the codes 0, 1 and 2 the tests expect.
        int exitCode = -1;
        QString err;
    };
    // childSetup runs in the started process before the program, as a shell's ulimit would.
    Run render(const QStringList &arguments, const std::function<void()> &childSetup = {},
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    // One picture as the command draws it alone, read back; null on any failure.
    QImage picture(const QStringList &arguments);
    // Every frame of a GIF, with the delays in milliseconds.
    QList<QImage> frames(const QString &gif, QList<int> *delays = nullptr, int *loops = nullptr);
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSweepCommand::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

TestSweepCommand::Run TestSweepCommand::render(const QStringList &arguments,
                                               const std::function<void()> &childSetup,
                                               const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
#if defined(Q_OS_UNIX)
    if (childSetup)
        process.setChildProcessModifier(childSetup);
#else
    Q_UNUSED(childSetup);
#endif
    process.setWorkingDirectory(m_dir->path());
    // The animation window's messages are checked in Russian, as the window shows them.
    process.start(QStringLiteral(VORTELLA_RENDER),
                  QStringList{QStringLiteral("--lang"), QStringLiteral("ru")} + arguments);
    Run run;
    if (!process.waitForFinished(300'000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.err = QString::fromUtf8(process.readAllStandardError()).replace(QLatin1String("\r\n"), QLatin1String("\n"));  // Windows: "\r\n"
    return run;
}

QImage TestSweepCommand::picture(const QStringList &arguments)
{
    // Each call overwrites the same file. The returned image holds its own pixels, so two calls
    // can be compared, but a listing taken after a call includes single.png.
    const QString file = path(QStringLiteral("single.png"));
    const Run run = render(arguments + QStringList{file});
    if (run.exitCode != 0 || !run.err.isEmpty()) {
        qWarning("exit %d: %s", run.exitCode, qPrintable(run.err));
        return QImage();
    }
    // QImage's comparison also looks at the pixel format, so frames() and this method both convert
    // to RGB32.
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

QList<QImage> TestSweepCommand::frames(const QString &gif, QList<int> *delays, int *loops)
{
    QImageReader reader(gif, "gif");
    QList<QImage> out;
    if (loops)
        *loops = reader.loopCount();
    // read() returns false at the end of the file and also on a frame it cannot decode, so callers
    // check the number of frames as well.
    for (QImage image; reader.read(&image);) {
        out << image.convertToFormat(QImage::Format_RGB32);
        if (delays)
            *delays << reader.nextImageDelay();
    }
    return out;
}

// The first and the last frame are the pictures the command draws alone at the start and at
// the end values, in the variable scale the run selects.
void TestSweepCommand::testGifEndsAreSinglePictures_data()
{
    QTest::addColumn<QStringList>("common");
    QTest::addColumn<QStringList>("sweep");
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QStringList>("end");
    QTest::addColumn<int>("count");
    // --frames counts the steps, not the pictures: 4 steps from 10 to 10,5 draw both ends and
    // three pictures between them, 5 in all.
    QTest::newRow("w1, orthogonal")
        << QStringList{"--size", "240x150"} << QStringList{"--sweep", "w1=10:10,5", "--frames", "4"}
        << QStringList{"--w1", "10"} << QStringList{"--w1", "10,5"} << 5;
    // Two parameters move at once, A2 downwards. The row also covers both spellings of the option,
    // with a blank and with an equals sign, and values with a leading minus, which must not be
    // taken for options.
    QTest::newRow("phase from a negative start and amplitude, dimetric")
        << QStringList{"--view", "dimetric", "--size", "200x160", "--tmax", "3"}
        << QStringList{"--sweep", "fi1=-90:90", "--sweep=A2=1:0,5", "--frames", "2"}
        << QStringList{"--fi1", "-90", "--a2", "1"} << QStringList{"--fi1", "90", "--a2", "0,5"}
        << 3;
    // The period follows the lower frequency, which the sweep changes here: the interval is
    // kept in seconds, as the frames keep it.
    QTest::newRow("depth-ordered, thick, turned")
        << QStringList{"--depth",   "--triple-width", "--alfa", "30",     "--beta", "20",
                       "--seconds", "--tmax",         "3",      "--step", "0,005"}
        << QStringList{"--sweep", "w2=10:12", "--frames", "1"} << QStringList{"--w2", "10"}
        << QStringList{"--w2", "12"} << 2;
}

void TestSweepCommand::testGifEndsAreSinglePictures()
{
    QFETCH(QStringList, common);
    QFETCH(QStringList, sweep);
    QFETCH(QStringList, start);
    QFETCH(QStringList, end);
    QFETCH(int, count);
    const Run run = render(common + sweep + QStringList{path(QStringLiteral("s.gif"))});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    const QList<QImage> read = frames(path(QStringLiteral("s.gif")));
    // A failed QCOMPARE leaves the test, so first() and last() below are never called on an empty
    // list.
    QCOMPARE(read.size(), count);
    const QStringList single = common + QStringList{"--variable-scale"};
    const QImage first = picture(single + start);
    QVERIFY(!first.isNull());
    QCOMPARE(read.first(), first);
    QCOMPARE(read.last(), picture(single + end));
    // Without this, a program that ignored the swept values both here and in its single pictures
    // would pass the two comparisons above.
    QVERIFY(read.first() != read.last());
    // Nothing left beside the file.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"s.gif", "single.png"}));
}

// Delays in hundredths of a second that add up to the frame times exactly; the file loops.
void TestSweepCommand::testDelaysAndLoop_data()
{
    QTest::addColumn<QString>("fps");
    QTest::addColumn<QList<int>>("delays");  // milliseconds
    QTest::newRow("default 25") << QString() << QList<int>{40, 40, 40, 40};
    // Frame ends fall at 3.33, 6.67, 10 and 13.33 hundredths of a second. Rounded to 3, 7, 10 and
    // 13 they lie 3, 4, 3 and 3 apart, so the rounding error never builds up.
    QTest::newRow("30: 3, 4, 3 hundredths") << "30" << QList<int>{30, 40, 30, 30};
    QTest::newRow("decimal comma") << "0,5" << QList<int>{2000, 2000, 2000, 2000};
    QTest::newRow("50, the most") << "50" << QList<int>{20, 20, 20, 20};
}

void TestSweepCommand::testDelaysAndLoop()
{
    QFETCH(QString, fps);
    QFETCH(QList<int>, delays);
    QStringList arguments{"--size", "64x48", "--sweep", "A1=1:2", "--frames", "3", path("d.gif")};
    if (!fps.isEmpty())
        arguments = QStringList{"--fps", fps} + arguments;
    QCOMPARE(render(arguments).exitCode, 0);
    QList<int> read;
    int loops = 0;
    QCOMPARE(frames(path(QStringLiteral("d.gif")), &read, &loops).size(), 4);
    QCOMPARE(read, delays);
    QCOMPARE(loops, -1);  // for ever
    // 30 frames a second over 100 frames: 100/3 s = 3333 hundredths, not 100 * 3.
    int sum = 0;
    for (int n = 0; n < 100; ++n)
        sum += frameDelay(n, 30);
    // 100 frames at 30 a second last 3.33 s, that is 333 whole hundredths; rounding every delay by
    // itself to 3 would give 300.
    QCOMPARE(sum, 333);
    // Viewers slow down a delay below 2 hundredths; no rate a GIF takes gives one.
    for (const double rate : {50.0, 49.99, 47.0, 33.3, 0.1}) {
        // A thousand frames let the fraction of an uneven rate run through its cycle: at 47 a
        // second a frame lasts 2.13 hundredths, so the delays mix 2 and 3.
        for (int n = 0; n < 1000; ++n)
            QVERIFY2(frameDelay(n, rate) >= 2, qPrintable(QString::number(rate)));
    }
}

void TestSweepCommand::testNumberedFrames_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("png, four digits")
        << "f-%04d.png" << QStringList{"f-0000.png", "f-0001.png", "f-0002.png"};
    // %% stands for one percent sign, and the ending is accepted in capitals too.
    QTest::newRow("bmp, plain, a percent sign")
        << "%d%%.BMP" << QStringList{"0%.BMP", "1%.BMP", "2%.BMP"};
}

void TestSweepCommand::testNumberedFrames()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, files);
    const QStringList size{"--size", "120x80"};
    const Run run =
        render(size + QStringList{"--sweep", "w1=10:11", "--frames", "2", path(pattern)});
    QCOMPARE(run.exitCode, 0);
    // Checked before picture() runs, since that adds single.png to the folder.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
    const QImage last = QImage(path(files.last())).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(last, picture(size + QStringList{"--variable-scale", "--w1", "11"}));
    // Frame 1 of 2 lies halfway: 10 + (11 - 10) * 1 / 2 = 10,5.
    QCOMPARE(QImage(path(files[1])).convertToFormat(QImage::Format_RGB32),
             picture(size + QStringList{"--variable-scale", "--w1", "10,5"}));
}

// In oscilloscope mode frame n shows the interval moved on by n of its lengths.
void TestSweepCommand::testOscilloscopeSlides()
{
    const QStringList common{"--oscilloscope", "--size", "160x120", "--seconds", "--step", "0,01"};
    // The sweep A1=1:1 changes nothing, so a difference between frames comes from the moving
    // interval.
    const Run run = render(common
                           + QStringList{"--tmax", "1", "--sweep", "A1=1:1", "--frames", "3",
                                         path(QStringLiteral("o.gif"))});
    QCOMPARE(run.err, QString());
    const QList<QImage> read = frames(path(QStringLiteral("o.gif")));
    QCOMPARE(read.size(), 4);
    for (int n = 0; n < 4; ++n) {
        // With the interval 0 to 1 s, frame 2 must match a single picture from --tmin 2 to --tmax
        // 3.
        const QStringList interval{"--tmin", QString::number(n), "--tmax", QString::number(n + 1)};
        QCOMPARE(read[n], picture(common + QStringList{"--variable-scale"} + interval));
    }
    QVERIFY(read[1] != read[0] && read[2] != read[1]);
}

// The animation window's messages and the command line's own; exit 2 and nothing written.
void TestSweepCommand::testRefusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString range = QStringLiteral("Внимание! Значение %1 \nдолжно находиться в пределах от "
                                         "-1000 000 000 до 1000 000 000!\n");
    const QString count = QStringLiteral("Внимание! Значение N должно быть целым\nи находиться в "
                                         "пределах от 1 to 1000000!\n");
    QTest::newRow("bad NAME")
        << QStringList{"--sweep", "w3=1:2"}
        << "vortella-render: --sweep takes NAME=START:END, NAME one of A1, "
           "A2, w1, w2, fi1, fi2, not \"w3=1:2\"\nTry 'vortella-render --help'.\n";
    QTest::newRow("no colon")
        << QStringList{"--sweep", "w1=1"}
        << "vortella-render: --sweep takes NAME=START:END, NAME one of A1, "
           "A2, w1, w2, fi1, fi2, not \"w1=1\"\nTry 'vortella-render --help'.\n";
    // -6E10 degrees are below -1E9 radians.
    QTest::newRow("START out of range")
        << QStringList{"--sweep", "fi1=-6E10:0"} << range.arg("fi1 нач.");
    QTest::newRow("END out of range")
        << QStringList{"--sweep", "A1=1:1000000001"} << range.arg("A1 кон.");
    QTest::newRow("frame count 0") << QStringList{"--sweep", "w1=10:11", "--frames", "0"} << count;
    QTest::newRow("frame count 1000001")
        << QStringList{"--sweep", "w1=10:11", "--frames", "1000001"} << count;
    // The text is quoted as typed: the blank typed after 10 and the two of the sentence make
    // three. The count is refused, not trimmed.
    QTest::newRow("frame count with a blank after it")
        << QStringList{"--sweep", "w1=10:11", "--frames", "10 "}
        << QStringLiteral("Внимание! Ошибка ввода числа:  10   Попробуйте использовать\nв качестве "
                          "разделителя целой и дробной части запятую\n");
    QTest::newRow("point for a comma")
        << QStringList{"--sweep", "w2=1.5:2"}
        << QStringLiteral("Внимание! Ошибка ввода числа:  1.5  Попробуйте использовать\nв качестве "
                          "разделителя целой и дробной части запятую\n");
    QTest::newRow("a parameter swept twice")
        << QStringList{"--sweep", "w1=10:11", "--sweep", "w1=1:2"}
        << "vortella-render: --sweep w1 is given twice\nTry 'vortella-render --help'.\n";
    QTest::newRow("fps 0") << QStringList{"--sweep", "w1=10:11", "--fps", "0"}
                           << "vortella-render: --fps takes frames per second from 0,1 to 100, not "
                              "\"0\"\nTry 'vortella-render --help'.\n";
}

void TestSweepCommand::testRefusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // Each refusal is tried with both kinds of output. The folder must still be empty after the
    // first pass, or the second would be judged by its leftovers.
    for (const QString &output : {QStringLiteral("r.gif"), QStringLiteral("r%d.png")}) {
        const Run run =
            render(QStringList{"--size", "32x32"} + arguments + QStringList{path(output)});
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err, message);
        QVERIFY(QDir(m_dir->path()).isEmpty());
    }
}

void TestSweepCommand::testUnwritableOutput_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("named");  // the file the message names
    QTest::newRow("gif in a missing folder") << "none/a.gif"
                                             << "none/a.gif";
    // The message names the first file the pattern gives, not the pattern itself.
    QTest::newRow("frames in a missing folder") << "none/a%d.png"
                                                << "none/a0.png";
    QTest::newRow("gif where a folder is") << "taken.gif"
                                           << "taken.gif";
}

void TestSweepCommand::testUnwritableOutput()
{
    QFETCH(QString, output);
    QFETCH(QString, named);
    QVERIFY(QDir().mkpath(path(QStringLiteral("taken.gif"))));
    const Run run =
        render({"--size", "32x32", "--sweep", "w1=10:11", "--frames", "3", path(output)});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(
        run.err.startsWith(QStringLiteral("vortella-render: cannot write %1: ").arg(path(named))),
        qPrintable(run.err));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

// A disk that fills up after some frames: the GIF is written whole or not at all.
void TestSweepCommand::testFullDiskKeepsTheOldGif()
{
#if !defined(Q_OS_UNIX)
    QSKIP("a full disk is made by a child's file size limit, which only POSIX systems have");
#else
    const QString output = path(QStringLiteral("old.gif"));
    const QStringList sweep{"--size", "200x150", "--sweep", "w1=10:10,5", output};
    QCOMPARE(render(QStringList{"--frames", "1"} + sweep).exitCode, 0);
    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    // The old file must fit under the limit set below, so that the second run fails on its own
    // output and not on a size the old file had already reached.
    QVERIFY(old.size() < 65536);

    const Run run = render(QStringList{"--frames", "60"} + sweep, [] {
        // Both the soft and the hard limit become 64 KiB per file. Going over it normally raises
        // SIGXFSZ, which ends the process; with the signal ignored, a setting that exec preserves,
        // the write fails with an error instead, and the program can report it and exit with 1.
        const rlimit cut{65536, 65536};
        ::setrlimit(RLIMIT_FSIZE, &cut);
        ::signal(SIGXFSZ, SIG_IGN);
    });
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith(QStringLiteral("vortella-render: cannot write %1: ").arg(output)),
             qPrintable(run.err));
    // Hidden files are listed too, so a half-written temporary file would be found.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.gif"});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
#endif
}

// 4096 colours in one frame: median cut to 255 of them, each pixel close to its colour.
void TestSweepCommand::testManyColoursAreQuantised()
{
    // Red is x * 4 and green is y * 4, so no two of the 4096 pixels share a colour, far more than
    // the 256 a GIF palette holds.
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
    GifWriter writer(path(QStringLiteral("q.gif")));
    QCOMPARE(writer.addFrame(image, 10), QString());
    QCOMPARE(writer.finish(), QString());
    const QList<QImage> read = frames(path(QStringLiteral("q.gif")));
    QCOMPARE(read.size(), 1);
    double sum = 0;
    int worst = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QRgb a = image.pixel(x, y), b = read[0].pixel(x, y);
            for (int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)}) {
                sum += std::abs(d);
                worst = std::max(worst, std::abs(d));
            }
        }
    }
    // A cube of 6 x 7 x 6 levels would be off by up to 25 per channel.
    QVERIFY2(worst <= 16 && sum / (64 * 64 * 3) < 4,
             qPrintable(QString("%1 %2").arg(worst).arg(sum)));

    std::vector<std::pair<std::uint32_t, std::uint32_t>> few{{0xFF0000, 5}, {0x00FF00, 1}};
    QCOMPARE(medianCut(few, 255), (std::vector<std::uint32_t>{0xFF0000, 0x00FF00}));
}

// A frame stores only what changed: a one-pixel change or none costs a few bytes, and a
// colour the first frame lacked still comes out right.
void TestSweepCommand::testDifferenceFrames()
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    // One blue pixel in each column, scattered over the rows: column 30 has it in row 210 % 200 =
    // 10. Such a picture packs badly, so a frame stored whole would break the size limit below.
    for (int i = 0; i < 200; ++i)
        image.setPixel(i, (i * 7) % 200, qRgb(0, 0, 255));
    const QString single = path(QStringLiteral("single.gif")),
                  file = path(QStringLiteral("diff.gif"));
    GifWriter alone(single);
    QCOMPARE(alone.addFrame(image, 4), QString());
    QCOMPARE(alone.finish(), QString());
    // Both files start with the same frame, so the difference in size is what the second and third
    // frames cost.
    GifWriter writer(file);
    QCOMPARE(writer.addFrame(image, 4), QString());
    QCOMPARE(writer.addFrame(image, 4), QString());
    // A QImage shares its pixels until one copy changes; setPixel() detaches image, and first
    // keeps the blue pixel.
    const QImage first = image;
    // Column 100 has its blue pixel in row 700 % 200 = 100, so this turns blue to red, a colour
    // the first frame does not contain.
    image.setPixel(100, 100, qRgb(255, 0, 0));
    QCOMPARE(writer.addFrame(image, 4), QString());
    QCOMPARE(writer.finish(), QString());
    const qint64 added = QFileInfo(file).size() - QFileInfo(single).size();
    QVERIFY2(added > 0 && added < 80, qPrintable(QString::number(added)));
    const QList<QImage> read = frames(file);
    QCOMPARE(read.size(), 3);
    // The reader lays each stored difference over the frame before it, so a whole picture comes
    // back. No loss is allowed with so few colours.
    QCOMPARE(read[2], image);
    QCOMPARE(read[1], first);
}

}  // namespace

void TestSweepCommand::testPictureMemoryRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    const QStringList sweep{"--sweep", "w1=10:11", "--frames", "3"};
    QTest::newRow("picture") << QStringList{"a.png"};
    QTest::newRow("gif") << sweep + QStringList{"a.gif"};
    QTest::newRow("frames") << sweep + QStringList{"f-%04d.png"};
}

// A picture whose memory cannot be had (8000 × 8000 pixels want 256 MB) is refused with its
// message, and nothing is written: no stand-in of a single pixel.
void TestSweepCommand::testPictureMemoryRefused()
{
    QFETCH(QStringList, arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::function<void()> limit;
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's reservations break an address-space limit; its largest allocation it is.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS")
                                           + ":allocator_may_return_null=1:max_allocation_size_mb=100");
#elif defined(Q_OS_UNIX)
    limit = [] {
        const rlimit space{200UL << 20, 200UL << 20};
        ::setrlimit(RLIMIT_AS, &space);
    };
#else
    QSKIP("the memory of a child is limited by POSIX means only");
#endif
    arguments.last() = path(arguments.last());
    const Run run = render(QStringList{"--size", "8000x8000"} + arguments, limit, environment);
    // Only the sanitizer's own notes (lines of "==") may stand beside the message.
    QStringList lines = run.err.split(QLatin1Char('\n'));
    lines.removeIf([](const QString &line) { return line.startsWith(QLatin1String("==")); });
    QCOMPARE(lines.join(QLatin1Char('\n')),
             QStringLiteral("Внимание! Недостаточно памяти для изображения 8000 × 8000 "
                            "пикселей.\n"));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{});
}

// Frames that a failed sweep wrote before the failure go again.
void TestSweepCommand::testFailedFramesRemoved()
{
    QVERIFY(QDir().mkpath(path(QStringLiteral("fr/f-0001.png"))));
    const Run run = render({"--size", "32x32", "--sweep", "A1=1:2", "--frames", "3",
                            path(QStringLiteral("fr/f-%04d.png"))});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(path(QStringLiteral("fr/f-0001.png"))), qPrintable(run.err));
    QCOMPARE(QDir(path(QStringLiteral("fr"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"f-0001.png"});
}

QTEST_MAIN(TestSweepCommand)
#include "test_sweep_command.moc"
