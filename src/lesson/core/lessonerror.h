#pragma once

#include "base/inputerror.h"

namespace vortella {

// A lesson file that cannot be opened or saved; the message names the file, the line where
// there is one, and the fault. An InputError, so a handler's guard shows it as it shows a
// refused field.
class LessonError : public InputError
{
public:
    using InputError::InputError;
};

} // namespace vortella
