#pragma once

#include "lesson/core/lesson.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace vortella {

// Reads a lesson file. Nothing of a file is taken unless all of it can be: a file that is not
// a lesson, comes from a newer format, holds a value its field would refuse by itself (a
// drawing, sound or frame-count value out of range, any number that is not one), or cannot
// be read whole throws LessonError naming the file, the line and the fault. Values whose
// checks depend on each other (the main window's) are left to the build, as typed ones are.
class LessonReader
{
    Q_DECLARE_TR_FUNCTIONS(LessonReader)

public:
    static Lesson read(const QString &path);
    // The text of a file; the name is only for the messages.
    static Lesson parse(const QByteArray &text, const QString &name);

    // The heading of every refusal: "The lesson <file> was not opened".
    static QString notOpened(const QString &name);
    // A value the file gave, refused where it is used (the main window's values, whose checks
    // depend on each other): the file, the line, the key and the field's own message.
    static QString refusedValue(const QString &name, int line, const QString &key,
                                const QString &value, const QString &message);
    // One of Lesson::notUnderstood as a notice of its own, naming the file.
    static QString notUnderstood(const QString &name, const QString &line);
};

} // namespace vortella
