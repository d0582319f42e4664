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

bool SettingsLocation::installed(const QString &programDir)
{
    const QFileInfo dir(QDir::cleanPath(QDir(programDir).absolutePath()));
    return dir.fileName() == QLatin1String("vortella")
           && QFileInfo(dir.path()).fileName() == QLatin1String("lib");
}

QString SettingsLocation::systemFile(const QString &programDir)
{
    // <prefix>/lib/vortella -> <prefix>; the prefix /usr keeps its configuration in /etc.
    const QString prefix = QDir::cleanPath(QDir(programDir).absoluteFilePath(QStringLiteral("../..")));
    const QString etc = QFileInfo(prefix).fileName() == QLatin1String("usr")
                            ? QDir::cleanPath(prefix + QStringLiteral("/../etc"))
                            : prefix + QStringLiteral("/etc");
    return etc + QStringLiteral("/vortella/") + QString::fromUtf16(kFileName);
}

SettingsLocation::Files SettingsLocation::resolve(const QString &programDir,
                                                  const QString &userFolder,
                                                  const WritableCheck &writable)
{
    const QString fileName = QString::fromUtf16(kFileName);
    const QString own = QDir(userFolder).filePath(fileName);
    if (installed(programDir))
        return {own, systemFile(programDir)};
    const QString beside = QDir(programDir).filePath(fileName);
    if (writable(programDir))
        return {beside, QString()};
    return {own, beside};
}

SettingsLocation::Files SettingsLocation::defaultFiles()
{
    return resolve(QCoreApplication::applicationDirPath(), userFolder());
}

} // namespace vortella
