#include "cli/renderoptions.h"

#include "cli/lessonoptions.h"
#include "lesson/core/lessonreader.h"

#include "platform/core/numberformat.h"
#include "platform/core/numberreader.h"

#include <QRegularExpression>

#include <map>
#include <set>

namespace vortella {

namespace {

constexpr int kMinSide = 16;
constexpr int kMaxSide = 8000;

// The main window's pictures.
const QSize kDimetricSize(321, 202);
const QSize kOrthogonalSize(297, 139);

const std::set<QString> kInputOptions = {QStringLiteral("a1"),   QStringLiteral("a2"),
                                         QStringLiteral("w1"),   QStringLiteral("w2"),
                                         QStringLiteral("fi1"),  QStringLiteral("fi2"),
                                         QStringLiteral("tmin"), QStringLiteral("tmax"),
                                         QStringLiteral("step")};

// Options whose text is kept as typed, and switches.
const std::map<QString, std::optional<QString> RenderOptions::*> kTextOptions = {
    {QStringLiteral("alfa"), &RenderOptions::alfa},
    {QStringLiteral("beta"), &RenderOptions::beta},
    {QStringLiteral("r"), &RenderOptions::r},
    {QStringLiteral("line-width"), &RenderOptions::lineWidth},
    {QStringLiteral("afterglow"), &RenderOptions::afterglow},
    {QStringLiteral("dot"), &RenderOptions::dot},
    {QStringLiteral("dim-coef"), &RenderOptions::dimCoef},
    {QStringLiteral("ort-coef"), &RenderOptions::ortCoef},
    {QStringLiteral("colors"), &RenderOptions::colors},
};
const std::map<QString, bool RenderOptions::*> kFlags = {
    {QStringLiteral("hertz"), &RenderOptions::hertz},
    {QStringLiteral("radians"), &RenderOptions::radians},
    {QStringLiteral("seconds"), &RenderOptions::seconds},
    {QStringLiteral("variable-scale"), &RenderOptions::variableScale},
    {QStringLiteral("depth"), &RenderOptions::depth},
    {QStringLiteral("double-width"), &RenderOptions::doubleWidth},
    {QStringLiteral("triple-width"), &RenderOptions::tripleWidth},
    {QStringLiteral("oscilloscope"), &RenderOptions::oscilloscope},
    {QStringLiteral("grid"), &RenderOptions::grid},
    {QStringLiteral("yes"), &RenderOptions::yes},
    {QStringLiteral("help"), &RenderOptions::help},
    {QStringLiteral("version"), &RenderOptions::version},
};

const std::map<QString, RenderOptions::Format> kFormats = {
    {QStringLiteral("bmp"), RenderOptions::Format::Bmp},
    {QStringLiteral("png"), RenderOptions::Format::Png},
    {QStringLiteral("gif"), RenderOptions::Format::Gif},
};

// The sound's numbers, kept as typed for the sound window's checks.
const std::map<QString, QString RenderOptions::*> kSoundOptions = {
    {QStringLiteral("pitch"), &RenderOptions::pitch},
    {QStringLiteral("duration"), &RenderOptions::duration},
    {QStringLiteral("volume"), &RenderOptions::volume},
};
const QStringList kChannelNames = {QStringLiteral("stereo"), QStringLiteral("sum"),
                                   QStringLiteral("a1"), QStringLiteral("a2")};

QSize readSize(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (match.hasMatch()) {
        const int w = match.captured(1).toInt(), h = match.captured(2).toInt();
        if (w >= kMinSide && w <= kMaxSide && h >= kMinSide && h <= kMaxSide)
            return QSize(w, h);
    }
    throw UsageError(QStringLiteral("--size takes WxH in pixels, each from %1 to %2, not \"%3\"")
                         .arg(kMinSide)
                         .arg(kMaxSide)
                         .arg(text));
}

constexpr double kMinFps = 0.1;
constexpr double kMaxFps = 100;
// Viewers show a GIF frame delay below 2 hundredths of a second as about 10: 50 frames a
// second is the most a GIF plays as written.
constexpr double kMaxGifFps = 50;

const QStringList kSweepNames = {QStringLiteral("A1"),  QStringLiteral("A2"),
                                 QStringLiteral("w1"),  QStringLiteral("w2"),
                                 QStringLiteral("fi1"), QStringLiteral("fi2")};

// NAME=START:END; the numbers stay texts for the animation window's checks. A start may be
// negative (fi1=-90:90); numbers hold no colon, so the first one parts them.
void readSweep(const QString &text, RenderOptions &o)
{
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    const qsizetype colon = text.indexOf(QLatin1Char(':'), eq + 1);
    const qsizetype row = eq < 0 ? -1 : kSweepNames.indexOf(text.left(eq));
    if (row < 0 || colon < 0)
        throw UsageError(QStringLiteral("--sweep takes NAME=START:END, NAME one of %1, not \"%2\"")
                             .arg(kSweepNames.join(QStringLiteral(", ")), text));
    if (o.sweep.count(static_cast<int>(row)))
        throw UsageError(QStringLiteral("--sweep %1 is given twice").arg(kSweepNames[row]));
    o.sweep[static_cast<int>(row)] = {text.mid(eq + 1, colon - eq - 1), text.mid(colon + 1)};
}

double readFps(const QString &text, QChar separator)
{
    // The limits are doubles: 0,1 read in extended precision lies below the double 0.1.
    const auto read = readNumber(text, separator);
    const double fps = read ? static_cast<double>(*read) : 0;
    if (!read || !(fps >= kMinFps && fps <= kMaxFps))
        throw UsageError(QStringLiteral("--fps takes frames per second from %1 to 100, not \"%2\"")
                             .arg(formatNumber(kMinFps, separator), text));
    return fps;
}

// The one number pattern of a numbered OUTPUT: %d or %0Nd, "%%" standing for a percent sign.
// Its position and width, or nothing when OUTPUT holds no pattern.
struct FramePattern
{
    qsizetype at = -1, length = 0;
    int width = 0;
};

FramePattern findFramePattern(const QString &output)
{
    static const QRegularExpression pattern(QStringLiteral("%%|%(0([1-9]))?d|%"));
    FramePattern found;
    for (auto it = pattern.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured() == QLatin1String("%%"))
            continue;
        if (m.captured() == QLatin1String("%") || found.at >= 0)
            throw UsageError(
                QStringLiteral("OUTPUT may hold one frame number pattern %d or %04d (%% for a "
                               "percent sign): %1")
                    .arg(output));
        found = {m.capturedStart(), m.capturedLength(),
                 m.captured(2).isEmpty() ? 0 : m.captured(2).toInt()};
    }
    return found;
}

// The format of OUTPUT - : given by --format, since there is no ending to tell.
void readStandardOutputFormat(std::optional<RenderOptions::Format> given, RenderOptions &o)
{
    if (!given)
        throw UsageError(QStringLiteral("OUTPUT - (the standard output) needs --format png, bmp or gif"));
    if (*given == RenderOptions::Format::Gif && !o.sweeping())
        throw UsageError(QStringLiteral("--format gif belongs to --sweep"));
    if (o.sweeping() && *given != RenderOptions::Format::Gif)
        throw UsageError(QStringLiteral("with --sweep the standard output takes --format gif; "
                                        "numbered frames need a file pattern (frame-%04d.png)"));
    o.format = *given;
}

// The format of a file named OUTPUT, by its ending.
void readFileFormat(RenderOptions &o)
{
    if (o.sweeping() && o.output.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive)) {
        o.format = RenderOptions::Format::Gif;
        return;
    }
    if (o.output.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        o.format = RenderOptions::Format::Bmp;
    else if (o.output.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        o.format = RenderOptions::Format::Png;
    else if (o.sweeping())
        throw UsageError(QStringLiteral("with --sweep OUTPUT must end in .gif, or in .png or .bmp "
                                        "with a frame number pattern (frame-%04d.png): %1")
                             .arg(o.output));
    else
        throw UsageError(
            QStringLiteral("OUTPUT must end in .bmp or .png: %1").arg(o.output));
    if (o.sweeping()) {
        o.numberedFrames = findFramePattern(o.output).at >= 0;
        if (!o.numberedFrames)
            throw UsageError(QStringLiteral("with --sweep a .png or .bmp OUTPUT needs a frame "
                                            "number pattern (frame-%04d.png): %1")
                                 .arg(o.output));
    }
}

} // namespace

QString RenderOptions::framePath(int frame) const
{
    const FramePattern p = findFramePattern(output);
    QString number = QString::number(frame).rightJustified(p.width, QLatin1Char('0'));
    QString before = output.left(p.at), after = output.mid(p.at + p.length);
    before.replace(QLatin1String("%%"), QLatin1String("%"));
    after.replace(QLatin1String("%%"), QLatin1String("%"));
    return before + number + after;
}

QSize RenderOptions::pictureSize() const
{
    if (size)
        return *size;
    return view == View::Dimetric ? kDimetricSize : kOrthogonalSize;
}

RenderOptions parseRenderOptions(const QStringList &arguments)
{
    RenderOptions o;
    QStringList outputs;
    bool optionsEnded = false;
    bool framesGiven = false, fpsGiven = false, soundGiven = false;
    std::optional<RenderOptions::Format> formatGiven;
    std::optional<QString> fpsText;  // read once the separator is known
    const QChar lessonSeparator =
        QLatin1Char(languageOption(arguments) == Language::English ? '.' : ',');

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            outputs.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (argument == QLatin1String("-h")) {
            o.help = true;
            continue;
        }
        if (!argument.startsWith(QLatin1String("--")))
            throw UsageError(QStringLiteral("unknown option %1").arg(argument));

        QString name = argument.mid(2);
        std::optional<QString> inlineValue;
        if (const qsizetype eq = name.indexOf(QLatin1Char('=')); eq >= 0) {
            inlineValue = name.mid(eq + 1);
            name = name.left(eq);
        }
        // The next argument is the value even when it begins with a minus: --fi1 -30.
        auto value = [&]() -> QString {
            if (inlineValue)
                return *inlineValue;
            if (i + 1 >= arguments.size())
                throw UsageError(QStringLiteral("--%1 needs a value").arg(name));
            return arguments[++i];
        };

        if (kInputOptions.count(name)) {
            o.inputs[name] = value();
        } else if (name == QLatin1String("view")) {
            const QString v = value();
            if (v == QLatin1String("dimetric"))
                o.view = RenderOptions::View::Dimetric;
            else if (v == QLatin1String("orthogonal"))
                o.view = RenderOptions::View::Orthogonal;
            else
                throw UsageError(
                    QStringLiteral("--view takes dimetric or orthogonal, not \"%1\"").arg(v));
        } else if (name == QLatin1String("lesson")) {
            applyLesson(LessonReader::read(value()), o, lessonSeparator);
        } else if (name == QLatin1String("sweep")) {
            readSweep(value(), o);
        } else if (name == QLatin1String("frames")) {
            o.frames = value();
            framesGiven = true;
        } else if (name == QLatin1String("fps")) {
            fpsText = value();
            fpsGiven = true;
        } else if (name == QLatin1String("format")) {
            const QString v = value();
            const auto format = kFormats.find(v);
            if (format == kFormats.end())
                throw UsageError(QStringLiteral("--format takes png, bmp or gif, not \"%1\"").arg(v));
            formatGiven = format->second;
        } else if (name == QLatin1String("lang")) {
            const QString v = value();
            o.language = languageFromCode(v);
            if (!o.language)
                throw UsageError(QStringLiteral("--lang takes ru or en, not \"%1\"").arg(v));
        } else if (name == QLatin1String("audio")) {
            o.audio = value();
        } else if (name == QLatin1String("channels")) {
            o.channels = value();
            if (!kChannelNames.contains(o.channels))
                throw UsageError(QStringLiteral("--channels takes stereo, sum, a1 or a2, not \"%1\"")
                                     .arg(o.channels));
            soundGiven = true;
        } else if (const auto sound = kSoundOptions.find(name); sound != kSoundOptions.end()) {
            o.*(sound->second) = value();
            soundGiven = true;
        } else if (name == QLatin1String("size")) {
            o.size = readSize(value());
        } else if (name == QLatin1String("hide")) {
            const QString v = value();
            if (v == QLatin1String("a1"))
                o.hideA1 = true;
            else if (v == QLatin1String("a2"))
                o.hideA2 = true;
            else if (v == QLatin1String("sum"))
                o.hideSum = true;
            else
                throw UsageError(QStringLiteral("--hide takes a1, a2 or sum, not \"%1\"").arg(v));
        } else if (const auto text = kTextOptions.find(name); text != kTextOptions.end()) {
            o.*(text->second) = value();
        } else if (const auto on = kFlags.find(name); on != kFlags.end()) {
            if (inlineValue)
                throw UsageError(QStringLiteral("--%1 takes no value").arg(name));
            o.*(on->second) = true;
        } else {
            throw UsageError(QStringLiteral("unknown option --%1").arg(name));
        }
    }

    if (o.help || o.version)
        return o;
    if (fpsText)
        o.fps = readFps(*fpsText, o.decimalSeparator());
    if (o.audio) {
        if (!outputs.isEmpty())
            throw UsageError(QStringLiteral("--audio names the file to write; no OUTPUT besides it: %1")
                                 .arg(outputs.join(QLatin1Char(' '))));
        if (o.sweeping())
            throw UsageError(QStringLiteral("--sweep and --audio exclude each other"));
        o.output = *o.audio;
        return o;
    }
    if (soundGiven)
        throw UsageError(QStringLiteral("--pitch, --duration, --volume and --channels belong to --audio"));
    // The settings window never lets both be ticked: ticking one clears the other.
    if (o.doubleWidth && o.tripleWidth)
        throw UsageError(QStringLiteral("--double-width and --triple-width exclude each other"));
    if (outputs.isEmpty())
        throw UsageError(QStringLiteral("no OUTPUT file given"));
    if (outputs.size() > 1)
        throw UsageError(QStringLiteral("one OUTPUT file only, not %1").arg(outputs.join(QLatin1Char(' '))));
    o.output = outputs.first();
    if (!o.sweeping() && (framesGiven || fpsGiven))
        throw UsageError(QStringLiteral("--frames and --fps belong to --sweep"));
    if (o.output == QLatin1String("-")) {
        readStandardOutputFormat(formatGiven, o);
    } else {
        if (formatGiven)
            throw UsageError(QStringLiteral("--format belongs to OUTPUT - (the standard output); "
                                            "a file's ending gives its format"));
        readFileFormat(o);
    }
    if (o.format == RenderOptions::Format::Gif && o.fps > kMaxGifFps)
        throw UsageError(QStringLiteral("--fps above 50 is too fast for a GIF: viewers show a frame "
                                        "delay below 2 hundredths of a second as about 10, so the "
                                        "animation would play far too slowly (numbered frames take "
                                        "up to 100)"));
    return o;
}

QString renderUsage()
{
    return QStringLiteral(
        "Usage: vortella-render [OPTIONS] OUTPUT\n"
        "Draws one of Vortella's pictures into OUTPUT (.bmp or .png) without a window,\n"
        "or with --sweep its animation (.gif, or numbered .png or .bmp files).\n"
        "OUTPUT - writes to the standard output, in the format --format names.\n"
        "Numbers are typed with a decimal comma (10,1), with --lang en with a point (10.1).\n"
        "\n"
        "Lesson:\n"
        "  --lesson FILE               the values of a lesson file (.vortella) as the\n"
        "                              options they stand for; options after it override\n"
        "                              them, options before it are overridden (the\n"
        "                              lesson's sweep fields count only in the window)\n"
        "Picture:\n"
        "  --view dimetric|orthogonal  which picture (orthogonal)\n"
        "  --size WxH                  pixels, 16 to 8000 each (321x202 dimetric,\n"
        "                              297x139 orthogonal, as in the main window)\n"
        "Oscillations a1(t) = A1*sin(w1*t+fi1), a2(t) = A2*sin(w2*t+fi2):\n"
        "  --a1 A --a2 A               amplitudes (1 and 1)\n"
        "  --w1 W --w2 W               circular frequencies (10,1 and 10)\n"
        "  --hertz                     ... given as frequencies in hertz instead\n"
        "  --fi1 F --fi2 F             initial phases in degrees (0 and 0)\n"
        "  --radians                   ... given in radians instead\n"
        "  --tmin T --tmax T --step S  time span and step in periods (0, 50, 0,01)\n"
        "  --seconds                   ... given in seconds instead\n"
        "Orthogonal view:\n"
        "  --alfa DEG --beta DEG       view angles (45 and 45)\n"
        "  --r R                       scale factor, 0 to 2 (1)\n"
        "  --variable-scale            scale \"Variable\" (\"Переменный\") instead of \"Fixed\"\n"
        "  --hide a1|a2|sum            leave a curve out (repeatable)\n"
        "Drawing settings:\n"
        "  --depth                     depth-ordered drawing\n"
        "  --line-width N              line width, 1 to 50 (1), without --depth\n"
        "  --double-width              twice as thick, with --depth\n"
        "  --triple-width              three times as thick, with --depth\n"
        "  --oscilloscope              oscilloscope emulation (its last frame)\n"
        "  --grid                      the oscilloscope's grid (at Alfa = Beta = 0)\n"
        "  --afterglow T               afterglow in periods, above 0 to 10 (0,75)\n"
        "  --dot N                     trace width of the oscilloscope, 1 to 50 (3)\n"
        "  --dim-coef C --ort-coef C   time-axis coefficients, 0,1 to 50 (3 and 4)\n"
        "  --colors FILE               colours from a Vortella.ini-style settings file\n"
        "Parameter sweep (as the animation window runs it, in the variable scale):\n"
        "  --sweep NAME=START:END      step NAME (A1, A2, w1, w2, fi1, fi2) from START to\n"
        "                              END; repeatable; phases in degrees, w in rad/s\n"
        "  --frames N                  steps from start to end, 1 to 1000000 (100): N + 1\n"
        "                              frames into OUTPUT: an animated .gif that loops, or\n"
        "                              numbered files frame-%04d.png or .bmp (0 to N)\n"
        "  --fps F                     frames per second, 0,1 to 50 for a GIF (a shorter\n"
        "                              frame delay plays slower in viewers), to 100 for\n"
        "                              numbered files (25)\n"
        "Sound (instead of a picture; the model options as above):\n"
        "  --audio FILE.wav            write the sound as 16-bit PCM WAV at 48 kHz\n"
        "  --channels stereo|sum|a1|a2 a1(t) left and a2(t) right, a1(t) + a2(t), or one\n"
        "                              of them (stereo; the others are one channel)\n"
        "  --pitch HZ                  the higher frequency sounds at HZ, 20 to 4000 (440);\n"
        "                              the other keeps the ratio\n"
        "  --duration S                seconds, 0,1 to 600 (5)\n"
        "  --volume P                  peak of the louder channel, percent, 0 to 100 (80)\n"
        "Other:\n"
        "  --format png|bmp|gif        the format of OUTPUT - (gif with --sweep)\n"
        "  --yes                       answer Yes to every question of the build (else No)\n"
        "  --lang ru|en                the messages the command takes from the windows in\n"
        "                              Russian, numbers with a decimal comma (ru), or in\n"
        "                              English with a point (en); without it English\n"
        "                              messages and the comma\n"
        "  --help                      this text\n"
        "  --version                   the program's version\n"
        "\n"
        "Exit status: 0 the file was written; 1 it could not be written (an existing file is\n"
        "kept as it was); 2 an input or the command line was refused (the message on standard\n"
        "error, nothing written).\n");
}

} // namespace vortella
