#pragma once

#include "animation/core/sweephost.h"
#include "lesson/core/lesson.h"
#include "settings/core/drawingchecks.h"

#include <optional>
#include <span>
#include <utility>

namespace vortella {

// Which window field each lesson key fills, one table per window: the windows capture and
// apply a lesson through it, the lesson reader checks a value with that field's check.
namespace lessonfields {

// The settings window's number fields.
std::span<const std::pair<LessonKey, DrawingChecks::Field>> drawingFields();
std::optional<DrawingChecks::Field> drawingField(LessonKey key);

// The sweep window's start and end fields, row by row, then the frame count.
std::span<const std::pair<LessonKey, SweepField>> sweepFields();
std::optional<SweepField> sweepField(LessonKey key);

} // namespace lessonfields

} // namespace vortella
