#pragma once

#include <QString>

namespace vortella {

// Opens a file with the desktop's associated program. The parameter text of the original
// "open" operation has no equivalent here and is not passed on. False when nothing opened it.
bool openWithDesktop(const QString &path);

} // namespace vortella
