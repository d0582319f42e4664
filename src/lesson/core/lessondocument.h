#pragma once

#include "lesson/core/lesson.h"

#include <QString>

#include <functional>
#include <vector>

namespace vortella {

class LessonForm;
class RecentLessons;

// The lesson the windows show: opening one fills every window and then builds, saving takes
// every window's values. A file that cannot be opened changes nothing and shows its message;
// one that has vanished also leaves the recent list.
class LessonDocument
{
public:
    LessonDocument(std::vector<LessonForm *> forms, RecentLessons &recent)
        : m_forms(std::move(forms)), m_recent(recent)
    {
    }

    // Builds the pictures after an opening, as the build button does (its questions and
    // refusals included).
    void setBuild(std::function<void()> build) { m_build = std::move(build); }

    // Throws LessonError (nothing changed) or what the build throws (the windows filled).
    void open(const QString &path);
    // To the file of the lesson opened or saved last; false when there is none yet (the
    // caller asks for a name). Throws LessonError, the old file kept.
    bool save();
    void saveAs(const QString &path);

    const QString &path() const { return m_path; }
    // The title in the program's language, else the file's name; empty before a lesson.
    QString name() const;
    // The window caption: the program's, then the lesson's name.
    QString caption(const QString &programCaption) const;
    QString note() const { return m_lesson.note(programLanguage()); }

private:
    Lesson captured() const;

    std::vector<LessonForm *> m_forms;
    RecentLessons &m_recent;
    std::function<void()> m_build;
    Lesson m_lesson;
    QString m_path;
};

} // namespace vortella
