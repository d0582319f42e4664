// vortella-render run as a process: its options, refusals, files and exit codes, and the same
// pixels as the main window's pictures for the same inputs.

#include "shell/formfixture.h"

#include "platform/widgets/imagecontrol.h"
#include "settings/core/colorfile.h"
#include "settings/core/drawingmode.h"
#include "forms/radiogroup.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>

#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace vortella;
using namespace vortella::testing;

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

class TestRenderCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void testDefaults_data();
    void testDefaults();
    void testSamePixelsAsWindow_data();
    void testSamePixelsAsWindow();
    void testUnitSwitches_data();
    void testUnitSwitches();
    void testRefusedInput_data();
    void testRefusedInput();
    void testCommandLineErrors_data();
    void testCommandLineErrors();
    void testUnwritableOutput();
    void testFailedWriteKeepsTheOldFile_data();
    void testFailedWriteKeepsTheOldFile();
    void testLinkedOutput();
    void testColoursFileRefused_data();
    void testColoursFileRefused();
    void testHelp();

private:
    // childSetup runs in the started process before the program, as a shell's ulimit would.
    Run render(const QStringList &arguments, const std::function<void()> &childSetup = {});
    // Renders into a PNG of the temporary folder and reads it back; null on any failure.
    QImage picture(const QStringList &arguments, const QString &name = QStringLiteral("p.png"));
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestRenderCommand::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

Run TestRenderCommand::render(const QStringList &arguments,
                              const std::function<void()> &childSetup)
{
    QProcess process;
    if (childSetup)
        process.setChildProcessModifier(childSetup);
    // Whatever the test's environment says, the command picks its own platform.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VORTELLA_RENDER), arguments);
    Run run;
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QImage TestRenderCommand::picture(const QStringList &arguments, const QString &name)
{
    const Run run = render(arguments + QStringList{path(name)});
    if (run.exitCode != 0 || !run.err.isEmpty()) {
        qWarning("exit %d: %s", run.exitCode, qPrintable(run.err));
        return QImage();
    }
    return QImage(path(name)).convertToFormat(QImage::Format_RGB32);
}

// Both formats hold the same pixels, in the main window's picture size by default.
void TestRenderCommand::testDefaults_data()
{
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<QSize>("size");
    QTest::newRow("orthogonal") << QStringList{} << QSize(297, 139);
    QTest::newRow("dimetric") << QStringList{"--view", "dimetric"} << QSize(321, 202);
    QTest::newRow("sized") << QStringList{"--size", "16x8000"} << QSize(16, 8000);
}

void TestRenderCommand::testDefaults()
{
    QFETCH(QStringList, view);
    QFETCH(QSize, size);
    const QImage png = picture(view, QStringLiteral("p.png"));
    const QImage bmp = picture(view, QStringLiteral("p.BMP"));
    QCOMPARE(png.size(), size);
    QCOMPARE(bmp, png);

    QFile pngFile(path(QStringLiteral("p.png"))), bmpFile(path(QStringLiteral("p.BMP")));
    QVERIFY(pngFile.open(QIODevice::ReadOnly) && bmpFile.open(QIODevice::ReadOnly));
    QCOMPARE(pngFile.read(4), QByteArray("\x89PNG"));
    QCOMPARE(bmpFile.read(2), QByteArray("BM"));
    // Not an empty picture: the curves' colours are there.
    QVERIFY(png.pixelColor(0, 0) == Qt::white);
    int blue = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            blue += png.pixel(x, y) == qRgb(0, 0, 255);
    QVERIFY(blue > 100);
}

// The window is driven with the same inputs as the command line: its fields, the settings it
// reads, its answers; its shown picture is then compared pixel for pixel.
void TestRenderCommand::testSamePixelsAsWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("orthogonal") << QStringList{};
    QTest::newRow("dimetric") << QStringList{"--view", "dimetric"};
    QTest::newRow("orthogonal depth, turned and scaled")
        << QStringList{"--depth", "--size", "200x160", "--alfa", "30", "--beta", "300", "--r", "1,5"};
    QTest::newRow("dimetric depth, double width")
        << QStringList{"--view", "dimetric", "--depth", "--double-width", "--size", "400x250"};
    QTest::newRow("thick lines, a2 hidden, variable scale, colours")
        << QStringList{"--line-width", "3", "--hide", "a2", "--variable-scale", "--colors",
                       "colours.ini", "--a1", "2", "--fi2", "30", "--tmax", "20", "--step", "0,02"};
    // Yes to "Задать alfa = 45, beta = 45?" moves both scroll bars, whose handlers redraw
    // (and fit the scale) before the build draws again.
    QTest::newRow("second oscilloscope question")
        << QStringList{"--alfa", "0", "--beta", "0", "--yes"};
    QTest::newRow("oscilloscope, questions answered")
        << QStringList{"--oscilloscope", "--grid", "--yes", "--tmax", "2", "--step", "0,01",
                       "--dot", "2", "--afterglow", "0,5"};
    // The command draws the emulation's last frame at once; the window runs every frame.
    QTest::newRow("oscilloscope, trail from the second sample")
        << QStringList{"--oscilloscope", "--grid", "--yes", "--tmax", "2", "--step", "0,01",
                       "--afterglow", "1,99"};
    QTest::newRow("oscilloscope, no trail")
        << QStringList{"--oscilloscope", "--grid", "--yes", "--tmax", "2", "--step", "0,01",
                       "--afterglow", "0,004"};
    QTest::newRow("oscilloscope, turned, large")
        << QStringList{"--oscilloscope", "--size", "500x400", "--tmax", "3", "--step", "0,01",
                       "--dot", "5", "--alfa", "20"};
}

void TestRenderCommand::testSamePixelsAsWindow()
{
    QFETCH(QStringList, arguments);
    ColorTable colors;
    colors.ColorA1 = {20, 120, 220};
    colors.ColorArea = {250, 250, 200};
    QVERIFY(ColorFile(path(QStringLiteral("colours.ini"))).save(colors));

    FormFixture f;
    DrawingMode &mode = f.owner.drawingMode();
    QSize size;
    bool dimetric = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        const bool valued = !QStringList{"--depth", "--double-width", "--oscilloscope", "--grid",
                                         "--yes", "--variable-scale"}
                                 .contains(a);
        const QString next = valued ? arguments[++i] : QString();
        if (a == "--view") {
            dimetric = next == "dimetric";
        } else if (a == "--size") {
            const QStringList wh = next.split('x');
            size = QSize(wh[0].toInt(), wh[1].toInt());
        } else if (a == "--depth") {
            mode.DepthOrdered = true;
        } else if (a == "--double-width") {
            mode.DoubleWidth = true;
        } else if (a == "--oscilloscope") {
            mode.Oscilloscope = true;
        } else if (a == "--grid") {
            mode.ShowGrid = true;
        } else if (a == "--line-width") {
            mode.LineWidth = next.toInt();
        } else if (a == "--dot") {
            mode.DotDiameter = next.toInt();
        } else if (a == "--afterglow") {
            mode.AfterglowTime = QString(next).replace(',', '.').toDouble();
        } else if (a == "--yes") {
            f.dialogs.setDefaultAnswer(true);
        } else if (a == "--hide") {
            f.form->checkBox(5)->setChecked(false);
        } else if (a == "--variable-scale") {
            f.form->radioGroup1()->setItemIndex(1);
            f.form->RadioGroup1Click();
        } else if (a == "--colors") {
            f.owner.colors() = ColorFile(path(next)).load();
            arguments[i] = path(next);
        } else {
            const QStringList fields = {"--a1=1", "--fi2=9", "--tmax=14", "--step=16",
                                        "--alfa=18", "--beta=17", "--r=19"};
            const auto field = std::find_if(fields.begin(), fields.end(), [&](const QString &s) {
                return s.startsWith(a + '=');
            });
            QVERIFY2(field != fields.end(), qPrintable(a));
            f.form->edit(field->section('=', 1).toInt())->setText(next);
        }
    }
    if (size.isValid())
        (dimetric ? f.form->image1() : f.form->image2())->resize(size);
    f.form->Button1Click();
    QCOMPARE(f.dialogs.messages(), QStringList{});
    const auto shown = (dimetric ? f.form->image1() : f.form->image2())->shownImage();
    QVERIFY(shown);

    const QImage rendered = picture(arguments);
    QCOMPARE(rendered.size(), shown->size());
    QCOMPARE(rendered, shown->convertToFormat(QImage::Format_RGB32));
}

// A switch to the other unit reads the other field: the same oscillation typed in either unit
// gives the same picture, one the default field's text alone would not give.
void TestRenderCommand::testUnitSwitches_data()
{
    QTest::addColumn<QStringList>("switched");
    QTest::addColumn<QStringList>("plain");
    // 1 Hz and 2 Hz are 2*pi and 4*pi rad/s to the last bit of a double.
    // Times in seconds, so that the frequencies' unit shows.
    QTest::newRow("hertz") << QStringList{"--hertz", "--w1", "1", "--w2", "2", "--seconds", "--tmax",
                                          "3", "--step", "0,01"}
                           << QStringList{"--w1", "6,283185307179586", "--w2", "12,566370614359172",
                                          "--seconds", "--tmax", "3", "--step", "0,01"};
    // 180 degrees become pi exactly.
    QTest::newRow("radians") << QStringList{"--radians", "--fi1", "3,141592653589793"}
                             << QStringList{"--fi1", "180"};
    // Frequencies of 2 Hz and 4 Hz make the period half a second.
    QTest::newRow("seconds")
        << QStringList{"--hertz", "--w1", "2", "--w2", "4", "--seconds", "--tmin", "0,5", "--tmax",
                       "3", "--step", "0,01"}
        << QStringList{"--hertz", "--w1", "2", "--w2", "4", "--tmin", "1", "--tmax", "6", "--step",
                       "0,02"};
}

void TestRenderCommand::testUnitSwitches()
{
    QFETCH(QStringList, switched);
    QFETCH(QStringList, plain);
    const QImage a = picture(switched, QStringLiteral("a.png"));
    const QImage b = picture(plain, QStringLiteral("b.png"));
    QVERIFY(!a.isNull());
    QCOMPARE(a, b);
    QVERIFY(a != picture({}, QStringLiteral("default.png")));
    QStringList unswitched = switched;
    unswitched.removeOne(QStringLiteral("--") + QTest::currentDataTag());
    QCOMPARE(unswitched.size(), switched.size() - 1);
    QVERIFY(a != picture(unswitched, QStringLiteral("c.png")));
}

// The main window's and the settings window's own messages, line breaks as new lines, and no
// file.
void TestRenderCommand::testRefusedInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("amplitude") << QStringList{"--a2", "1.5"}
                               << QStringLiteral("Внимание! Ошибка ввода числа:  1.5  Попробуйте "
                                                 "использовать\nв качестве разделителя целой и "
                                                 "дробной части запятую");
    QTest::newRow("hertz") << QStringList{"--hertz", "--w1", "200000"}
                           << QStringLiteral("Внмание! Частота изменяется в пределах: от -1000 000 "
                                             "до 1000 000!");
    QTest::newRow("step") << QStringList{"--step", "0,26"}
                          << QStringLiteral("Внимание! Шаг должен быть больше нуля, но не "
                                            "превышать значение четверти периода");
    QTest::newRow("empty tmin in seconds") << QStringList{"--seconds", "--tmin", ""}
                                           << QStringLiteral("Внимание! Необходимо ввести данные "
                                                             "в поле \"Время tmin = \"!");
    QTest::newRow("line width") << QStringList{"--line-width", "1,5"}
                                << QStringLiteral("Внимание! Ошибка ввода числа: 1,5 Попробуйте "
                                                  "использовать\nв качестве разделителя целой и "
                                                  "дробной части запятую.\nВозможно, вы ввели не "
                                                  "целое число");
    QTest::newRow("afterglow") << QStringList{"--afterglow", "0"}
                               << QStringLiteral("Внимание! Значение времени \"послесвечения\" "
                                                 "должно находиться в пределах (0;10]!");
    QTest::newRow("coefficient") << QStringList{"--ort-coef", "50,01"}
                                 << QStringLiteral("Внимание! Значение должно находиться в "
                                                   "пределах: от 0.1 до 50!");
}

void TestRenderCommand::testRefusedInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run = render(arguments + QStringList{path(QStringLiteral("r.png"))});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, message + '\n');
    QVERIFY(!QFile::exists(path(QStringLiteral("r.png"))));
}

void TestRenderCommand::testCommandLineErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");
    QTest::newRow("unknown option") << QStringList{"--colour", "x", "e.png"} << "unknown option --colour";
    QTest::newRow("missing value") << QStringList{"e.png", "--a1"} << "--a1 needs a value";
    QTest::newRow("no output") << QStringList{"--yes"} << "no OUTPUT file given";
    QTest::newRow("other format") << QStringList{"e.jpg"} << "OUTPUT must end in .bmp or .png";
    QTest::newRow("size too small") << QStringList{"--size", "15x100", "e.png"} << "--size takes WxH";
    QTest::newRow("view") << QStringList{"--view", "top", "e.png"} << "--view takes dimetric or orthogonal";
    QTest::newRow("both widths") << QStringList{"--double-width", "--triple-width", "e.png"}
                                 << "exclude each other";
    // The window beeps and empties such a field; a command line says so instead.
    QTest::newRow("unreadable angle") << QStringList{"--beta", "4 5", "e.png"}
                                      << "--beta takes a number with a decimal comma";
    QTest::newRow("missing colours") << QStringList{"--colors", "none.ini", "e.png"}
                                     << "no colours file none.ini";
}

void TestRenderCommand::testCommandLineErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    QProcess process;
    process.setWorkingDirectory(m_dir->path());
    process.start(QStringLiteral(VORTELLA_RENDER), arguments);
    QVERIFY(process.waitForFinished(60'000));
    QCOMPARE(process.exitCode(), 2);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(err.startsWith(QStringLiteral("vortella-render: ")) && err.contains(says),
             qPrintable(err));
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void TestRenderCommand::testUnwritableOutput()
{
    // A folder that does not exist, and a folder where the file should go.
    const QString taken = path(QStringLiteral("taken.png"));
    QVERIFY(QDir().mkpath(taken));
    for (const QString &output : {path(QStringLiteral("no such folder/p.png")), taken}) {
        const Run run = render({output});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith(QStringLiteral("vortella-render: cannot write %1: ").arg(output))
                     && run.err.size() > output.size() + 33 && run.err.endsWith('\n'),
                 qPrintable(run.err));
    }
}

// A disk that fills up while the picture is written: the largest file the command may write is
// cut to a limit, as a shell's "ulimit -f" does. The whole picture or nothing: the old file
// stays byte for byte, no temporary file is left, and the exit status says so. Small pictures
// fail only in the last buffered bytes, large ones on the way.
void TestRenderCommand::testFailedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("limit");  // bytes
    QTest::addColumn<bool>("oldFile");
    QTest::newRow("small png") << "p.png" << QStringList{} << 1024 << true;
    QTest::newRow("large png") << "p.png" << QStringList{"--size", "1500x1500"} << 65536 << true;
    QTest::newRow("bmp") << "p.bmp" << QStringList{} << 65536 << true;
    QTest::newRow("no old file") << "p.png" << QStringList{} << 1024 << false;
}

void TestRenderCommand::testFailedWriteKeepsTheOldFile()
{
    QFETCH(QString, name);
    QFETCH(QStringList, arguments);
    QFETCH(int, limit);
    QFETCH(bool, oldFile);
    const QString output = path(name);
    QByteArray old;
    if (oldFile) {
        QCOMPARE(render({"--a1", "3", output}).exitCode, 0);
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        old = file.readAll();
    }

    const Run run = render(arguments + QStringList{output}, [limit] {
        const rlimit cut{rlim_t(limit), rlim_t(limit)};
        ::setrlimit(RLIMIT_FSIZE, &cut);
        // The write fails instead of ending the program.
        ::signal(SIGXFSZ, SIG_IGN);
    });
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith(QStringLiteral("vortella-render: cannot write %1: ").arg(output)),
             qPrintable(run.err));
    const QStringList left = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, oldFile ? QStringList{name} : QStringList{});
    if (oldFile) {
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }
}

// A link is followed: the file it names gets the picture in its own folder and the link stays.
// A link to a device has nothing to keep and no folder to rename in: the device is written,
// and a full one is a failure, not a file put in its place.
void TestRenderCommand::testLinkedOutput()
{
    QVERIFY(QDir().mkpath(path(QStringLiteral("elsewhere"))));
    const QString target = path(QStringLiteral("elsewhere/target.png"));
    const QString link = path(QStringLiteral("link.png"));
    QVERIFY(QFile(target).open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(target, link));
    QCOMPARE(render({link}).exitCode, 0);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    QCOMPARE(QImage(target).size(), QSize(297, 139));
    QCOMPARE(QDir(path(QStringLiteral("elsewhere"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{"target.png"});

    const QString full = QStringLiteral("/dev/full");
    if (!QFileInfo::exists(full))
        QSKIP("no /dev/full on this system");
    const QString toFull = path(QStringLiteral("full.png"));
    QVERIFY(QFile::link(full, toFull));
    const Run run = render({toFull});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith(QStringLiteral("vortella-render: cannot write %1: ").arg(toFull)),
             qPrintable(run.err));
    QVERIFY(QFileInfo(toFull).isSymLink());
    QVERIFY(QFileInfo::exists(full) && !QFileInfo(full).isFile());
}

// A colours file the command cannot or should not read is refused like a missing one, before
// anything is drawn. A file at the size limit is still read.
void TestRenderCommand::testColoursFileRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");  // after "vortella-render: "
    const QString c = QStringLiteral("%1/c.ini");
    QTest::newRow("larger than the limit")
        << "large" << 2 << "colours file " + c + " is larger than 1048576 bytes: not a settings file\n";
    QTest::newRow("at the limit") << "limit" << 0 << QString();
    QTest::newRow("a folder")
        << "folder" << 2 << "cannot read colours file " + c + ": not a regular file\n";
    QTest::newRow("no permission")
        << "denied" << 2 << "cannot read colours file " + c + ": Permission denied\n";
}

void TestRenderCommand::testColoursFileRefused()
{
    QFETCH(QString, kind);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString colours = path(QStringLiteral("c.ini"));
    const QString output = path(QStringLiteral("p.png"));
    std::function<void()> childSetup;
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(colours));
    } else {
        QFile file(colours);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Sparse: no megabyte is really written.
        if (kind == "large" || kind == "limit")
            QVERIFY(file.resize(ColorFile::kMaxFileBytes + (kind == "large" ? 1 : 0)));
        else
            QVERIFY(file.write("[ColorArea]\nR=0\n") > 0);
    }
    if (kind == "denied") {
        QVERIFY(QFile::setPermissions(colours, {}));
        if (::geteuid() == 0) {
            // Root reads any file: the program runs as nobody, who can reach the folder.
            QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner
                                                             | QFile::ExeOwner | QFile::ExeOther));
            childSetup = [] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(77);
            };
        }
    }

    const Run run = render({"--colors", colours, output}, childSetup);
    if (run.exitCode == 77)
        QSKIP("root privileges could not be dropped");
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 0) {
        QCOMPARE(run.err, QString());
        QVERIFY(QFile::exists(output));
    } else {
        QCOMPARE(run.err, "vortella-render: " + message.arg(m_dir->path()));
        QVERIFY(!QFile::exists(output));
    }
}

void TestRenderCommand::testHelp()
{
    const Run run = render({QStringLiteral("--help")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.startsWith(QStringLiteral("Usage: vortella-render [OPTIONS] OUTPUT\n")));
    for (const char *option : {"--view", "--hertz", "--radians", "--seconds", "--alfa", "--hide",
                               "--depth", "--afterglow", "--colors", "--yes", "--sweep", "--frames",
                               "--fps"})
        QVERIFY2(run.out.contains(QLatin1String(option)), option);
    QCOMPARE(run.err, QString());
}

} // namespace

QTEST_MAIN(TestRenderCommand)
#include "test_render_command.moc"
