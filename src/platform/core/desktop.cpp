#include "platform/core/desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace vortella {

bool openWithDesktop(const QString &path)
{
    // Only an existing local file is handed on, never a text that could be taken for a URL.
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

} // namespace vortella
