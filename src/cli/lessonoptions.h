#pragma once

#include "base/language.h"

#include <QChar>
#include <QStringList>

#include <optional>

namespace vortella {

struct Lesson;
struct RenderOptions;

// --lesson FILE: the lesson's values become the options they stand for, at the place of
// --lesson among the arguments, so an option after it overrides the file and the file what
// came before. The sweep window's fields stay out (the command sweeps only with --sweep);
// the sound's choices count with --audio.
// Each input taken keeps the file and line it came from.
void applyLesson(const Lesson &lesson, RenderOptions &o, QChar separator,
                 const QString &path = QString());

// The language --lang names (the last one given), looked up before the options are read, so
// that a lesson is read with its messages and decimal separator whatever the order.
std::optional<Language> languageOption(const QStringList &arguments);

} // namespace vortella
