#pragma once

#include <QString>

namespace vortella {

// Where a file dialog opens before the user has saved anything: the user's own Pictures or
// Documents folder as the system names it (Windows' known folders, the XDG user folders on
// Linux), or the home folder where the system has none. Never the program's folder, which a
// standard user cannot write to once the program is installed.
QString picturesFolder();
QString documentsFolder();

} // namespace vortella
