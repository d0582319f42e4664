/*
 * Decides which settings file a program saves to and which one it reads until that file exists.
 * resolve takes the folders and the write test as arguments and only builds paths, while
 * defaultFiles feeds it the running program's own folders. What differs between platforms is asked
 * of systemhooks.
 */
#include "settings/core/settingslocation.h"

#include "platform/systemhooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace vortella {

bool SettingsLocation::folderWritable(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    // The X's are replaced to give an unused name, and the probe file is removed when the object
    // goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".vortella-write-XXXXXX")));
    return probe.open();
}

QString SettingsLocation::userFolder()
{
    return QDir(systemhooks::userSettingsBase()).filePath(QString::fromUtf16(kUserFolderName));
}

bool SettingsLocation::installed(const QString &programDir)
{
    return systemhooks::installedProgram(programDir);
}

QString SettingsLocation::systemFile(const QString &programDir)
{
    return systemhooks::systemSettingsFile(programDir);
}

SettingsLocation::Files SettingsLocation::resolve(const QString &programDir,
                                                  const QString &userFolder,
                                                  const WritableCheck &writable)
{
    const QString fileName = QString::fromUtf16(kFileName);
    const QString own = QDir(userFolder).filePath(fileName);
    // Tested before writability, so an installed program gets the user's file even when its folder
    // could be written, and no probe file is made there.
    if (installed(programDir))
        return {own, systemFile(programDir)};
    const QString beside = QDir(programDir).filePath(fileName);
    if (writable(programDir))
        return {beside, QString()};
    // The file beside the program becomes the seed, and the third member is filled only on this
    // path, which is what makes the first save tell the user.
    return {own, beside, programDir};
}

SettingsLocation::Files SettingsLocation::defaultFiles()
{
    return resolve(QCoreApplication::applicationDirPath(), userFolder());
}

} // namespace vortella
