#pragma once

#include "lesson/core/lesson.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace vortella {

// Writes a lesson file: over the text the lesson was read from, so that comments and keys
// this version does not know stay as they were, or as a new text.
class LessonWriter
{
    Q_DECLARE_TR_FUNCTIONS(LessonWriter)

public:
    static QByteArray text(const Lesson &lesson);
    // Whole or not at all: on a failure the old file stays and LessonError says why. A
    // lesson this program could not open again (a field that holds no number) is refused
    // before anything is written, with the message opening it would give.
    static void save(const Lesson &lesson, const QString &path);
};

} // namespace vortella
