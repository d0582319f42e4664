// vortella-render run as a process: its options, refusals, files and exit codes, and the same
// pixels as the main window's pictures for the same inputs.

#include "shell/formfixture.h"

#include "hosts/widgets/imagecontrol.h"
#include "settings/core/colorfile.h"
#include "render/drawingmode.h"
#include "forms/radiogroup.h"

#include "platform/otheruser.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <functional>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vortella;
using namespace vortella::testing;

namespace {

// The folder beside the program that holds the modules it loads.
const QLatin1String kModules("modules");
// A module's content in the table that stands for the module's own first bytes only.
constexpr char kCutShort[] = "(cut short)";

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
    QByteArray outBytes;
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
    void testLinkLoopRefused();
    void testPipeOutput();
    void testStandardOutput_data();
    void testStandardOutput();
    void testDocumentedLimits_data();
    void testDocumentedLimits();
    void testColoursFileRefused_data();
    void testColoursFileRefused();
    void testHelp();
    void testVersion();
    void testLoadsWhatItDraws_data();
    void testLoadsWhatItDraws();
    void testModuleMissingOrDamaged_data();
    void testModuleMissingOrDamaged();
    void testAudio_data();
    void testAudio();
    void testAudioKeepsAPicture();
    void testClosedStandardOutput_data();
    void testClosedStandardOutput();
    void testLanguage_data();
    void testLanguage();
    void testLanguageKeepsPixels();
    void testHelpLanguage_data();
    void testHelpLanguage();
    void testDocumentedCommandsInEveryLocale_data();
    void testDocumentedCommandsInEveryLocale();

private:
    // childSetup runs in the started process before the program, as a shell's ulimit would.
    Run render(const QStringList &arguments, const std::function<void()> &childSetup = {});
    // Renders into a PNG of the temporary folder and reads it back; null on any failure.
    QImage picture(const QStringList &arguments, const QString &name = QStringLiteral("p.png"));
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Copies the program into bin/ of the temporary folder, open to every user, for a run as
    // another user who may not enter the build's folders; the leak checker's suppressions too.
    void useReachableCopy();

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;
    QString m_lsanOptions;  // for the copy
    // Variables the next runs set besides the test's own ("LD_DEBUG=files").
    QStringList m_environment;
    // The window's messages are checked in Russian, as the windows show them; the command's
    // default language (the system's, numbers with the comma) has a test of its own.
    QStringList m_language{QStringLiteral("--lang"), QStringLiteral("ru")};
    // The language variables of the run ("LANG=C" ...); the test's own when empty.
    QStringList m_locale;

};

void TestRenderCommand::init()
{
    m_language = QStringList{QStringLiteral("--lang"), QStringLiteral("ru")};
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_program = QStringLiteral(VORTELLA_RENDER);
    m_lsanOptions.clear();
    m_locale.clear();
    m_environment.clear();
}

void TestRenderCommand::useReachableCopy()
{
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                    | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                    | QFile::ExeOther;
    const QString bin = path(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QFile::setPermissions(bin, open));
    m_program = bin + QStringLiteral("/vortella-render");
    QVERIFY(QFile::copy(QStringLiteral(VORTELLA_RENDER), m_program));
    QVERIFY(QFile::setPermissions(m_program, open));
    // The modules the program loads from modules/ beside it.
    const QDir built(QFileInfo(QStringLiteral(VORTELLA_RENDER)).dir().filePath(kModules));
    const QString modules = bin + QLatin1Char('/') + kModules;
    QVERIFY(QDir().mkpath(modules));
    QVERIFY(QFile::setPermissions(modules, open));
    for (const QString &module : built.entryList({QStringLiteral("vortella-render-*.so")})) {
        QVERIFY(QFile::copy(built.filePath(module), modules + QLatin1Char('/') + module));
        QVERIFY(QFile::setPermissions(modules + QLatin1Char('/') + module, open));
    }
    // The suppressions file lies in the source folder; a missing one stops the leak checker.
    QString options = qEnvironmentVariable("LSAN_OPTIONS");
    static const QRegularExpression suppressions(QStringLiteral("suppressions=([^:]*)"));
    if (const auto match = suppressions.match(options); match.hasMatch()) {
        const QString copy = bin + QStringLiteral("/lsan.supp");
        QVERIFY(QFile::copy(match.captured(1), copy));
        QVERIFY(QFile::setPermissions(copy, open));
        options.replace(match.capturedStart(1), match.capturedLength(1), copy);
        m_lsanOptions = options;
    }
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
    if (!m_lsanOptions.isEmpty())
        env.insert(QStringLiteral("LSAN_OPTIONS"), m_lsanOptions);
    for (const QString &entry : m_environment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    if (!m_locale.isEmpty()) {
        for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
            env.remove(QLatin1String(name));
        for (const QString &entry : m_locale)
            env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    }
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(m_dir->path());
    process.start(m_program, m_language + arguments);
    Run run;
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.outBytes = process.readAllStandardOutput();
    run.out = QString::fromUtf8(run.outBytes);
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
    colors.colorA1 = {20, 120, 220};
    colors.colorArea = {250, 250, 200};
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
            mode.depthOrdered = true;
        } else if (a == "--double-width") {
            mode.doubleWidth = true;
        } else if (a == "--oscilloscope") {
            mode.oscilloscope = true;
        } else if (a == "--grid") {
            mode.showGrid = true;
        } else if (a == "--line-width") {
            mode.lineWidth = next.toInt();
        } else if (a == "--dot") {
            mode.dotDiameter = next.toInt();
        } else if (a == "--afterglow") {
            mode.afterglowTime = QString(next).replace(',', '.').toDouble();
        } else if (a == "--yes") {
            f.dialogs.setDefaultAnswer(true);
        } else if (a == "--hide") {
            findCheckBox(*f.form, 5)->setChecked(false);
        } else if (a == "--variable-scale") {
            f.form->scaleGroup()->setItemIndex(1);
            f.form->scaleModeClicked();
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
            findEdit(*f.form, field->section('=', 1).toInt())->setText(next);
        }
    }
    if (size.isValid())
        (dimetric ? f.form->dimetricPicture() : f.form->orthogonalPicture())->resize(size);
    f.form->buildClicked();
    QCOMPARE(f.dialogs.messages(), QStringList{});
    const auto shown = (dimetric ? f.form->dimetricPicture() : f.form->orthogonalPicture())->shownImage();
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
    // The sound: the main window's checks on the model, the sound window's on its own fields.
    QTest::newRow("sound, model input") << QStringList{"--w2", "0", "--audio"}
                                        << QStringLiteral("Внимание! Частота w2 не должна быть "
                                                          "равна нулю!");
    QTest::newRow("sound, pitch") << QStringList{"--pitch", "19", "--audio"}
                                  << QStringLiteral("Внимание! Высота звука задаётся числом от 20 "
                                                    "до 4000 Гц\n(дробная часть через запятую)!");
    QTest::newRow("sound, duration") << QStringList{"--duration", "600,5", "--audio"}
                                     << QStringLiteral("Внимание! Длительность задаётся числом от "
                                                       "0,1 до 600 секунд\n(дробная часть через "
                                                       "запятую)!");
}

void TestRenderCommand::testRefusedInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const QString output =
        path(arguments.endsWith(QStringLiteral("--audio")) ? QStringLiteral("r.wav")
                                                           : QStringLiteral("r.png"));
    const Run run = render(arguments + QStringList{output});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, message + '\n');
    QVERIFY(!QFile::exists(output));
}

void TestRenderCommand::testCommandLineErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");
    QTest::newRow("unknown option") << QStringList{"--colour", "x", "e.png"} << "unknown option --colour";
    QTest::newRow("missing value") << QStringList{"e.png", "--a1"} << "--a1 needs a value";
    QTest::newRow("no output") << QStringList{"--yes"} << "no OUTPUT file given";
    QTest::newRow("other format") << QStringList{"e.jpg"}
                                  << "OUTPUT must end in .bmp, .png, .svg or .pdf";
    QTest::newRow("millimetres of a raster") << QStringList{"--size", "160x100mm", "e.png"}
                                             << "--size in mm belongs to a .svg or .pdf OUTPUT";
    QTest::newRow("millimetres too small") << QStringList{"--size", "4x100mm", "e.svg"}
                                           << "--size takes WxHmm on paper, each from 5 to 2000";
    QTest::newRow("worksheet, not a pdf") << QStringList{"--worksheet", "w.png"}
                                          << "--worksheet FILE must end in .pdf";
    QTest::newRow("worksheet and a view") << QStringList{"--worksheet", "w.pdf", "--view", "dimetric"}
                                          << "--view has no place on a worksheet";
    QTest::newRow("worksheet and OUTPUT") << QStringList{"--worksheet", "w.pdf", "e.png"}
                                          << "no OUTPUT besides it";
    QTest::newRow("no answers without a worksheet") << QStringList{"--no-answers", "e.png"}
                                                    << "belong to --worksheet";
    QTest::newRow("paper") << QStringList{"--worksheet", "w.pdf", "--paper", "a3"}
                           << "--paper takes a4 or letter";
    QTest::newRow("black and white raster") << QStringList{"--monochrome", "e.bmp"}
                                            << "--monochrome belongs to a .svg or .pdf OUTPUT";
    QTest::newRow("size too small") << QStringList{"--size", "15x100", "e.png"} << "--size takes WxH";
    QTest::newRow("view") << QStringList{"--view", "top", "e.png"} << "--view takes dimetric or orthogonal";
    QTest::newRow("both widths") << QStringList{"--double-width", "--triple-width", "e.png"}
                                 << "exclude each other";
    // The window beeps and empties such a field; a command line says so instead.
    QTest::newRow("unreadable angle") << QStringList{"--beta", "4 5", "e.png"}
                                      << "--beta takes a number with a decimal comma";
    QTest::newRow("missing colours") << QStringList{"--colors", "none.ini", "e.png"}
                                     << "no colours file none.ini";
    QTest::newRow("sound option without sound") << QStringList{"--pitch", "300", "e.png"}
                                                << "belong to --audio";
    QTest::newRow("sound and picture") << QStringList{"--audio", "s.wav", "e.png"}
                                       << "no OUTPUT besides it";
    QTest::newRow("sound channels") << QStringList{"--audio", "s.wav", "--channels", "left"}
                                    << "--channels takes stereo, sum, a1 or a2";
    QTest::newRow("sound and sweep") << QStringList{"--audio", "s.wav", "--sweep", "w1=1:2"}
                                     << "exclude each other";
    // A sound file is named as a picture is: by its ending, never an empty name.
    QTest::newRow("sound into a picture") << QStringList{"--audio", "x.png"}
                                          << "--audio FILE must end in .wav: \"x.png\"";
    QTest::newRow("sound, no name") << QStringList{"--audio", ""}
                                    << "--audio FILE must end in .wav: \"\"";
    QTest::newRow("sound, no ending") << QStringList{"--audio", "wav"} << "must end in .wav";
    // Every sound option once, as --sweep takes each parameter once.
    QTest::newRow("sound, --audio twice") << QStringList{"--audio", "s.wav", "--audio", "t.wav"}
                                          << "--audio is given twice";
    for (const auto &[option, value] : std::initializer_list<std::pair<QString, QString>>{
             {"--pitch", "300"}, {"--duration", "2"}, {"--volume", "50"}, {"--channels", "sum"}})
        QTest::addRow("sound, %s twice", qPrintable(option))
            << QStringList{"--audio", "s.wav", option, value, option, value}
            << option + " is given twice";
    // What only a picture uses has no place beside the sound.
    for (const QStringList &picture :
         {QStringList{"--view", "dimetric"}, QStringList{"--size", "100x100"},
          QStringList{"--format", "png"}, QStringList{"--alfa", "30"}, QStringList{"--depth"},
          QStringList{"--hide", "a1"}, QStringList{"--colors", "c.ini"}, QStringList{"--frames", "3"}})
        QTest::addRow("sound with %s", qPrintable(picture.first()))
            << QStringList{"--audio", "s.wav"} + picture
            << QStringLiteral("%1 belongs to a picture").arg(picture.first());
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
    QTest::newRow("wav") << "s.wav" << QStringList{"--duration", "2", "--audio"} << 65536 << false;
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

// A loop of links names no file: refused with the system's reason, the links left as they are.
void TestRenderCommand::testLinkLoopRefused()
{
    const QString first = path(QStringLiteral("a.png")), second = path(QStringLiteral("b.png"));
    QVERIFY(QFile::link(second, first));
    QVERIFY(QFile::link(first, second));
    const Run run = render({first});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QStringLiteral("vortella-render: cannot write %1: %2\n")
                          .arg(first, qt_error_string(ELOOP)));
    QCOMPARE(QFileInfo(first).symLinkTarget(), second);
    QCOMPARE(QFileInfo(second).symLinkTarget(), first);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"a.png", "b.png"}));
}

// A named pipe that nothing reads from would block the command for ever: it says so and ends.
// With a reader the picture goes through. The harness's limit stands for the hang.
void TestRenderCommand::testPipeOutput()
{
    const QString fifo = path(QStringLiteral("pipe.png"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    for (const QStringList &sweep : {QStringList{}, QStringList{"--sweep", "w1=10:11", "--frames", "1"}}) {
        const QString output = sweep.isEmpty() ? fifo : path(QStringLiteral("pipe.gif"));
        if (!sweep.isEmpty())
            QVERIFY(::mkfifo(QFile::encodeName(output).constData(), 0600) == 0);
        const Run run = render(sweep + QStringList{output});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QStringLiteral("vortella-render: cannot write %1: nothing reads from the "
                                         "named pipe\n").arg(output));
    }

    // The reader is there before the command starts; the picture is small enough for the
    // pipe's buffer.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    const Run run = render({fifo});
    QByteArray got;
    char buffer[4096];
    for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
        got.append(buffer, n);
    ::close(reader);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QImage::fromData(got, "PNG").size(), QSize(297, 139));
    QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
}

// "-" writes to the standard output in the format --format names.
void TestRenderCommand::testStandardOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("png") << QStringList{"--format", "png", "-"} << QByteArray("\x89PNG");
    QTest::newRow("bmp") << QStringList{"-", "--format=bmp"} << QByteArray("BM");
    QTest::newRow("gif") << QStringList{"--sweep", "w1=10:11", "--frames", "2", "--format", "gif", "-"}
                         << QByteArray("GIF89a");
}

void TestRenderCommand::testStandardOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, magic);
    const Run run = render(arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QVERIFY(run.outBytes.startsWith(magic));
    QImage image;
    QVERIFY(image.loadFromData(run.outBytes));
    QCOMPARE(image.size(), QSize(297, 139));
    if (magic == "\x89PNG")
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32), picture({}));
}

// Every limit the help gives, at its edges: the last value taken and the first refused. Sizes
// are pixels, fps frames per second (50 the most for a GIF, 100 for numbered files), frames
// the sweep's steps.
void TestRenderCommand::testDocumentedLimits_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("refusal");  // a part of the message; empty: written

    const QString png = QStringLiteral("p.png"), frames = QStringLiteral("f%d.png"),
                  gif = QStringLiteral("a.gif");
    const QString size = QStringLiteral("--size takes WxH");
    for (const auto &[value, refused] : std::initializer_list<std::pair<const char *, bool>>{
             {"16x16", false}, {"15x16", true}, {"16x15", true}, {"8000x16", false},
             {"16x8000", false}, {"8001x16", true}, {"16x8001", true}})
        QTest::addRow("--size %s", value) << QStringList{"--size", value} << png
                                          << (refused ? size : QString());

    const QString thickness = QStringLiteral("Толщина линии должна находиться в пределах: от 1 до 50");
    for (const auto &[option, extra] :
         std::initializer_list<std::pair<const char *, QStringList>>{{"--line-width", {}},
                                                                     {"--dot", {"--oscilloscope"}}}) {
        for (const auto &[value, refused] : std::initializer_list<std::pair<const char *, bool>>{
                 {"1", false}, {"50", false}, {"0", true}, {"51", true}})
            QTest::addRow("%s %s", option, value) << extra + QStringList{option, value} << png
                                                  << (refused ? thickness : QString());
    }
    const QString coefficient = QStringLiteral("Значение должно находиться в пределах: от 0.1 до 50");
    for (const char *option : {"--dim-coef", "--ort-coef"}) {
        for (const auto &[value, refused] : std::initializer_list<std::pair<const char *, bool>>{
                 {"0,1", false}, {"50", false}, {"0,09", true}, {"50,01", true}})
            QTest::addRow("%s %s", option, value) << QStringList{option, value} << png
                                                  << (refused ? coefficient : QString());
    }
    const QString afterglow = QStringLiteral("\"послесвечения\" должно находиться в");
    for (const auto &[value, refused] : std::initializer_list<std::pair<const char *, bool>>{
             {"0", true}, {"0,01", false}, {"10", false}, {"10,01", true}})
        QTest::addRow("--afterglow %s", value) << QStringList{"--oscilloscope", "--afterglow", value}
                                               << png << (refused ? afterglow : QString());

    const QStringList sweep{"--size", "16x16", "--sweep", "w1=10:11", "--frames", "1"};
    const QString fps = QStringLiteral("--fps takes frames per second from 0,1 to 100");
    for (const auto &[value, refused] : std::initializer_list<std::pair<const char *, bool>>{
             {"0,1", false}, {"100", false}, {"0,09", true}, {"100,01", true}})
        QTest::addRow("--fps %s, numbered", value) << sweep + QStringList{"--fps", value} << frames
                                                   << (refused ? fps : QString());
    QTest::newRow("--fps 50, gif") << sweep + QStringList{"--fps", "50"} << gif << QString();
    QTest::newRow("--fps 50,01, gif") << sweep + QStringList{"--fps", "50,01"} << gif
                                      << QStringLiteral("--fps above 50 is too fast for a GIF");
    QTest::newRow("--fps 0,1, gif") << sweep + QStringList{"--fps", "0,1"} << gif << QString();

    const QString count = QStringLiteral("Значение N должно быть целым");
    const QStringList swept{"--size", "16x16", "--sweep", "w1=10:11", "--frames"};
    QTest::newRow("--frames 1") << swept + QStringList{"1"} << frames << QString();
    QTest::newRow("--frames 0") << swept + QStringList{"0"} << frames << count;
    QTest::newRow("--frames 1000001") << swept + QStringList{"1000001"} << frames << count;
    // 1000000 is taken: the check that follows the count's, a start that is no number, refuses.
    QTest::newRow("--frames 1000000")
        << QStringList{"--size", "16x16", "--sweep", "A1=x:1", "--frames", "1000000"} << frames
        << QStringLiteral("Ошибка ввода числа:  x ");
}

void TestRenderCommand::testDocumentedLimits()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(QString, refusal);
    const Run run = render(arguments + QStringList{path(output)});
    if (refusal.isEmpty()) {
        QVERIFY2(run.exitCode == 0 && run.err.isEmpty(), qPrintable(run.err));
        QVERIFY(!QDir(m_dir->path()).isEmpty());
    } else {
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(refusal), qPrintable(run.err));
        QVERIFY(QDir(m_dir->path()).isEmpty());
    }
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
            // Root reads any file: the program runs as nobody, from a copy nobody can reach
            // whatever folder the build lies in (a home folder, /root).
            useReachableCopy();
            QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner
                                                             | QFile::ExeOwner | QFile::ExeOther));
            childSetup = [program = QFile::encodeName(m_program)] {
                if (!becomeNobody())
                    ::_exit(77);
                if (::access(program.constData(), X_OK) != 0)
                    ::_exit(78);
            };
        }
    }

    const Run run = render({"--colors", colours, output}, childSetup);
    if (run.exitCode == 77)
        QSKIP("root privileges could not be dropped");
    if (run.exitCode == 78)
        QSKIP(qPrintable(QStringLiteral("nobody cannot reach %1: a folder above it is closed to "
                                        "other users (set TMPDIR to an open folder)")
                             .arg(m_program)));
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
    m_language = QStringList{QStringLiteral("--lang"), QStringLiteral("en")};
    const Run run = render({QStringLiteral("--help")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.startsWith(QStringLiteral("Usage: vortella-render [OPTIONS] OUTPUT\n")));
    for (const char *option : {"--view", "--hertz", "--radians", "--seconds", "--alfa", "--hide",
                               "--depth", "--afterglow", "--colors", "--yes", "--sweep", "--frames",
                               "--fps"})
        QVERIFY2(run.out.contains(QLatin1String(option)), option);
    QCOMPARE(run.err, QString());
}

void TestRenderCommand::testVersion()
{
    const Run run = render({QStringLiteral("--version")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral("vortella-render " VORTELLA_VERSION "\n"));
    QCOMPARE(run.err, QString());
}

// The libraries a run loads, as the dynamic loader lists them: the answers of the command line
// need Qt Core only, a raster picture Qt Gui too, and Qt SVG only an SVG picture.
void TestRenderCommand::testLoadsWhatItDraws_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("gui");
    QTest::addColumn<bool>("svg");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << false << false;
    QTest::newRow("--help") << QStringList{"--help"} << 0 << false << false;
    QTest::newRow("--help --bogus") << QStringList{"--help", "--bogus"} << 2 << false << false;
    QTest::newRow("no output") << QStringList{"--a1", "2"} << 2 << false << false;
    QTest::newRow("png") << QStringList{"p.png"} << 0 << true << false;
    QTest::newRow("bmp") << QStringList{"--view", "dimetric", "p.bmp"} << 0 << true << false;
    QTest::newRow("pdf") << QStringList{"p.pdf"} << 0 << true << false;
    QTest::newRow("refused value") << QStringList{"--a1", "x", "p.png"} << 2 << true << false;
    QTest::newRow("svg") << QStringList{"p.svg"} << 0 << true << true;
}

void TestRenderCommand::testLoadsWhatItDraws()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(bool, gui);
    QFETCH(bool, svg);
    m_environment = {QStringLiteral("LD_DEBUG=files")};
    const Run run = render(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(QLatin1String("file=libQt6Core.so")), qPrintable(run.err));
    QCOMPARE(run.err.contains(QLatin1String("file=libQt6Gui.so")), gui);
    QCOMPARE(run.err.contains(QLatin1String("file=libQt6Svg.so")), svg);
}

// Without its drawing part beside it, or with a damaged one, the program answers what needs
// no drawing as always and says in one line why it draws nothing.
void TestRenderCommand::testModuleMissingOrDamaged_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QByteArray>("content");  // empty: removed
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("part");
    QTest::newRow("drawing part missing") << "vortella-render-draw.so" << QByteArray() << "p.png"
                                          << "drawing part";
    // An interrupted copy: whole headers, contents cut off (the loader would map past the end).
    QTest::newRow("drawing part cut short") << "vortella-render-draw.so" << QByteArray(kCutShort)
                                            << "p.png" << "drawing part";
    QTest::newRow("SVG writer cut short") << "vortella-render-svg.so" << QByteArray(kCutShort)
                                          << "p.svg" << "SVG writer";
    QTest::newRow("drawing part damaged") << "vortella-render-draw.so"
                                          << QByteArray("\x7f" "ELF\2\1\1 damaged", 16) << "p.png"
                                          << "drawing part";
    QTest::newRow("worksheet, drawing part missing") << "vortella-render-draw.so" << QByteArray()
                                                     << "--worksheet=w.pdf" << "drawing part";
    QTest::newRow("not a module") << "vortella-render-draw.so" << QByteArray("text") << "p.png"
                                  << "drawing part";
    QTest::newRow("SVG writer missing") << "vortella-render-svg.so" << QByteArray() << "p.svg"
                                        << "SVG writer";
}

void TestRenderCommand::testModuleMissingOrDamaged()
{
    QFETCH(QString, module);
    QFETCH(QByteArray, content);
    QFETCH(QString, picture);
    QFETCH(QString, part);
    useReachableCopy();
    const QString modulePath =
        QFileInfo(m_program).dir().filePath(kModules + QLatin1Char('/') + module);
    if (content == kCutShort) {
        QFile file(modulePath);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(10000));
    } else {
        QVERIFY(QFile::remove(modulePath));
        if (!content.isEmpty()) {
            QFile file(modulePath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), content.size());
        }
    }

    const Run version = render({QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QStringLiteral("vortella-render " VORTELLA_VERSION "\n"));
    QCOMPARE(render({QStringLiteral("--bogus")}).exitCode, 2);

    const Run run = render({picture});
    QCOMPARE(run.exitCode, 1);
    const QString said = QStringLiteral("vortella-render: cannot load its %1 %2: ")
                             .arg(part, modulePath);
    QVERIFY2(run.err.startsWith(said), qPrintable(run.err));
    // One line for the missing module; an SVG picture then also says it is not written.
    QCOMPARE(run.err.count(QLatin1Char('\n')), part == QLatin1String("SVG writer") ? 2 : 1);
    QVERIFY(!QFile::exists(path(QStringLiteral("p.png"))));
    QVERIFY(!QFile::exists(path(QStringLiteral("p.svg"))));
}

} // namespace

// The WAV file read back by Python's own reader: its format, its length, the peak sample (the
// volume) and the strongest frequencies of each channel by a Fourier transform.
void TestRenderCommand::testAudio_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("peak");
    // Per channel the strongest frequencies, hertz (two for a sum of two tones).
    QTest::addColumn<QList<QList<double>>>("frequencies");

    // The start-up example: w1 = 10,1 sounds at 440 Hz, w2 = 10 at 440/1,01.
    const double low = 440 / 1.01;
    QTest::newRow("stereo, start-up inputs") << QStringList{"--duration", "2"} << 2 << 96000
                                             << 26214 << QList<QList<double>>{{440}, {low}};
    QTest::newRow("sum") << QStringList{"--duration", "2", "--channels", "sum", "--volume", "100"}
                         << 1 << 96000 << -1 << QList<QList<double>>{{440, low}};
    // In hertz and periods as in the window: f1 = 2, f2 = 3; the higher sounds at 900 Hz.
    QTest::newRow("a1, hertz") << QStringList{"--hertz", "--w1", "2", "--w2", "3", "--pitch",
                                              "900", "--channels", "a1", "--duration", "0,5"}
                               << 1 << 24000 << 26214 << QList<QList<double>>{{600}};
    QTest::newRow("a2, half volume")
        << QStringList{"--w1", "2", "--w2", "3", "--a2", "7", "--pitch", "900", "--channels",
                       "a2", "--volume", "50", "--duration", "0,5"}
        << 1 << 24000 << 16384 << QList<QList<double>>{{900}};
}

void TestRenderCommand::testAudio()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, channels);
    QFETCH(int, frames);
    QFETCH(int, peak);
    QFETCH(QList<QList<double>>, frequencies);
    const QString output = path(QStringLiteral("s.wav"));
    const Run run = render(arguments + QStringList{"--audio", output});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());

    // Debian's Python with its numpy, whatever python3 the PATH finds first.
    const QString reader = QStringLiteral(R"(
import sys, wave, numpy
w = wave.open(sys.argv[1], 'rb')
n, c = w.getnframes(), w.getnchannels()
print(c, w.getframerate(), w.getsampwidth(), n, w.getcomptype())
x = numpy.frombuffer(w.readframes(n), dtype='<i2').reshape(-1, c).astype(float)
for ch in range(c):
    s = x[:, ch]
    m = numpy.abs(numpy.fft.rfft(s * numpy.hanning(len(s)), 16 * len(s)))
    f = numpy.fft.rfftfreq(16 * len(s), 1 / w.getframerate())
    tops = [i for i in range(1, len(m) - 1) if m[i] >= m[i - 1] and m[i] > m[i + 1]]
    tops.sort(key=lambda i: -m[i])
    print(int(numpy.abs(s).max()), ' '.join('%.3f' % f[i] for i in tops[:2]))
)");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), reader, output});
    QVERIFY(python.waitForFinished(120'000));
    const QString text = QString::fromUtf8(python.readAllStandardOutput());
    QVERIFY2(python.exitCode() == 0, qPrintable(python.readAllStandardError()));
    const QStringList lines = text.trimmed().split('\n');
    QCOMPARE(lines.size(), 1 + channels);
    QCOMPARE(lines[0], QStringLiteral("%1 48000 2 %2 NONE").arg(channels).arg(frames));
    for (int c = 0; c < channels; ++c) {
        const QStringList values = lines[1 + c].split(' ');
        if (peak >= 0)
            QVERIFY2(std::abs(values[0].toInt() - peak) <= 1, qPrintable(lines[1 + c]));
        // Never clipped: the sum's peak stays below full scale.
        QVERIFY(values[0].toInt() <= 32767);
        QList<double> found;
        for (int i = 0; i < frequencies[c].size(); ++i)
            found.append(values[1 + i].toDouble());
        std::sort(found.begin(), found.end());
        QList<double> expected = frequencies[c];
        std::sort(expected.begin(), expected.end());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(std::abs(found[i] - expected[i]) < 0.1, qPrintable(lines[1 + c]));
    }
}

// A picture named as the sound's file is refused before anything is written: the old picture
// stays byte for byte.
void TestRenderCommand::testAudioKeepsAPicture()
{
    const QString output = path(QStringLiteral("x.png"));
    QCOMPARE(render({output}).exitCode, 0);
    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    const Run run = render({"--audio", output});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(QStringLiteral("--audio FILE must end in .wav")), qPrintable(run.err));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"x.png"});
}

// A standard output the caller closed is named as such, whatever file the program opened since
// took its number; nothing is written anywhere.
void TestRenderCommand::testClosedStandardOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("sound") << QStringList{"--duration", "0,5", "--audio", "-"};
    QTest::newRow("picture") << QStringList{"--format", "png", "-"};
}

void TestRenderCommand::testClosedStandardOutput()
{
    QFETCH(QStringList, arguments);
    const Run run = render(arguments, [] { ::close(STDOUT_FILENO); });
    QCOMPARE(run.err, QStringLiteral("vortella-render: cannot write -: the standard output is closed\n"));
    QCOMPARE(run.exitCode, 1);
}

// --lang: the window's messages in its language and the numbers with its separator; without
// it the messages follow the system's language, as the windows' texts do, and the numbers keep
// the comma whatever that language is.
void TestRenderCommand::testLanguage_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    const QStringList c{"LANG=C"}, ru{"LANG=ru_RU.UTF-8"}, en{"LANG=en_US.UTF-8"};
    const QString russianPoint =
        QStringLiteral("Внимание! Ошибка ввода числа:  1.5  Попробуйте использовать\n"
                       "в качестве разделителя целой и дробной части запятую\n");
    QTest::newRow("C, comma taken") << c << QStringList{"--a2", "1,5"} << 0 << QString();
    QTest::newRow("C, point refused in Russian")
        << c << QStringList{"--a2", "1.5"} << 2 << russianPoint;
    QTest::newRow("ru_RU, point refused in Russian")
        << ru << QStringList{"--a2", "1.5"} << 2 << russianPoint;
    QTest::newRow("LANGUAGE=uk:ru, point refused in Russian")
        << QStringList{"LANGUAGE=uk:ru", "LANG=uk_UA.UTF-8"} << QStringList{"--a2", "1.5"} << 2
        << russianPoint;
    QTest::newRow("en_US, comma taken") << en << QStringList{"--a2", "1,5"} << 0 << QString();
    QTest::newRow("en_US, point refused in English")
        << en << QStringList{"--a2", "1.5"} << 2
        << QStringLiteral("Not a number:  1.5  \nPlease use a decimal comma, e.g. 10,1.\n");
    QTest::newRow("en_US, duration")
        << en << QStringList{"--duration", "600,5", "--audio"} << 2
        << QStringLiteral("The duration must be from 0,1 to 600 seconds (decimal comma, e.g. 2,5).\n");
    QTest::newRow("en, point taken")
        << ru << QStringList{"--lang", "en", "--a2", "1.5", "--step", "0.01", "--fps", "2.5",
                             "--sweep", "w1=10:10.5", "--frames", "1"}
        << 0 << QString();
    QTest::newRow("en, comma refused")
        << ru << QStringList{"--lang", "en", "--a2", "1,5"} << 2
        << QStringLiteral("Not a number:  1,5  \nPlease use a decimal point, e.g. 10.1.\n");
    // A whole-number field says so, not which separator it takes.
    QTest::newRow("en, line width")
        << c << QStringList{"--lang", "en", "--line-width", "1.5"} << 2
        << QStringLiteral("1.5 is not a whole number. Please enter a whole number.\n");
    QTest::newRow("en, frames")
        << c << QStringList{"--lang", "en", "--sweep", "w1=1:2", "--frames", "1.5"} << 2
        << QStringLiteral("1.5 is not a whole number. Please enter a whole number.\n");
    QTest::newRow("en, duration")
        << c << QStringList{"--lang", "en", "--duration", "600.5", "--audio"} << 2
        << QStringLiteral("The duration must be from 0.1 to 600 seconds (decimal point, e.g. 2.5).\n");
    QTest::newRow("en, fps") << c << QStringList{"--lang", "en", "--sweep", "w1=1:2", "--fps", "0,5"}
                             << 2
                             << QStringLiteral("vortella-render: --fps takes frames per second "
                                               "from 0.1 to 100, not \"0,5\"\n"
                                               "Try 'vortella-render --help'.\n");
    QTest::newRow("ru, point refused")
        << en << QStringList{"--lang", "ru", "--a2", "1.5"} << 2 << russianPoint;
    // The Russian whole-number fields keep their own words.
    QTest::newRow("ru, frames")
        << en << QStringList{"--lang", "ru", "--sweep", "w1=1:2", "--frames", "1,5"} << 2
        << QStringLiteral("Внимание! Ошибка ввода числа:  1,5  Попробуйте использовать\n"
                          "в качестве разделителя целой и дробной части запятую\n");
    QTest::newRow("other language")
        << en << QStringList{"--lang", "de"} << 2
        << QStringLiteral("vortella-render: --lang takes ru or en, not \"de\"\n"
                          "Try 'vortella-render --help'.\n");
}

void TestRenderCommand::testLanguage()
{
    QFETCH(QStringList, locale);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    m_language.clear();
    m_locale = locale;
    const bool sweep = arguments.contains(QStringLiteral("--sweep"));
    const bool audio = arguments.endsWith(QStringLiteral("--audio"));
    const QString output = path(sweep ? QStringLiteral("a.gif")
                                      : audio ? QStringLiteral("s.wav") : QStringLiteral("p.png"));
    const Run run = render(arguments + QStringList{output});
    QCOMPARE(run.err, err);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(QFile::exists(output), exitCode == 0);
}

// --help in the language the messages take.
void TestRenderCommand::testHelpLanguage_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("begins");
    const QString russian = QStringLiteral("Использование: vortella-render [ПАРАМЕТРЫ] ФАЙЛ\n");
    const QString english = QStringLiteral("Usage: vortella-render [OPTIONS] OUTPUT\n");
    QTest::newRow("C") << QStringList{"LANG=C"} << QStringList{"--help"} << russian;
    QTest::newRow("ru_RU") << QStringList{"LANG=ru_RU.UTF-8"} << QStringList{"-h"} << russian;
    QTest::newRow("en_US") << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--help"} << english;
    QTest::newRow("--lang ru over en_US")
        << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--help", "--lang", "ru"} << russian;
    QTest::newRow("--lang en over ru_RU")
        << QStringList{"LANG=ru_RU.UTF-8"} << QStringList{"--lang=en", "--help"} << english;
}

void TestRenderCommand::testHelpLanguage()
{
    QFETCH(QStringList, locale);
    QFETCH(QStringList, arguments);
    QFETCH(QString, begins);
    m_language.clear();
    m_locale = locale;
    const Run run = render(arguments);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith(begins), qPrintable(run.out));
    for (const char *option : {"--view", "--hertz", "--sweep", "--audio", "--lang", "--version"})
        QVERIFY2(run.out.contains(QLatin1String(option)), option);
    QCOMPARE(run.err, QString());
}

// The command lines the README, the manual (docs/manual.md), the man pages and the help show
// run as written under the C locale and a Russian and an English system language: numbers take
// the comma there unless --lang en asks for the point.
void TestRenderCommand::testDocumentedCommandsInEveryLocale_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QStringList>("arguments");
    const QList<QPair<const char *, QStringList>> commands = {
        {"dimetric",
         {"--view", "dimetric", "--size", "642x404", "--w1", "3", "--w2", "2", "--fi2", "90",
          "--tmax", "6", "--step", "0,002", "p.png"}},
        {"Lissajous",
         {"--size", "594x278", "--w1", "3", "--w2", "2", "--tmax", "6", "--step", "0,002",
          "--alfa", "0", "--beta", "0", "--r", "0,8", "p.png"}},
        {"English, with a point",
         {"--lang", "en", "--size", "594x278", "--w1", "3", "--w2", "2", "--tmax", "6", "--step",
          "0.002", "--alfa", "0", "--beta", "0", "--r", "0.8", "p.png"}},
        {"depth-ordered",
         {"--size", "594x278", "--w1", "3", "--w2", "2", "--fi2", "90", "--tmax", "6", "--step",
          "0,002", "--depth", "--triple-width", "--alfa", "30", "--beta", "20", "p.png"}},
        {"sweep",
         {"--size", "320x240", "--alfa", "0", "--beta", "0", "--tmax", "3", "--step", "0,005",
          "--sweep", "w1=10:10,5", "--frames", "50", "--fps", "10", "sweep.gif"}},
        {"sound", {"--audio", "s.wav", "--w1", "3", "--w2", "2", "--fi2", "90", "--pitch",
                          "660", "--duration", "0,5"}},
    };
    for (const char *locale : {"LANG=C", "LANG=ru_RU.UTF-8", "LANG=en_US.UTF-8"})
        for (const auto &[name, arguments] : commands)
            QTest::addRow("%s, %s", name, locale) << QStringList{locale} << arguments;
}

void TestRenderCommand::testDocumentedCommandsInEveryLocale()
{
    QFETCH(QStringList, locale);
    QFETCH(QStringList, arguments);
    m_language.clear();
    m_locale = locale;
    const Run run = render(arguments);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
}

// The same picture from the same numbers, whichever separator writes them.
void TestRenderCommand::testLanguageKeepsPixels()
{
    m_language.clear();
    const QImage comma = picture({"--w1", "10,3", "--step", "0,005", "--r", "1,5"});
    const QImage point =
        picture({"--lang", "en", "--w1", "10.3", "--step", "0.005", "--r", "1.5"}, "q.png");
    QVERIFY(!comma.isNull());
    QCOMPARE(point, comma);
}

QTEST_MAIN(TestRenderCommand)
#include "test_render_command.moc"
#include "forms/controlsbyname.h"
