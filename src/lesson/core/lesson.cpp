/*
 * Keeps a lesson's settings as texts, one optional value per LessonKey, and converts them for
 * fields and switches. Numbers are stored with a decimal point and come and go with the caller's
 * separator; switches are stored as the words true and false. A key without a value gives nullopt,
 * which callers can tell from an empty text or a switch that is off. Titles and notes are kept per
 * language, each standing in for the other when one is empty.
 */
#include "lesson/core/lesson.h"

namespace vortella {

namespace {

using Kind = Lesson::Kind;

// In the order of LessonKey.
const std::array<Lesson::KeyInfo, kLessonKeyCount> kKeys = {{
    {"Oscillations", "A1", Kind::Number},
    {"Oscillations", "A2", Kind::Number},
    {"Oscillations", "w1", Kind::Number},
    {"Oscillations", "w2", Kind::Number},
    {"Oscillations", "fi1", Kind::Number},
    {"Oscillations", "fi2", Kind::Number},
    {"Oscillations", "tmin", Kind::Number},
    {"Oscillations", "tmax", Kind::Number},
    {"Oscillations", "Step", Kind::Number},
    {"Oscillations", "CircularFrequency", Kind::Switch},
    {"Oscillations", "PhasesInRadians", Kind::Switch},
    {"Oscillations", "TimeInPeriods", Kind::Switch},
    {"View", "ShowA1", Kind::Switch},
    {"View", "ShowA2", Kind::Switch},
    {"View", "ShowSum", Kind::Switch},
    {"View", "FixedScale", Kind::Switch},
    {"View", "Alfa", Kind::Number},
    {"View", "Beta", Kind::Number},
    {"View", "R", Kind::Number},
    {"Drawing", "DepthOrdered", Kind::Switch},
    {"Drawing", "LineWidth", Kind::Number},
    {"Drawing", "DoubleWidth", Kind::Switch},
    {"Drawing", "TripleWidth", Kind::Switch},
    {"Drawing", "Stepwise", Kind::Switch},
    {"Drawing", "StepDelay", Kind::Number},
    {"Drawing", "Oscilloscope", Kind::Switch},
    {"Drawing", "Grid", Kind::Switch},
    {"Drawing", "AfterglowTime", Kind::Number},
    {"Drawing", "DotDiameter", Kind::Number},
    {"Drawing", "DimetricTimeCoefficient", Kind::Number},
    {"Drawing", "OrthogonalTimeCoefficient", Kind::Number},
    {"Sweep", "A1", Kind::Switch},
    {"Sweep", "A2", Kind::Switch},
    {"Sweep", "w1", Kind::Switch},
    {"Sweep", "w2", Kind::Switch},
    {"Sweep", "fi1", Kind::Switch},
    {"Sweep", "fi2", Kind::Switch},
    {"Sweep", "A1Start", Kind::Number},
    {"Sweep", "A1End", Kind::Number},
    {"Sweep", "A2Start", Kind::Number},
    {"Sweep", "A2End", Kind::Number},
    {"Sweep", "w1Start", Kind::Number},
    {"Sweep", "w1End", Kind::Number},
    {"Sweep", "w2Start", Kind::Number},
    {"Sweep", "w2End", Kind::Number},
    {"Sweep", "fi1Start", Kind::Number},
    {"Sweep", "fi1End", Kind::Number},
    {"Sweep", "fi2Start", Kind::Number},
    {"Sweep", "fi2End", Kind::Number},
    {"Sweep", "Frames", Kind::Number},
    {"Sound", "Channels", Kind::Channels},
    {"Sound", "Pitch", Kind::Number},
    {"Sound", "Duration", Kind::Number},
    {"Sound", "UntilStopped", Kind::Switch},
    {"Sound", "Volume", Kind::Number},
}};

// The file's separator swapped for another one, and back.
QString swapSeparator(QString text, QChar from, QChar to)
{
    if (from != to)
        text.replace(from, to);
    return text;
}

} // namespace

const Lesson::KeyInfo &Lesson::info(LessonKey key)
{
    // Nothing is searched: the key's number picks the row, so moving a row of kKeys without its
    // LessonKey would silently give keys the wrong names and kinds.
    return kKeys[index(key)];
}

std::optional<QString> Lesson::fieldText(LessonKey key, QChar separator) const
{
    const auto &v = values[index(key)];
    if (!v)
        return std::nullopt;
    // With a comma as the separator a stored 0.5 comes out as 0,5, and setFieldText turns it back.
    return swapSeparator(*v, QLatin1Char('.'), separator);
}

void Lesson::setFieldText(LessonKey key, const QString &text, QChar separator)
{
    // The text is not checked to be a number, and an empty one is stored as a value, not as an
    // absent key.
    values[index(key)] = swapSeparator(text, separator, QLatin1Char('.'));
}

std::optional<bool> Lesson::flag(LessonKey key) const
{
    const auto &v = values[index(key)];
    if (!v)
        return std::nullopt;
    // The comparison is exact, so any other text that is present, such as True or 1, reads as
    // false.
    return *v == QLatin1String("true");
}

void Lesson::setFlag(LessonKey key, bool on)
{
    values[index(key)] = on ? QStringLiteral("true") : QStringLiteral("false");
}

QString Lesson::title(Language language) const
{
    const QString &own = titles[index(language)];
    // Subtracting from 1 finds the other language only while there are exactly two, numbered 0 and
    // 1. If both texts are empty, the result is empty.
    return own.isEmpty() ? titles[1 - index(language)] : own;
}

QString Lesson::note(Language language) const
{
    const QString &own = notes[index(language)];
    // The choice is made apart from the title's, so a title and its note may appear in different
    // languages.
    return own.isEmpty() ? notes[1 - index(language)] : own;
}

} // namespace vortella
