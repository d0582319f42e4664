#pragma once

#include "base/language.h"

#include <QByteArray>
#include <QString>

#include <QStringList>

#include <array>
#include <optional>

namespace vortella {

// What a lesson file can hold besides its title and note: the values that define what the
// student sees, each kept by a key of one section.
enum class LessonKey {
    // The main window: the six oscillation values in the units their switches choose, the
    // time interval and step, the unit switches, the curve switches, the scale mode and the
    // view values.
    A1, A2, W1, W2, Fi1, Fi2, Tmin, Tmax, Step,
    Circular, Radians, Periods,
    ShowA1, ShowA2, ShowSum,
    FixedScale, Alfa, Beta, R,
    // The settings window's drawing mode.
    DepthOrdered, LineWidth, DoubleWidth, TripleWidth, Stepwise, StepDelay, Oscilloscope,
    Grid, Afterglow, DotDiameter, DimTimeCoef, OrtTimeCoef,
    // The sweep window: which parameters it steps, their start and end (phases in degrees,
    // frequencies in radians per second) and the frame count.
    SweepA1, SweepA2, SweepW1, SweepW2, SweepFi1, SweepFi2,
    SweepA1Start, SweepA1End, SweepA2Start, SweepA2End, SweepW1Start, SweepW1End,
    SweepW2Start, SweepW2End, SweepFi1Start, SweepFi1End, SweepFi2Start, SweepFi2End,
    SweepFrames,
    // The sound window.
    SoundChannels, SoundPitch, SoundDuration, SoundUntilStopped, SoundVolume,
    Count
};
inline constexpr int kLessonKeyCount = static_cast<int>(LessonKey::Count);

// A lesson: the values a file gave (an opening gives a missing key the program's start-up
// value), an optional title and note, and the text it was read from, so that keys this
// version does not know survive a save.
//
// Numbers are kept in the file's locale-free form (a decimal point, no thousands separator);
// switches as true or false; the channels by their names. Title and note have a text for
// each language; a lesson without the program language's text shows the other one.
struct Lesson
{
    enum class Kind { Number, Switch, Channels };

    struct KeyInfo
    {
        const char *section;
        const char *name;
        Kind kind;
    };

    static const KeyInfo &info(LessonKey key);

    // The format this program writes and the newest it reads.
    static constexpr int kFormatVersion = 1;
    // A lesson is a page of text; anything larger is not one.
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;
    // The file name ending, without the dot.
    static QString suffix() { return QStringLiteral("vortella"); }

    // The channel names of the file and of vortella-render's --channels.
    static constexpr std::array<const char *, 4> kChannelNames = {"stereo", "sum", "a1", "a2"};

    std::array<std::optional<QString>, kLessonKeyCount> values;
    std::array<QString, 2> titles;  // by Language
    std::array<QString, 2> notes;
    QByteArray source;              // the text read, empty for a new lesson
    // The line of each key in the text read, counted from 1; 0 for a key it does not hold.
    std::array<int, kLessonKeyCount> lines{};
    // What the text holds that this version does not understand, a line each ("Строка 3:
    // ..."), in the order of the text.
    QStringList notUnderstood;

    std::optional<QString> value(LessonKey key) const { return values[index(key)]; }
    void set(LessonKey key, const QString &text) { values[index(key)] = text; }
    void clear(LessonKey key) { values[index(key)].reset(); }
    // The same experiment: the values, titles and notes equal.
    bool sameContent(const Lesson &other) const
    {
        return values == other.values && titles == other.titles && notes == other.notes;
    }

    // A number as a field of the interface shows it: with the separator given.
    std::optional<QString> fieldText(LessonKey key, QChar separator = decimalSeparator()) const;
    // A field's text kept in the file's form: the separator given becomes the point.
    void setFieldText(LessonKey key, const QString &text, QChar separator = decimalSeparator());
    std::optional<bool> flag(LessonKey key) const;
    void setFlag(LessonKey key, bool on);

    QString title(Language language) const;
    QString note(Language language) const;

    static int index(LessonKey key) { return static_cast<int>(key); }
    static int index(Language language) { return language == Language::English ? 1 : 0; }
};

} // namespace vortella
