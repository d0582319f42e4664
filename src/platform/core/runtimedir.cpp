#include "platform/core/runtimedir.h"

#include <QDir>
#include <QFile>

namespace vortella {

namespace {

constexpr char kVariable[] = "XDG_RUNTIME_DIR";

} // namespace

RuntimeDir::RuntimeDir()
{
    if (!qEnvironmentVariableIsEmpty(kVariable))
        return;
    auto dir = std::make_unique<QTemporaryDir>(QDir::tempPath()
                                               + QStringLiteral("/vortella-runtime-XXXXXX"));
    // QTemporaryDir creates the folder for its owner only; Qt insists on exactly that.
    if (!dir->isValid()
        || !QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner
                                                   | QFile::ExeOwner))
        return;
    qputenv(kVariable, QFile::encodeName(dir->path()));
    m_dir = std::move(dir);
}

QString RuntimeDir::createdPath() const
{
    return m_dir ? m_dir->path() : QString();
}

} // namespace vortella
