/*
 * Turns the command line into one RenderOptions, or throws UsageError at the first thing that does
 * not fit. parseRenderOptions walks the arguments from left to right, so a later option replaces
 * an earlier one in the same field, and a lesson file takes effect at its own place in that order.
 * Simple options go through tables that map a name to a member pointer; the others have their own
 * branches and read helpers. Checks that depend on several options wait until the loop is over,
 * because the options may come in any order. The fit, worksheet, sound and readouts-only modes
 * then return early, and what is left is a picture or a sweep whose format comes from OUTPUT.
 * framePath and pictureSize answer questions about the finished options later.
 */
#include "cli/renderoptions.h"

#include "cli/lessonoptions.h"
#include "lesson/core/lesson.h"
#include "lesson/core/lessonreader.h"

#include "base/numberformat.h"
#include "base/numberreader.h"
#include "files/picturefile.h"
#include "print/core/vectorsize.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>
#include <map>
#include <set>

namespace vortella {

namespace {

// Pixel limits for each side, both included: 16x8000 passes, 15x100 does not.
constexpr int kMinSide = 16;
constexpr int kMaxSide = 8000;

// The main window's pictures.
const QSize kDimetricSize(321, 202);
const QSize kOrthogonalSize(297, 139);

// Names whose value goes into the inputs map under the name itself. It is kept as typed; no number
// is read from it in the parser.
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
// Switches can only be turned on: the parser stores true and refuses "=value", so no later
// argument turns one off again. A new plain switch needs just a bool member and a row here.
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
    {QStringLiteral("monochrome"), &RenderOptions::monochrome},
    {QStringLiteral("no-answers"), &RenderOptions::noAnswers},
    {QStringLiteral("help"), &RenderOptions::help},
    {QStringLiteral("version"), &RenderOptions::version},
};

// The lookup is exact, so --format PNG is refused, while the endings of file names are compared
// without regard to case.
const std::map<QString, RenderOptions::Format> kFormats = {
    {QStringLiteral("bmp"), RenderOptions::Format::Bmp},
    {QStringLiteral("png"), RenderOptions::Format::Png},
    {QStringLiteral("gif"), RenderOptions::Format::Gif},
    {QStringLiteral("svg"), RenderOptions::Format::Svg},
    {QStringLiteral("pdf"), RenderOptions::Format::Pdf},
};

// The sound's numbers, kept as typed for the sound window's checks.
const std::map<QString, QString RenderOptions::*> kSoundOptions = {
    {QStringLiteral("pitch"), &RenderOptions::pitch},
    {QStringLiteral("duration"), &RenderOptions::duration},
    {QStringLiteral("volume"), &RenderOptions::volume},
};
// The parser checks --channels against this list at once, unlike the three numbers above, which
// pass through as text.
const QStringList kChannelNames = {QStringLiteral("stereo"), QStringLiteral("sum"),
                                   QStringLiteral("a1"), QStringLiteral("a2")};
// The sound's options, each given once: a second one would silently win.
const std::set<QString> kSoundOnce = {QStringLiteral("audio"), QStringLiteral("pitch"),
                                      QStringLiteral("duration"), QStringLiteral("volume"),
                                      QStringLiteral("channels")};
// What only a picture uses; the sound would pass it over in silence.
const std::set<QString> kPictureOnly = {
    QStringLiteral("view"),         QStringLiteral("size"),         QStringLiteral("format"),
    QStringLiteral("alfa"),         QStringLiteral("beta"),         QStringLiteral("r"),
    QStringLiteral("variable-scale"), QStringLiteral("hide"),       QStringLiteral("depth"),
    QStringLiteral("line-width"),   QStringLiteral("double-width"), QStringLiteral("triple-width"),
    QStringLiteral("oscilloscope"), QStringLiteral("grid"),         QStringLiteral("afterglow"),
    QStringLiteral("dot"),          QStringLiteral("dim-coef"),     QStringLiteral("ort-coef"),
    QStringLiteral("colors"),       QStringLiteral("frames"),       QStringLiteral("fps"),
    QStringLiteral("monochrome")};

constexpr double kMinMillimetres = 5;
constexpr double kMaxMillimetres = 2000;

// WxHmm: millimetres on paper, a decimal point or comma allowed.
std::optional<QSizeF> readPaperSize(const QString &text)
{
    // The closing "mm" is what tells this form from the pixel form. At most two decimals are
    // taken, so 160.5x100mm matches and 160.125x100mm does not.
    static const QRegularExpression form(
        QStringLiteral("^(\\d{1,4}(?:[.,]\\d{1,2})?)[xX](\\d{1,4}(?:[.,]\\d{1,2})?)mm$"));
    const QRegularExpressionMatch match = form.match(text);
    // Nothing returned means "not a size on paper", and the caller goes on to readSize. A text
    // that has the form but is out of range throws below instead, so its message speaks of
    // millimetres and not of pixels.
    if (!match.hasMatch())
        return std::nullopt;
    const auto side = [&](int n) {
        return match.captured(n).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    };
    const double w = side(1), h = side(2);
    // Both limits are included: 5x2000mm passes, 4.99x100mm throws.
    if (w >= kMinMillimetres && w <= kMaxMillimetres && h >= kMinMillimetres
        && h <= kMaxMillimetres)
        return QSizeF(w, h);
    throw UsageError(QStringLiteral("--size takes WxHmm on paper, each from %1 to %2 mm, not \"%3\"")
                         .arg(kMinMillimetres)
                         .arg(kMaxMillimetres)
                         .arg(text));
}

// The last resort for --size: what is neither this form nor millimetres ends in the throw, which
// is why the message names both forms.
QSize readSize(const QString &text)
{
    // Five digits at most keep toInt far from overflow, while a slightly too large side such as
    // 10000 still matches and is then refused by the range check.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (match.hasMatch()) {
        const int w = match.captured(1).toInt(), h = match.captured(2).toInt();
        if (w >= kMinSide && w <= kMaxSide && h >= kMinSide && h <= kMaxSide)
            return QSize(w, h);
    }
    throw UsageError(QStringLiteral("--size takes WxH in pixels, each from %1 to %2, or WxHmm "
                                    "(.svg and .pdf), not \"%3\"")
                         .arg(kMinSide)
                         .arg(kMaxSide)
                         .arg(text));
}

constexpr double kMinFps = 0.1;
// The limit for numbered frames. The lower one for a GIF can be checked only once OUTPUT has told
// the format, at the end of parseRenderOptions.
constexpr double kMaxFps = 100;
// Viewers show a GIF frame delay below 2 hundredths of a second as about 10: 50 frames a
// second is the most a GIF plays as written.
constexpr double kMaxGifFps = 50;

// The index in this list is the key in RenderOptions::sweep, so A1 is 0 and fi2 is 5. Changing the
// order changes what the stored keys mean to whoever reads them. The match is exact: a1 is no
// sweep name, although the option --a1 is written that way.
const QStringList kSweepNames = {QStringLiteral("A1"),  QStringLiteral("A2"),
                                 QStringLiteral("w1"),  QStringLiteral("w2"),
                                 QStringLiteral("fi1"), QStringLiteral("fi2")};

// NAME=START:END; the numbers stay texts for the animation window's checks. A start may be
// negative (fi1=-90:90); numbers hold no colon, so the first one parts them.
void readSweep(const QString &text, RenderOptions &o)
{
    // For fi1=-90:90 the "=" is at 3 and the colon at 7, so the start is the 3 characters from 4,
    // "-90", and the end is everything from 8, "90". Without "=" the search for a colon starts at
    // 0, but its result does not matter, since row is then -1 and the text is refused.
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    const qsizetype colon = text.indexOf(QLatin1Char(':'), eq + 1);
    const qsizetype row = eq < 0 ? -1 : kSweepNames.indexOf(text.left(eq));
    if (row < 0 || colon < 0)
        throw UsageError(QStringLiteral("--sweep takes NAME=START:END, NAME one of %1, not \"%2\"")
                             .arg(kSweepNames.join(QStringLiteral(", ")), text));
    // Several sweeps may be given, but one quantity cannot run over two ranges, so a repeated name
    // is an error and does not replace the first.
    if (o.sweep.count(static_cast<int>(row)))
        throw UsageError(QStringLiteral("--sweep %1 is given twice").arg(kSweepNames[row]));
    // Neither text is looked at here, so an empty one, as in A1=:2, is stored as it is.
    o.sweep[static_cast<int>(row)] = {text.mid(eq + 1, colon - eq - 1), text.mid(colon + 1)};
}

double readFps(const QString &text, QChar separator)
{
    // The limits are doubles: 0,1 read in extended precision lies below the double 0.1.
    const auto read = readNumber(text, separator);
    const double fps = read ? static_cast<double>(*read) : 0;
    // Written as "not inside the range" so that a NaN, which fails every comparison, is refused
    // too. The limits themselves are allowed.
    if (!read || !(fps >= kMinFps && fps <= kMaxFps))
        throw UsageError(QStringLiteral("--fps takes frames per second from %1 to 100, not \"%2\"")
                             .arg(formatNumber(kMinFps, separator), text));
    return fps;
}

// The one number pattern of a numbered OUTPUT: %d or %0Nd, "%%" standing for a percent sign.
// Its position and width, or nothing when OUTPUT holds no pattern.
struct FramePattern
{
    // A negative position means that no pattern was found. The length covers the whole pattern
    // from the percent sign to the d, so framePath can cut it out; a width of 0 means no padding.
    qsizetype at = -1, length = 0;
    int width = 0;
};

FramePattern findFramePattern(const QString &output)
{
    // The order of the alternatives matters. "%%" comes first, so %%d is a percent sign followed
    // by a plain d, and the lone "%" comes last to catch whatever the others leave. A width is one
    // digit after a zero: %4d and %012d both end up as a lone "%" and are refused.
    static const QRegularExpression pattern(QStringLiteral("%%|%(0([1-9]))?d|%"));
    FramePattern found;
    for (auto it = pattern.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured() == QLatin1String("%%"))
            continue;
        // The whole name is scanned even after a pattern is found, so that a second pattern or a
        // stray percent sign further on is still reported.
        if (m.captured() == QLatin1String("%") || found.at >= 0)
            throw UsageError(
                QStringLiteral("OUTPUT may hold one frame number pattern %d or %04d (%% for a "
                               "percent sign): %1")
                    .arg(output));
        // For frame-%04d.png this gives position 6, length 4 and width 4; for frame-%d.png the
        // length is 2 and the width 0.
        found = {m.capturedStart(), m.capturedLength(),
                 m.captured(2).isEmpty() ? 0 : m.captured(2).toInt()};
    }
    return found;
}

// The format of OUTPUT - : given by --format, since there is no ending to tell.
void readStandardOutputFormat(std::optional<RenderOptions::Format> given, RenderOptions &o)
{
    // Expects all options to have been read: whether the run is a sweep decides which formats are
    // allowed, and --sweep may follow --format on the command line.
    if (!given)
        throw UsageError(QStringLiteral(
            "OUTPUT - (the standard output) needs --format png, bmp, svg, pdf or gif"));
    if (*given == RenderOptions::Format::Gif && !o.sweeping())
        throw UsageError(QStringLiteral("--format gif belongs to --sweep"));
    // A sweep sends a single animated GIF to the standard output. Numbered frames are separate
    // files, and a stream has no names to number.
    if (o.sweeping() && *given != RenderOptions::Format::Gif)
        throw UsageError(QStringLiteral("with --sweep the standard output takes --format gif; "
                                        "numbered frames need a file pattern (frame-%04d.png)"));
    o.format = *given;
}

// The format of a file named OUTPUT, by its ending.
void readFileFormat(RenderOptions &o)
{
    // Returns before the pattern search below, so a percent sign in the name of a .gif is not
    // examined here and numberedFrames keeps its value. Without a sweep a .gif name matches no
    // branch and ends in the last error.
    if (o.sweeping() && o.output.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive)) {
        o.format = RenderOptions::Format::Gif;
        return;
    }
    // Bitmap endings are accepted with and without a sweep, the vector ones only without. A sweep
    // into .svg or .pdf therefore falls through to the error that speaks of --sweep.
    if (o.output.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        o.format = RenderOptions::Format::Bmp;
    else if (o.output.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        o.format = RenderOptions::Format::Png;
    else if (!o.sweeping() && o.output.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        o.format = RenderOptions::Format::Svg;
    else if (!o.sweeping() && o.output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        o.format = RenderOptions::Format::Pdf;
    else if (o.sweeping())
        throw UsageError(QStringLiteral("with --sweep OUTPUT must end in .gif, or in .png or .bmp "
                                        "with a frame number pattern (frame-%04d.png): %1")
                             .arg(o.output));
    else
        throw UsageError(
            QStringLiteral("OUTPUT must end in .bmp, .png, .svg or .pdf: %1").arg(o.output));
    if (o.sweeping()) {
        // The search can also throw by itself, for a second pattern or a stray percent sign.
        // Without a sweep it is not run, so a single picture may have any percent signs in its
        // name.
        o.numberedFrames = findFramePattern(o.output).at >= 0;
        if (!o.numberedFrames)
            throw UsageError(QStringLiteral("with --sweep a .png or .bmp OUTPUT needs a frame "
                                            "number pattern (frame-%04d.png): %1")
                                 .arg(o.output));
    }
}

} // namespace

// Builds the file name of one frame by putting its number in place of the pattern. Meant for
// options with numberedFrames set, where the parser has already found exactly one pattern. With
// the output 100%%-%03d.png, frame 7 becomes 100%-007.png.
QString RenderOptions::framePath(int frame) const
{
    const FramePattern p = findFramePattern(output);
    // The padding only fills up and does not cut: with %02d frame 7 gives 07 and frame 123 gives
    // 123, so a width too small for the last frame still leaves the names distinct.
    QString number = QString::number(frame).rightJustified(p.width, QLatin1Char('0'));
    QString before = output.left(p.at), after = output.mid(p.at + p.length);
    // The doubled percent signs are reduced only after the name is split. Doing it earlier would
    // shift the position found above: in 100%%-%03d.png the pattern would move from 6 to 5.
    before.replace(QLatin1String("%%"), QLatin1String("%"));
    after.replace(QLatin1String("%%"), QLatin1String("%"));
    return before + number + after;
}

// A size on paper comes first, then pixels, then the default of the chosen view. The parser leaves
// at most one of the first two set, so between them the order decides nothing for parsed options.
// Because the default depends on the view, it is worked out on demand and not stored while
// parsing.
QSize RenderOptions::pictureSize() const
{
    if (paperSize)
        return VectorSize::paper(*paperSize).grid;
    if (size)
        return *size;
    return view == View::Dimetric ? kDimetricSize : kOrthogonalSize;
}

// Reads every argument first, then checks the combinations mode by mode. The order of those checks
// is part of the behaviour: each early return skips all the checks below it, so a rule that must
// hold for a mode has to stand above that mode's return. The lesson file is read during parsing,
// so a call may touch the disk.
RenderOptions parseRenderOptions(const QStringList &arguments)
{
    RenderOptions o;
    QStringList outputs;
    bool optionsEnded = false;
    bool framesGiven = false, fpsGiven = false, soundGiven = false;
    std::set<QString> given;  // option names as typed, without the dashes
    std::optional<RenderOptions::Format> formatGiven;
    std::optional<QString> fpsText;  // read once the separator is known
    // Worked out from the whole argument list before the loop. A lesson is applied as soon as it
    // is met, and --lang may come after it, when o.language would still be empty. Without a choice
    // of English the separator is a comma.
    const QChar lessonSeparator =
        QLatin1Char(languageOption(arguments) == Language::English ? '.' : ',');

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // A lone "-" is an output name, the standard output, and not an option. After "--"
        // everything is a name, which is how a file whose name begins with a dash can be given.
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
        // Of the options with a single dash only -h exists. A negative number gets this far only
        // when no option before it took it as its value.
        if (!argument.startsWith(QLatin1String("--")))
            throw UsageError(QStringLiteral("unknown option %1").arg(argument));

        QString name = argument.mid(2);
        std::optional<QString> inlineValue;
        // Only the first "=" parts name and value, so --sweep=A1=1:2 gives the name "sweep" and
        // the value "A1=1:2".
        if (const qsizetype eq = name.indexOf(QLatin1Char('=')); eq >= 0) {
            inlineValue = name.mid(eq + 1);
            name = name.left(eq);
        }
        // The next argument is the value even when it begins with a minus: --fi1 -30.
        auto value = [&]() -> QString {
            // An inline value counts even when it is empty: --a1= gives an empty text and does not
            // reach for the next argument.
            if (inlineValue)
                return *inlineValue;
            if (i + 1 >= arguments.size())
                throw UsageError(QStringLiteral("--%1 needs a value").arg(name));
            // Moves the loop's own index, so the value is not read again as an option or an
            // output. A branch must therefore call value() just once and keep the result, as the
            // ones that compare it do with v; a second call would swallow another argument.
            return arguments[++i];
        };

        // Has to stand before the insert below, or the first use of an option would already count
        // as the second.
        if (kSoundOnce.count(name) && given.count(name))
            throw UsageError(QStringLiteral("--%1 is given twice").arg(name));
        // Only names typed on the command line get in. What a lesson file sets is not recorded, so
        // the checks that consult this set do not object to a picture setting that came from a
        // lesson.
        given.insert(name);

        if (name == QLatin1String("fit")) {
            // The form after "=", the recording as the next argument.
            if (!inlineValue || *inlineValue == QLatin1String("text"))
                o.fit = RenderOptions::Measure::Text;
            else if (*inlineValue == QLatin1String("json"))
                o.fit = RenderOptions::Measure::Json;
            else
                throw UsageError(
                    QStringLiteral("--fit takes =text or =json, not \"%1\"").arg(*inlineValue));
            // Does not use value(), because here the text after "=" is the report's form and the
            // recording still has to follow as an argument of its own. That argument is taken even
            // when it begins with a dash.
            if (i + 1 >= arguments.size())
                throw UsageError(QStringLiteral("--fit needs a WAV file"));
            o.fitFile = arguments[++i];
        } else if (name == QLatin1String("measure")) {
            // A value only after "=": the next argument is the OUTPUT file.
            if (!inlineValue || *inlineValue == QLatin1String("text"))
                o.measure = RenderOptions::Measure::Text;
            else if (*inlineValue == QLatin1String("json"))
                o.measure = RenderOptions::Measure::Json;
            else
                throw UsageError(
                    QStringLiteral("--measure takes =text or =json, not \"%1\"").arg(*inlineValue));
        } else if (kInputOptions.count(name)) {
            o.inputs[name] = value();
            // The typed value has just replaced any earlier one, so the origin noted for the old
            // value must go with it.
            o.inputOrigins.erase(name);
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
            const QString path = value();
            const Lesson lesson = LessonReader::read(path);
            // Applied on the spot, which gives the precedence by position: the lesson overrides
            // options typed before it, and options typed after it override the lesson.
            applyLesson(lesson, o, lessonSeparator, path);
            // Lines the reader could not make sense of do not stop the run; they are collected as
            // notices for the caller to show.
            for (const QString &line : lesson.notUnderstood)
                o.lessonNotices << LessonReader::notUnderstood(path, line);
        } else if (name == QLatin1String("sweep")) {
            readSweep(value(), o);
        } else if (name == QLatin1String("frames")) {
            o.frames = value();
            framesGiven = true;
        } else if (name == QLatin1String("fps")) {
            // Kept as text for now: whether 12.5 or 12,5 is a number depends on --lang, which may
            // still follow.
            fpsText = value();
            fpsGiven = true;
        } else if (name == QLatin1String("format")) {
            const QString v = value();
            const auto format = kFormats.find(v);
            if (format == kFormats.end())
                throw UsageError(
                    QStringLiteral("--format takes png, bmp, svg, pdf or gif, not \"%1\"").arg(v));
            // Held back in a local variable, because --format is allowed only with OUTPUT - and
            // the output is not known until the loop ends.
            formatGiven = format->second;
        } else if (name == QLatin1String("lang")) {
            const QString v = value();
            o.language = languageFromCode(v);
            if (!o.language)
                throw UsageError(QStringLiteral("--lang takes ru or en, not \"%1\"").arg(v));
        } else if (name == QLatin1String("audio")) {
            o.audio = value();
        } else if (name == QLatin1String("worksheet")) {
            o.worksheet = value();
        } else if (name == QLatin1String("paper")) {
            const QString v = value();
            if (v != QLatin1String("a4") && v != QLatin1String("letter"))
                throw UsageError(QStringLiteral("--paper takes a4 or letter, not \"%1\"").arg(v));
            o.letterPaper = v == QLatin1String("letter");
        } else if (name == QLatin1String("channels")) {
            o.channels = value();
            if (!kChannelNames.contains(o.channels))
                throw UsageError(QStringLiteral("--channels takes stereo, sum, a1 or a2, not \"%1\"")
                                     .arg(o.channels));
            // Remembered so that sound options without --audio can be refused after the loop; the
            // fields alone would not tell a typed value from a default.
            soundGiven = true;
        } else if (const auto sound = kSoundOptions.find(name); sound != kSoundOptions.end()) {
            o.*(sound->second) = value();
            soundGiven = true;
        } else if (name == QLatin1String("size")) {
            const QString v = value();
            o.paperSize = readPaperSize(v);
            // Both fields are set each time, so a later --size fully replaces an earlier one of
            // the other kind: after 160x100mm and then 640x480 only the pixel size is left.
            // readSize runs only when the text is not in the millimetre form, because it throws on
            // anything it cannot read.
            o.size = o.paperSize ? std::nullopt : std::optional<QSize>(readSize(v));
        } else if (name == QLatin1String("hide")) {
            // Repeated uses add up, since each value sets a flag of its own and none is cleared.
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
            // Without this check --grid=no would switch the grid on.
            if (inlineValue)
                throw UsageError(QStringLiteral("--%1 takes no value").arg(name));
            o.*(on->second) = true;
        } else {
            throw UsageError(QStringLiteral("unknown option --%1").arg(name));
        }
    }

    // Help and version skip all the checks of combinations below, so --help works beside options
    // that do not go together. An error inside the loop, such as an unknown option, still comes
    // first.
    if (o.help || o.version)
        return o;
    if (o.fit != RenderOptions::Measure::None) {
        // A list of what is allowed, not of what is forbidden: an option added to the parser later
        // is refused with --fit until it is named here.
        static const std::set<QString> kFitOptions = {
            QStringLiteral("fit"), QStringLiteral("lang"), QStringLiteral("hertz"),
            QStringLiteral("radians"), QStringLiteral("seconds")};
        // The set is sorted, so with several misplaced options the message names the first by sort
        // order and not the first typed.
        for (const QString &name : given)
            if (!kFitOptions.count(name))
                throw UsageError(QStringLiteral("--fit reads a recording; it takes --lang, --hertz, "
                                                "--radians and --seconds only, not --%1").arg(name));
        if (!outputs.isEmpty())
            throw UsageError(QStringLiteral("--fit prints to the standard output; no OUTPUT besides "
                                            "it: %1").arg(outputs.join(QLatin1Char(' '))));
        return o;
    }
    // Must come after the loop, when the language is final, and before the picture checks, which
    // compare o.fps with the GIF limit.
    if (fpsText)
        o.fps = readFps(*fpsText, o.decimalSeparator());
    const bool measuring = o.measure != RenderOptions::Measure::None;
    // The readouts and the sound would be mixed in one stream. The same clash with a picture is
    // checked further down, once its output name is known.
    if (measuring && o.audio == QLatin1String(kStandardOutput))
        throw UsageError(QStringLiteral("--measure prints to the standard output; --audio - cannot "
                                        "write there too"));
    if (o.worksheet && o.audio)
        throw UsageError(QStringLiteral("--worksheet and --audio exclude each other"));
    if (o.worksheet) {
        // A worksheet shows both pictures at sizes of its own, one drawing each.
        for (const char *name : {"view", "size", "format", "frames", "fps", "sweep"})
            if (given.count(QLatin1String(name)))
                throw UsageError(QStringLiteral("--%1 has no place on a worksheet, which shows both "
                                                "pictures").arg(QLatin1String(name)));
        // A worksheet is known by its ending alone, so "-" is refused here as well and it cannot
        // go to the standard output.
        if (!o.worksheet->endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            throw UsageError(
                QStringLiteral("--worksheet FILE must end in .pdf: \"%1\"").arg(*o.worksheet));
        if (!outputs.isEmpty())
            throw UsageError(
                QStringLiteral("--worksheet names the file to write; no OUTPUT besides it: %1")
                    .arg(outputs.join(QLatin1Char(' '))));
        if (soundGiven)
            throw UsageError(QStringLiteral("--pitch, --duration, --volume and --channels belong to --audio"));
        // Copies the name into the common output field, as the sound branch does, so that the
        // caller finds the file to write in one place. Returning here also keeps --monochrome
        // usable on a worksheet, since the check that ties it to a vector OUTPUT comes later.
        o.output = *o.worksheet;
        return o;
    }
    if (o.noAnswers || o.letterPaper)
        throw UsageError(QStringLiteral("--no-answers and --paper belong to --worksheet"));
    if (o.audio) {
        // Looks at the typed names and not at the fields, because a field cannot show whether its
        // value was typed or is the default.
        for (const QString &name : kPictureOnly)
            if (given.count(name))
                throw UsageError(
                    QStringLiteral("--%1 belongs to a picture; the sound takes the model options "
                                   "only").arg(name));
        // The ending tells what the file holds, as a picture's does; "-" is the standard output.
        if (*o.audio != QLatin1String(kStandardOutput)
            && !o.audio->endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
            throw UsageError(QStringLiteral("--audio FILE must end in .wav: \"%1\"").arg(*o.audio));
        if (!outputs.isEmpty())
            throw UsageError(QStringLiteral("--audio names the file to write; no OUTPUT besides it: %1")
                                 .arg(outputs.join(QLatin1Char(' '))));
        // The sweep is not in the list of picture-only options, so it has this check of its own.
        // With --frames or --fps typed as well, the loop above reports those first.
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
    // The readouts alone: nothing to draw.
    if (measuring && outputs.isEmpty() && !o.sweeping())
        return o;
    // A measuring run gets here without an output only when it also sweeps: the readouts can stand
    // alone, but an animation needs a file to go to.
    if (outputs.isEmpty())
        throw UsageError(QStringLiteral("no OUTPUT file given"));
    if (outputs.size() > 1)
        throw UsageError(QStringLiteral("one OUTPUT file only, not %1").arg(outputs.join(QLatin1Char(' '))));
    o.output = outputs.first();
    // Whether they were typed is what counts, since both fields have defaults that are there
    // without a sweep too.
    if (!o.sweeping() && (framesGiven || fpsGiven))
        throw UsageError(QStringLiteral("--frames and --fps belong to --sweep"));
    if (measuring && o.output == QLatin1String(kStandardOutput))
        throw UsageError(QStringLiteral("--measure prints to the standard output; OUTPUT - cannot "
                                        "write there too"));
    if (o.output == QLatin1String("-")) {
        readStandardOutputFormat(formatGiven, o);
    } else {
        // Refused even when it agrees with the ending, so a file's format has a single source and
        // the two cannot contradict each other.
        if (formatGiven)
            throw UsageError(QStringLiteral("--format belongs to OUTPUT - (the standard output); "
                                            "a file's ending gives its format"));
        readFileFormat(o);
    }
    // This and the two checks below need the format, so they must stay after the branches that set
    // it.
    if (o.paperSize && !o.vectorFormat())
        throw UsageError(QStringLiteral("--size in mm belongs to a .svg or .pdf OUTPUT; a raster "
                                        "takes pixels (WxH)"));
    if (o.monochrome && !o.vectorFormat())
        throw UsageError(QStringLiteral("--monochrome belongs to a .svg or .pdf OUTPUT"));
    // At 50 frames a second each frame lasts 2 hundredths of a second, the shortest delay allowed
    // here; 60 would need about 1.7. Numbered frames have another format, so they pass with up to
    // 100.
    if (o.format == RenderOptions::Format::Gif && o.fps > kMaxGifFps)
        throw UsageError(QStringLiteral("--fps above 50 is too fast for a GIF: viewers show a frame "
                                        "delay below 2 hundredths of a second as about 10, so the "
                                        "animation would play far too slowly (numbered frames take "
                                        "up to 100)"));
    return o;
}

namespace {

// The text of --help in the program's language: the source is Russian, the English comes from
// the translation, as with the windows' texts.
const char *const kUsage = QT_TRANSLATE_NOOP(
    "RenderOptions",
    "Использование: vortella-render [ПАРАМЕТРЫ] ФАЙЛ\n"
    "       vortella-render --measure[=json] [ПАРАМЕТРЫ] [ФАЙЛ]\n"
    "       vortella-render --fit[=json] ЗАПИСЬ.wav\n"
    "Рисует одно из изображений Vortella в ФАЙЛ (.bmp или .png, векторное -\n"
    ".svg или .pdf) без окна,\n"
    "а с --sweep - его анимацию (.gif или нумерованные файлы .png или .bmp).\n"
    "ФАЙЛ - пишет в стандартный вывод, в формате, который указывает --format.\n"
    "Числа вводятся с десятичной запятой (10,1) при любом языке системы,\n"
    "с --lang en - с точкой (10.1).\n"
    "\n"
    "Урок:\n"
    "  --lesson ФАЙЛ               значения файла урока (.vortella) как параметры,\n"
    "                              которые они заменяют; параметры после него их\n"
    "                              переопределяют, параметры до него переопределены\n"
    "                              им (поля анимации урока действуют только в окне)\n"
    "Изображение:\n"
    "  --view dimetric|orthogonal  какое изображение (orthogonal)\n"
    "  --size ШxВ                  пиксели, каждый от 16 до 8000 (321x202 у\n"
    "                              диметрической, 297x139 ортогональной, как в окне)\n"    "  --size ШxВmm                для .svg и .pdf: размер на бумаге в миллиметрах,\n"
    "                              от 5 до 2000 (160x100mm)\n"
    "  --monochrome                для .svg и .pdf: у каждой линии свой штрих, для\n"
    "                              чёрно-белой печати\n"
    "Колебания a1(t) = A1*sin(w1*t+fi1), a2(t) = A2*sin(w2*t+fi2):\n"
    "  --a1 A --a2 A               амплитуды (1 и 1)\n"
    "  --w1 W --w2 W               круговые частоты (10,1 и 10)\n"
    "  --hertz                     ... заданные частотами в герцах\n"
    "  --fi1 F --fi2 F             начальные фазы в градусах (0 и 0)\n"
    "  --radians                   ... заданные в радианах\n"
    "  --tmin T --tmax T --step S  интервал времени и шаг в периодах (0, 50, 0,01)\n"
    "  --seconds                   ... заданные в секундах\n"
    "Ортогональная проекция:\n"
    "  --alfa ГРАД --beta ГРАД     углы поворота (45 и 45)\n"
    "  --r R                       масштабный множитель, от 0 до 2 (1)\n"
    "  --variable-scale            масштаб «Переменный» вместо «Фиксированный»\n"
    "  --hide a1|a2|sum            не рисовать линию (можно повторять)\n"
    "Настройки рисования:\n"
    "  --depth                     рисование с учётом глубины\n"
    "  --line-width N              толщина линий, от 1 до 50 (1), без --depth\n"
    "  --double-width              линии вдвое толще, с --depth\n"
    "  --triple-width              линии втрое толще, с --depth\n"
    "  --oscilloscope              эмуляция осциллографа (её последний кадр)\n"
    "  --grid                      сетка осциллографа (при Alfa = Beta = 0)\n"
    "  --afterglow T               послесвечение в периодах, больше 0 и до 10 (0,75)\n"
    "  --dot N                     толщина луча осциллографа, от 1 до 50 (3)\n"
    "  --dim-coef C --ort-coef C   коэффициенты масштаба оси времени, от 0,1 до 50\n"
    "                              (3 и 4)\n"
    "  --colors ФАЙЛ               цвета из файла настроек вида Vortella.ini\n"
    "Изменение параметров (как в окне анимации, в переменном масштабе):\n"
    "  --sweep ИМЯ=НАЧ:КОН         менять ИМЯ (A1, A2, w1, w2, fi1, fi2) от НАЧ до\n"
    "                              КОН; можно повторять; фазы в градусах, w в рад/с\n"
    "  --frames N                  шагов от начала до конца, от 1 до 1000000 (100):\n"
    "                              N + 1 кадров в ФАЙЛ: анимированный .gif по кругу\n"
    "                              или нумерованные файлы frame-%04d.png или .bmp\n"
    "                              (от 0 до N)\n"
    "  --fps F                     кадров в секунду (25): от 0,1 до 50 для GIF\n"
    "                              (более короткую задержку кадра программы\n"
    "                              просмотра показывают медленнее), до 100 для\n"
    "                              нумерованных файлов\n"
    "Звук (вместо изображения; параметры колебаний те же):\n"
    "  --audio ФАЙЛ.wav            записать звук: 16-битный PCM WAV, 48 кГц\n"
    "  --channels stereo|sum|a1|a2 a1(t) слева и a2(t) справа, a1(t) + a2(t) или одно\n"
    "                              из колебаний (stereo; остальные - один канал)\n"
    "  --pitch ГЦ                  старшая частота звучит как ГЦ, от 20 до 4000\n"
    "                              (440); младшая сохраняет отношение частот\n"
    "  --duration С                секунды, от 0,1 до 600 (5)\n"
    "  --volume П                  пик более громкого канала в процентах, от 0 до 100\n"
    "                              (80)\n"
    "Рабочий лист (вместо изображения):\n"
    "  --worksheet ФАЙЛ.pdf        рабочий лист урока: название и пояснение, таблица\n"
    "                              значений, оба изображения в масштабе, измерения;\n"
    "                              A4 или Letter, как бумага системы\n"
    "  --no-answers                без ответов: пустые клетки измерений для ученика\n"
    "  --paper a4|letter           формат бумаги рабочего листа\n"
    "  --monochrome                у каждой линии свой штрих, для чёрно-белой печати\n"
    "Измерения:\n"
    "  --measure                   напечатать, что показывает фигура: отношение частот,\n"
    "                              разность фаз, эллипс, биения (в единицах, которые\n"
    "                              задают --hertz, --radians, --seconds, и в других);\n"
    "                              без ФАЙЛА ничего не рисуется\n"
    "  --measure=json              то же в JSON: английские ключи, значения в СИ (Гц,\n"
    "                              рад, с)\n"
    "  --fit ЗАПИСЬ.wav            измерить стереозапись (16, 24 или 32 бита): частоту,\n"
    "                              амплитуду и фазу синуса в каждом канале за первые\n"
    "                              2 с, с погрешностями, и то же, что --measure, для\n"
    "                              этих значений (левый канал a1, правый a2)\n"
    "  --fit=json ЗАПИСЬ.wav       то же в JSON с ключами --measure=json\n"
    "Прочее:\n"
    "  --format png|bmp|svg|pdf|gif формат ФАЙЛА - (gif с --sweep)\n"
    "  --yes                       отвечать «Yes» на каждый вопрос построения\n"
    "                              (иначе «No»)\n"
    "  --lang ru|en                язык сообщений и этой справки: русский, числа с\n"
    "                              запятой (ru), или английский, числа с точкой (en);\n"
    "                              без него язык системы, как у окон программы, и\n"
    "                              числа с запятой\n"
    "  --help                      эта справка\n"
    "  --version                   версия программы\n"
    "\n"
    "Код завершения: 0 - файл записан; 1 - его не удалось записать (прежний файл\n"
    "остаётся как был); 2 - отвергнуты введённые значения или командная строка\n"
    "(сообщение в стандартном потоке ошибок, ничего не записано).\n");

} // namespace

// Gives the text in the language of the translators installed in the application at the moment of
// the call, so the language has to be set up first. With no matching translation Qt returns the
// Russian source unchanged.
QString renderUsage()
{
    // The context must stay the same as in the macro around kUsage, which only marks the text for
    // extraction. The text itself is the key of the lookup, so after any edit to it the old
    // translation no longer matches and the English help falls back to Russian until it is
    // translated again.
    return QCoreApplication::translate("RenderOptions", kUsage);
}

} // namespace vortella
