#include "platform/runtimedir.h"

namespace vortella {

// Qt on Windows keeps no runtime folder of its own: nothing to name.
QString RuntimeDir::ownPath()
{
    return QString();
}

RuntimeDir::RuntimeDir() = default;

} // namespace vortella
