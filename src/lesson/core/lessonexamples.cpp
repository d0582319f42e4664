/*
 * Reads every lesson file of a folder in full just to learn its title, so a listed example has
 * already passed the reader's checks, and a file that fails them is skipped without a message.
 */
#include "lesson/core/lessonexamples.h"

#include "lesson/core/lessonerror.h"
#include "lesson/core/lessonreader.h"

#include <QDir>
#include <QFileInfo>

namespace vortella {

std::vector<LessonExample> findLessonExamples(const QString &folder, Language language)
{
    std::vector<LessonExample> examples;
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*.") + Lesson::suffix()},
                                            QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &name : names) {
        const QString path = dir.absoluteFilePath(name);
        try {
            const Lesson lesson = LessonReader::read(path);
            const QString title = lesson.title(language);
            // Only the last ending is cut from an untitled lesson's file name: "a.b.vortella" is
            // listed as "a.b".
            examples.push_back({title.isEmpty() ? QFileInfo(name).completeBaseName() : title, path});
        } catch (const LessonError &) {
            // A damaged example is not offered; opening it would only show its fault.
        }
    }
    return examples;
}

} // namespace vortella
