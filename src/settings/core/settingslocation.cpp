#include "settings/core/settingslocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vortella {

bool SettingsLocation::folderWritable(const QString &folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

QString SettingsLocation::userFolder()
{
    // As the XDG base directories have it, a relative value is ignored.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::home().filePath(QStringLiteral(".config"));
    return QDir(base).filePath(QString::fromUtf16(kUserFolderName));
}

QString SettingsLocation::resolve(const QString &programDir, const QString &userFolder,
                                  const WritableCheck &writable)
{
    const QString fileName = QString::fromUtf16(kFileName);
    const QString beside = QDir(programDir).filePath(fileName);
    if (writable(programDir))
        return beside;

    const QString own = QDir(userFolder).filePath(fileName);
    if (!QFileInfo::exists(own) && QDir().mkpath(userFolder) && QFileInfo(beside).isFile()) {
        // The copy keeps the installed file's read-only rights; the user's file must take saves.
        if (QFile::copy(beside, own))
            QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                           | QFile::ReadOther);
    }
    return own;
}

QString SettingsLocation::defaultPath()
{
    return resolve(QCoreApplication::applicationDirPath(), userFolder());
}

} // namespace vortella
