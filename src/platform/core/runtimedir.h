#pragma once

#include <QTemporaryDir>

#include <memory>

namespace vortella {

// Qt keeps per-user runtime files under XDG_RUNTIME_DIR, which a login session provides. Started
// without one (as root from a shell, in a container), Qt warns on standard error and falls back
// to a predictable folder under /tmp. Created before the application object, this gives the
// process a private folder of its own (mode 0700, a random name) in that case and removes it
// at exit; a set XDG_RUNTIME_DIR is left alone.
class RuntimeDir
{
public:
    RuntimeDir();
    RuntimeDir(const RuntimeDir &) = delete;
    RuntimeDir &operator=(const RuntimeDir &) = delete;

    // The folder this object made, or empty when the environment named one already or none
    // could be made.
    QString createdPath() const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

} // namespace vortella
