/*
 * Asks Qt for the user's folders, falling back to the home folder in one shared helper.
 */
#include "base/userfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vortella {

namespace {

QString existingOrHome(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    // Qt can name a folder that does not exist on disk, hence the directory test.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

} // namespace

QString picturesFolder()
{
    return existingOrHome(QStandardPaths::PicturesLocation);
}

QString documentsFolder()
{
    return existingOrHome(QStandardPaths::DocumentsLocation);
}

} // namespace vortella
