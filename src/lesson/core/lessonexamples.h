#pragma once

#include "base/language.h"

#include <QString>

#include <vector>

namespace vortella {

// A lesson that comes with the program, by its title in a language.
struct LessonExample
{
    QString title;
    QString path;
};

// The example lessons: the folder "examples" beside the program, where the build and the
// installation both place them.
inline constexpr char16_t kExamplesFolder[] = u"examples";

// The lessons of a folder in the order of their file names, each by its title in the language
// (its file name when it has none); a file that is no lesson is left out.
std::vector<LessonExample> findLessonExamples(const QString &folder, Language language);

} // namespace vortella
