#include "hosts/desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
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

bool SystemDesktop::startProgram(const QString &program, const QStringList &arguments)
{
    // Looked up on PATH only, never in the current directory.
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty())
        return false;
    return QProcess::startDetached(found, arguments);
}

bool SystemDesktop::openFile(const QString &path)
{
    return openWithDesktop(path);
}

bool SystemDesktop::openInBrowser(const QString &path)
{
    // The same as the desktop's handler for an .htm file, which is the browser.
    return openWithDesktop(path);
}

} // namespace vortella
