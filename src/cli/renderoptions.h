#pragma once

#include <QSize>
#include "base/language.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <stdexcept>

namespace vortella {

// A command line that cannot be carried out as written (unknown option, missing or malformed
// value); the text says what is wrong, in the command's own words.
class UsageError : public std::runtime_error
{
public:
    explicit UsageError(const QString &text) : std::runtime_error(text.toStdString()) {}
};

// What vortella-render was asked for. Texts stay as typed: the main window's rules read them.
struct RenderOptions
{
    enum class View { Dimetric, Orthogonal };
    enum class Format { Bmp, Png, Gif, Svg, Pdf };
    bool vectorFormat() const { return format == Format::Svg || format == Format::Pdf; }

    bool help = false;
    bool version = false;
    QString output;  // "-" for the standard output
    Format format = Format::Png;
    View view = View::Orthogonal;
    std::optional<QSize> size;  // the main window's picture when not given
    // --size WxHmm: an SVG or PDF picture of that size on paper (its grid 96 pixels an inch).
    std::optional<QSizeF> paperSize;
    // --monochrome: each curve of a vector picture with its own dash pattern.
    bool monochrome = false;
    // --lang: the language of the window's messages the command repeats and of --help, and
    // the decimal separator of its numbers (English with a point, Russian with a comma).
    // Without it the messages follow the system's language as the windows' texts do, and the
    // numbers keep the comma whatever that language is: a command line from the help, the
    // README or a man page then reads the same on every machine.
    std::optional<Language> language;
    QChar decimalSeparator() const
    {
        return QLatin1Char(language == Language::English ? '.' : ',');
    }

    // Model inputs by option name without dashes ("a1", "w1", "tmin" ...), as typed.
    std::map<QString, QString> inputs;
    // Where an input came from a lesson file, its line there: a refusal names both.
    struct LessonOrigin
    {
        QString path;
        int line = 0;
        QString key;  // "[Oscillations] A1"
    };
    std::map<QString, LessonOrigin> inputOrigins;
    // What the lesson files read hold that was not understood, a line each.
    QStringList lessonNotices;
    bool hertz = false;
    bool radians = false;
    bool seconds = false;

    // The view fields Alfa, Beta and R, as typed.
    std::optional<QString> alfa, beta, r;
    bool variableScale = false;
    bool hideA1 = false, hideA2 = false, hideSum = false;

    // Drawing settings; the numbers as typed.
    bool depth = false, doubleWidth = false, tripleWidth = false, oscilloscope = false,
         grid = false;
    std::optional<QString> lineWidth, afterglow, dot, dimCoef, ortCoef;

    std::optional<QString> colors;
    bool yes = false;

    // The parameter sweep: start and end texts by parameter (0 A1 .. 5 fi2), as typed; the
    // frame count as typed; frames per second of an animated file. Numbered frames put the
    // frame number where OUTPUT holds its %d pattern.
    std::map<int, std::pair<QString, QString>> sweep;
    QString frames = QStringLiteral("100");
    double fps = 25;
    bool numberedFrames = false;
    bool sweeping() const { return !sweep.empty(); }
    // OUTPUT with the frame number put into its pattern.
    QString framePath(int frame) const;

    // The sound as a WAV file instead of a picture: its path, and the sound window's fields as
    // typed (pitch in hertz, seconds, volume in percent); channels "stereo", "sum", "a1", "a2".
    std::optional<QString> audio;
    QString pitch = QStringLiteral("440");
    QString duration = QStringLiteral("5");
    QString volume = QStringLiteral("80");
    QString channels = QStringLiteral("stereo");

    // --measure: the readouts of the values (ratio, phase, beats) on the standard output, as
    // text in the messages' language or as JSON; without OUTPUT nothing is drawn.
    enum class Measure { None, Text, Json };
    Measure measure = Measure::None;

    // --worksheet FILE.pdf: the worksheet of the values (both pictures, the values, the
    // readouts) instead of a picture; --no-answers leaves the readouts' cells empty; --paper
    // a4 or letter, else the system's. The lesson's title and note head it.
    std::optional<QString> worksheet;
    bool noAnswers = false;
    std::optional<bool> letterPaper;
    // The lesson's title and note in both languages (Lesson::title's choice), and the language
    // the worksheet is written in: the messages' one.
    std::array<QString, 2> lessonTitles, lessonNotes;
    Language textLanguage = Language::Russian;
    // --fit: the fitted readouts of a stereo WAV recording (text or JSON) on the standard
    // output; nothing is drawn.
    Measure fit = Measure::None;
    QString fitFile;

    // The picture size of the chosen view.
    QSize pictureSize() const;
};

// Reads the arguments after the program name; throws UsageError.
RenderOptions parseRenderOptions(const QStringList &arguments);

// The text --help prints.
QString renderUsage();

} // namespace vortella
