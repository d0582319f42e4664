#pragma once

#include "lesson/core/lesson.h"

#include <QString>

#include <array>
#include <vector>

namespace vortella {

class LessonForm;
class RecentLessons;

// The lesson the windows show. A lesson is the whole experiment: opening one gives every
// window every value, those the file leaves out at the program's start-up values; saving
// takes every window's values. A file that cannot be opened changes nothing and shows its
// message; one that has vanished also leaves the recent list.
class LessonDocument
{
public:
    LessonDocument(std::vector<LessonForm *> forms, RecentLessons &recent)
        : m_forms(std::move(forms)), m_recent(recent)
    {
    }

    // The windows' values as the program starts: what a lesson leaves out.
    void takeStartupValues();

    // Throws LessonError; nothing changed.
    Lesson read(const QString &path);
    // Fills every window from a lesson read, without drawing, and makes it the document's.
    void show(Lesson lesson, const QString &path);
    // Whether the lesson read states both view angles (so its angles stay as they are).
    static bool statesAngles(const Lesson &lesson);

    // To the file of the lesson opened or saved last; false when there is none yet (the
    // caller asks for a name). Throws LessonError, the old file kept.
    bool save();
    void saveAs(const QString &path);

    // Whether the windows (or the title and note) differ from the lesson opened or saved;
    // never before a lesson is.
    bool modified() const;

    // The titles and notes by Language, as the lesson properties edit them.
    struct Texts
    {
        std::array<QString, 2> titles;
        std::array<QString, 2> notes;
        bool operator==(const Texts &) const = default;
    };
    const Texts &texts() const { return m_texts; }
    void setTexts(const Texts &texts) { m_texts = texts; }

    const QString &path() const { return m_path; }
    // The title in the program's language, else the file's name; empty before a lesson.
    QString name() const;
    // The window caption: the program's, then the lesson's name, marked "*" while it has
    // unsaved changes.
    QString caption(const QString &programCaption) const;
    QString note() const;
    // What the file opened last holds that was not understood, a line each.
    const QStringList &notUnderstood() const { return m_lesson.notUnderstood; }

private:
    Lesson captured() const;
    void dropEmptyFields(Lesson &lesson) const;

    std::vector<LessonForm *> m_forms;
    RecentLessons &m_recent;
    Lesson m_startup;
    Lesson m_lesson;  // as opened or saved
    Texts m_texts;
    QString m_path;
};

} // namespace vortella
