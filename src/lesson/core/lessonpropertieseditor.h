#pragma once

#include "lesson/core/lessondocument.h"

#include <optional>

namespace vortella {

// «Свойства урока…»: the lesson's title and note in both languages, edited in a dialog;
// none when it is cancelled. An interface, so tests script the answer.
class LessonPropertiesEditor
{
public:
    virtual ~LessonPropertiesEditor() = default;
    virtual std::optional<LessonDocument::Texts> edit(const LessonDocument::Texts &texts) = 0;
};

} // namespace vortella
