/*
 * Turns a Lesson into file text and saves it. The text is made by editing the source the lesson
 * was read from: keys with a value are written, keys without one removed, the rest left alone.
 * Before saving, the result goes through LessonReader::parse, so a lesson that could not be opened
 * again never replaces a good file.
 */
#include "lesson/core/lessonwriter.h"

#include "lesson/core/lessonerror.h"
#include "lesson/core/lessonreader.h"
#include "files/inifile.h"

#include <QDir>

#include <vector>

namespace vortella {

namespace {

// A title or note on one line: a line break as "\n", a tab as "\t", a backslash doubled, a
// blank at either end, which the reading would trim, as "\s".
QByteArray escaped(const QString &text)
{
    // [first, last) spans the text without its outer blanks. For "  a b " it is [2, 5), which
    // gives "\s\sa b\s" with the inner blank kept; a text of blanks alone leaves it empty, and
    // each blank becomes "\s". CR is dropped, so CR LF is stored as one "\n".
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    QString stored;
    stored.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\'))
            stored += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            stored += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            stored += QLatin1String("\\t");
        else if (c == QLatin1Char(' ') && (i < first || i >= last))
            stored += QLatin1String("\\s");
        else if (c != QLatin1Char('\r'))
            stored += c;
    }
    return stored.toUtf8();
}

} // namespace

QByteArray LessonWriter::text(const Lesson &lesson)
{
    IniFile ini(lesson.source.isEmpty()
                    ? QByteArrayLiteral("; A lesson of Vortella: open it with the program.\n")
                    : lesson.source);
    const QString section = QStringLiteral("Lesson");
    // keys and values are filled in step and must stay the same length. The format is this
    // version's, whatever the source said.
    std::vector<IniFile::Key> keys = {{section, QStringLiteral("Format")}};
    std::vector<QByteArray> values = {QByteArray::number(Lesson::kFormatVersion)};
    const char *const titles[] = {"Title", "Title[en]"};
    const char *const notes[] = {"Note", "Note[en]"};
    for (int i = 0; i < 2; ++i) {
        keys.push_back({section, QLatin1String(titles[i])});
        values.push_back(escaped(lesson.titles[i]));
    }
    for (int i = 0; i < 2; ++i) {
        keys.push_back({section, QLatin1String(notes[i])});
        values.push_back(escaped(lesson.notes[i]));
    }
    std::vector<IniFile::Key> absent;
    for (int k = 0; k < kLessonKeyCount; ++k) {
        const Lesson::KeyInfo &info = Lesson::info(static_cast<LessonKey>(k));
        const IniFile::Key key{QLatin1String(info.section), QLatin1String(info.name)};
        // The source may still hold an old line for this key; left there, it would come back at
        // the next opening.
        if (!lesson.values[k]) {
            absent.push_back(key);  // an emptied field no longer says anything
            continue;
        }
        keys.push_back(key);
        values.push_back(lesson.values[k]->toUtf8());
    }
    ini.removeKeys(absent);
    ini.writeValues(keys, values);
    return ini.text();
}

void LessonWriter::save(const Lesson &lesson, const QString &path)
{
    const QByteArray bytes = text(lesson);
    // Whatever would keep it from opening again shows now, while the old file is still there.
    try {
        // The lesson it returns is not needed, just the refusal it may throw.
        LessonReader::parse(bytes, path);
    } catch (const LessonError &e) {
        // Drops the reader's heading, which speaks of opening: of "H\rF\rM" the part "F\rM"
        // remains, and goes under the heading for saving.
        const QString fault = e.message().section(QLatin1Char('\r'), 1);
        throw LessonError(tr("Урок не сохранён в файл %1:\r%2")
                              .arg(QDir::toNativeSeparators(path), fault));
    }
    QString reason;
    // Saves the very bytes that were just parsed.
    if (!IniFile(bytes).save(path, &reason))
        throw LessonError(tr("Урок не сохранён в файл %1:\r%2.")
                              .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace vortella
