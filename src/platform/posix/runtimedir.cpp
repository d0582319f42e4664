#include "platform/runtimedir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace vortella {

namespace {

constexpr char kVariable[] = "XDG_RUNTIME_DIR";
constexpr QFile::Permissions kPrivate = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// A real folder (no link) of the calling user's that only this user may enter.
bool isPrivate(const QString &path)
{
    const QFileInfo info(path);
    // The "user" bits repeat the owner's for the caller.
    const QFile::Permissions others =
        info.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    return info.isDir() && !info.isSymLink() && info.ownerId() == ::getuid() && others == kPrivate;
}

} // namespace

QString RuntimeDir::ownPath()
{
    return QDir::tempPath() + QStringLiteral("/vortella-runtime-%1").arg(::getuid());
}

RuntimeDir::RuntimeDir()
{
    if (!qEnvironmentVariableIsEmpty(kVariable))
        return;
    const QString own = ownPath();
    // Made with its mode at once; a folder someone else placed there is not taken.
    QDir().mkdir(own, kPrivate);
    if (isPrivate(own)) {
        m_path = own;
    } else {
        auto fresh = std::make_unique<QTemporaryDir>(own + QStringLiteral("-XXXXXX"));
        if (!fresh->isValid() || !isPrivate(fresh->path()))
            return;
        m_path = fresh->path();
        m_fresh = std::move(fresh);
    }
    qputenv(kVariable, QFile::encodeName(m_path));
}

} // namespace vortella
