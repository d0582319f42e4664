/*
 * Carries a lesson between its file and the forms, and tells whether the forms have moved away
 * from it. Reading and showing are separate steps, so a failed read leaves the forms alone. The
 * start-up values must be taken before the first lesson is shown, since they fill its gaps. After
 * a show or a save m_lesson is the baseline, and a fresh capture of the forms is compared with it.
 */
#include "lesson/core/lessondocument.h"

#include "lesson/core/lessonerror.h"
#include "lesson/core/lessonform.h"
#include "lesson/core/lessonreader.h"
#include "lesson/core/lessonwriter.h"
#include "lesson/core/recentlessons.h"

#include <QFileInfo>

namespace vortella {

void LessonDocument::takeStartupValues()
{
    Lesson startup;
    for (const LessonForm *form : m_forms)
        form->capture(startup);
    m_startup = std::move(startup);
}

Lesson LessonDocument::read(const QString &path)
{
    try {
        return LessonReader::read(path);
    } catch (const LessonError &) {
        // A file that is still there but cannot be read keeps its recent entry.
        if (!QFileInfo::exists(path))
            m_recent.remove(path);
        throw;
    }
}

bool LessonDocument::statesAngles(const Lesson &lesson)
{
    return lesson.value(LessonKey::Alfa) && lesson.value(LessonKey::Beta);
}

void LessonDocument::show(Lesson lesson, const QString &path)
{
    // Not the previous lesson's values: the program's as it starts.
    for (int k = 0; k < kLessonKeyCount; ++k) {
        if (!lesson.values[k])
            lesson.values[k] = m_startup.values[k];
    }
    for (LessonForm *form : m_forms)
        form->apply(lesson);
    m_texts = {lesson.titles, lesson.notes};
    // captured() drops the same keys, so an empty field filled in above does not by itself count
    // as a change.
    dropEmptyFields(lesson);
    m_lesson = std::move(lesson);
    m_path = path;
    m_recent.add(path);
}

Lesson LessonDocument::captured() const
{
    Lesson lesson = m_lesson;  // the keys this version does not know, in its source
    lesson.titles = m_texts.titles;
    lesson.notes = m_texts.notes;
    for (const LessonForm *form : m_forms)
        form->capture(lesson);
    dropEmptyFields(lesson);
    return lesson;
}

void LessonDocument::dropEmptyFields(Lesson &lesson) const
{
    // An empty field that starts empty says nothing: its key goes.
    for (int k = 0; k < kLessonKeyCount; ++k) {
        // With a start-up value of "5" an emptied field stays as an empty value; were its key
        // dropped, the next show() would fill in 5 again. A missing start-up value counts as
        // empty.
        const auto &v = lesson.values[k];
        if (v && v->isEmpty() && m_startup.values[k].value_or(QString()).isEmpty())
            lesson.values[k].reset();
    }
}

bool LessonDocument::modified() const
{
    return !m_path.isEmpty() && !captured().sameContent(m_lesson);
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
    // Written first: if this throws, the baseline, path and recent list stay as they were.
    LessonWriter::save(lesson, path);
    // The next capture starts from this text instead of the one read earlier.
    lesson.source = LessonWriter::text(lesson);
    lesson.notUnderstood.clear();
    m_lesson = std::move(lesson);
    m_path = path;
    m_recent.add(path);
}

QString LessonDocument::name() const
{
    // A temporary lesson lends its choice of language, so a title given only in the other language
    // is still found.
    Lesson texts;
    texts.titles = m_texts.titles;
    const QString title = texts.title(programLanguage());
    if (!title.isEmpty())
        return title;
    return m_path.isEmpty() ? QString() : QFileInfo(m_path).fileName();
}

QString LessonDocument::note() const
{
    Lesson texts;
    texts.notes = m_texts.notes;
    return texts.note(programLanguage());
}

QString LessonDocument::caption(const QString &programCaption) const
{
    const QString lesson = name();
    if (lesson.isEmpty())
        return programCaption;
    // Unsaved changes marked as desktop programs mark them.
    return programCaption + QStringLiteral(" — ") + lesson
           + (modified() ? QStringLiteral("*") : QString());
}

} // namespace vortella
