#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace vortella {

// Qt keeps per-user runtime files under XDG_RUNTIME_DIR, which a login session provides. Started
// without one (as root from a shell, in a container), Qt warns on standard error at every start.
// Created before the application object, this names a private folder for it then: the user's
// own folder under the temporary folder (created with mode 0700, and taken again only while it
// is still a real folder of this user's, mode 0700), else a fresh one with a random name,
// removed at exit. A set XDG_RUNTIME_DIR is left alone. On Windows, where Qt keeps no such
// folder, it does nothing.
class RuntimeDir
{
public:
    RuntimeDir();
    RuntimeDir(const RuntimeDir &) = delete;
    RuntimeDir &operator=(const RuntimeDir &) = delete;

    // The folder this object named, or empty when the environment named one already or none
    // could be made.
    const QString &path() const { return m_path; }

    // The folder a user gets when XDG_RUNTIME_DIR is unset, before any fallback.
    static QString ownPath();

private:
    QString m_path;
    std::unique_ptr<QTemporaryDir> m_fresh;
};

} // namespace vortella
