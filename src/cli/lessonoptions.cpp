/*
 * Turns a lesson's stored values into render options and finds the language among the command-line
 * arguments. applyLesson overwrites only what the lesson holds, through two small helpers, and
 * records where each input came from. languageOption scans the arguments on its own and needs no
 * lesson.
 */
#include "cli/lessonoptions.h"

#include "cli/renderoptions.h"
#include "lesson/core/lesson.h"

namespace vortella {

void applyLesson(const Lesson &lesson, RenderOptions &o, QChar separator, const QString &path)
{
    using K = LessonKey;
    // An absent flag leaves the target as it was. Inverted flags feed options of opposite sense:
    // ShowA1 off gives hideA1 = true.
    auto flag = [&](K key, bool &target, bool inverted) {
        if (const auto on = lesson.flag(key))
            target = *on != inverted;
    };
    auto text = [&](K key, auto &target) {
        if (const auto value = lesson.fieldText(key, separator))
            target = *value;
    };

    const std::pair<K, const char *> inputs[] = {
        {K::A1, "a1"},     {K::A2, "a2"},     {K::W1, "w1"},   {K::W2, "w2"},    {K::Fi1, "fi1"},
        {K::Fi2, "fi2"},   {K::Tmin, "tmin"}, {K::Tmax, "tmax"}, {K::Step, "step"},
    };
    for (const auto &[key, name] : inputs) {
        const QString option = QString::fromLatin1(name);
        // Indexing creates an entry even when the lesson has no value; the null text left behind
        // is removed after the loop. An input set earlier keeps its text.
        text(key, o.inputs[option]);
        // The origin changes only along with a value, so an input from elsewhere is not attributed
        // to this lesson.
        if (lesson.value(key)) {
            const Lesson::KeyInfo &info = Lesson::info(key);
            o.inputOrigins[option] = {path, lesson.lines[Lesson::index(key)],
                                      QStringLiteral("[%1] %2").arg(QLatin1String(info.section),
                                                                    QLatin1String(info.name))};
        }
    }
    // A value the lesson does not hold keeps the window's start text.
    std::erase_if(o.inputs, [](const auto &entry) { return entry.second.isNull(); });
    // A worksheet's heading.
    for (const Language language : {Language::Russian, Language::English}) {
        o.lessonTitles[Lesson::index(language)] = lesson.title(language);
        o.lessonNotes[Lesson::index(language)] = lesson.note(language);
    }
    flag(K::Circular, o.hertz, true);
    flag(K::Radians, o.radians, false);
    flag(K::Periods, o.seconds, true);

    flag(K::ShowA1, o.hideA1, true);
    flag(K::ShowA2, o.hideA2, true);
    flag(K::ShowSum, o.hideSum, true);
    flag(K::FixedScale, o.variableScale, true);
    text(K::Alfa, o.alfa);
    text(K::Beta, o.beta);
    text(K::R, o.r);

    flag(K::DepthOrdered, o.depth, false);
    flag(K::DoubleWidth, o.doubleWidth, false);
    flag(K::TripleWidth, o.tripleWidth, false);
    flag(K::Oscilloscope, o.oscilloscope, false);
    flag(K::Grid, o.grid, false);
    text(K::LineWidth, o.lineWidth);
    text(K::Afterglow, o.afterglow);
    text(K::DotDiameter, o.dot);
    text(K::DimTimeCoef, o.dimCoef);
    text(K::OrtTimeCoef, o.ortCoef);

    text(K::SoundPitch, o.pitch);
    text(K::SoundDuration, o.duration);
    text(K::SoundVolume, o.volume);
    if (const auto channels = lesson.value(K::SoundChannels))
        o.channels = *channels;
}

std::optional<Language> languageOption(const QStringList &arguments)
{
    std::optional<Language> found;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        // What follows a bare "--" is not searched for options.
        if (a == QLatin1String("--"))
            break;
        // The increment consumes the value, so it is not examined as an option itself. An unknown
        // code keeps the language found before, or gives English if there was none; a final --lang
        // without a value is passed over.
        if (a == QLatin1String("--lang") && i + 1 < arguments.size())
            found = languageFromCode(arguments[++i]).value_or(found.value_or(Language::English));
        else if (a.startsWith(QLatin1String("--lang=")))
            found = languageFromCode(a.mid(7)).value_or(found.value_or(Language::English));
    }
    return found;
}

} // namespace vortella
