#include "lesson/core/lessonwriter.h"

#include "lesson/core/lessonerror.h"
#include "lesson/core/lessonreader.h"
#include "files/inifile.h"

#include <QDir>

#include <vector>

namespace vortella {

namespace {

// A title or note on one line: a line break as "\n", a backslash doubled.
QByteArray escaped(const QString &text)
{
    QString stored;
    stored.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            stored += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            stored += QLatin1String("\\n");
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
    for (int k = 0; k < kLessonKeyCount; ++k) {
        if (!lesson.values[k])
            continue;
        const Lesson::KeyInfo &info = Lesson::info(static_cast<LessonKey>(k));
        keys.push_back({QLatin1String(info.section), QLatin1String(info.name)});
        values.push_back(lesson.values[k]->toUtf8());
    }
    ini.writeValues(keys, values);
    return ini.text();
}

void LessonWriter::save(const Lesson &lesson, const QString &path)
{
    const QByteArray bytes = text(lesson);
    // Whatever would keep it from opening again shows now, while the old file is still there.
    try {
        LessonReader::parse(bytes, path);
    } catch (const LessonError &e) {
        const QString fault = e.message().section(QLatin1Char('\r'), 1);
        throw LessonError(tr("Урок не сохранён в файл %1:\r%2")
                              .arg(QDir::toNativeSeparators(path), fault));
    }
    QString reason;
    if (!IniFile(bytes).save(path, &reason))
        throw LessonError(tr("Урок не сохранён в файл %1:\r%2.")
                              .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace vortella
