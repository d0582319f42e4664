#pragma once

#include "lesson/core/lessonexamples.h"

#include <QStringList>

#include <vector>

namespace vortella {

// What the main window's menu «Файл» asks of the lesson files; the assembler answers, so the
// window knows neither the document nor the other windows.
class LessonMenu
{
public:
    virtual ~LessonMenu() = default;

    // «Открыть…»: asks for a file, then opens it.
    virtual void openLesson() = 0;
    // A recent file or an example.
    virtual void openLessonFile(const QString &path) = 0;
    // «Сохранить»: to the lesson's file, else (no file yet, or an example's) as «Сохранить
    // как…».
    virtual void saveLesson() = 0;
    virtual void saveLessonAs() = 0;
    // «Свойства урока…»: the title and note in both languages.
    virtual void editLessonProperties() = 0;
    // Before the window closes: a changed lesson asks to be saved; false when the user keeps
    // it open (or its save failed).
    virtual bool closeLesson() = 0;

    // The lesson's title and note in the program's language (else the other one's); empty
    // without a lesson. A worksheet is headed by them.
    virtual QString lessonTitle() const = 0;
    virtual QString lessonNote() const = 0;

    // The last lessons, newest first.
    virtual QStringList recentLessons() const = 0;
    virtual std::vector<LessonExample> lessonExamples() const = 0;
};

} // namespace vortella
