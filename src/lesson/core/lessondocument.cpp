/*
 * Opening and saving both commit last: the file is read, or written, before the lesson, the path
 * and the recent list change, so a LessonError from either leaves them as they were. Between the
 * two, the forms carry values: open() pushes a lesson into them, captured() collects one back.
 */
#include "lesson/core/lessondocument.h"

#include "lesson/core/lessonerror.h"
#include "lesson/core/lessonform.h"
#include "lesson/core/lessonreader.h"
#include "lesson/core/lessonwriter.h"
#include "lesson/core/recentlessons.h"

#include <QFileInfo>

namespace vortella {

void LessonDocument::open(const QString &path)
{
    Lesson lesson;
    try {
        lesson = LessonReader::read(path);
    } catch (const LessonError &) {
        // A file that exists but is damaged stays in the recent list.
        if (!QFileInfo::exists(path))
            m_recent.remove(path);
        throw;
    }
    for (LessonForm *form : m_forms)
        form->apply(lesson);
    m_lesson = std::move(lesson);
    m_path = path;
    m_recent.add(path);
    // Comes last because the build may throw; the lesson then counts as open, and save() already
    // goes to its file.
    if (m_build)
        m_build();
}

Lesson LessonDocument::captured() const
{
    Lesson lesson = m_lesson;  // its title, note and the keys this version does not know
    for (const LessonForm *form : m_forms)
        form->capture(lesson);
    return lesson;
}

bool LessonDocument::save()
{
    if (m_path.isEmpty())
        return false;
    saveAs(m_path);
    return true;
}

void LessonDocument::saveAs(const QString &path)
{
    Lesson lesson = captured();
    LessonWriter::save(lesson, path);
    // The next save writes over the text just saved, not over the one first opened. It must follow
    // the save, which still needs the old source.
    lesson.source = LessonWriter::text(lesson);
    m_lesson = std::move(lesson);
    m_path = path;
    m_recent.add(path);
}

QString LessonDocument::name() const
{
    const QString title = m_lesson.title(programLanguage());
    if (!title.isEmpty())
        return title;
    return m_path.isEmpty() ? QString() : QFileInfo(m_path).fileName();
}

QString LessonDocument::caption(const QString &programCaption) const
{
    const QString lesson = name();
    return lesson.isEmpty() ? programCaption : programCaption + QStringLiteral(" — ") + lesson;
}

} // namespace vortella
