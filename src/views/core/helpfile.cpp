/*
 * Finds the help beside the program and tries ever plainer ways to show it, stopping at the first
 * that reports success. The two name functions choose the file and pages folder for a language,
 * and openHelp() takes such names as arguments.
 */
#include "views/core/helpfile.h"

#include "hosts/desktop.h"
#include "platform/systemhooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vortella {

QString helpFileName(Language language)
{
    return QString::fromUtf16(language == Language::Russian ? kHelpFileName : kEnglishHelpFileName);
}

QString helpPagesFolder(Language language)
{
    return QString::fromUtf16(language == Language::Russian ? kHelpPagesFolder
                                                            : kEnglishHelpPagesFolder);
}

QString openHelp(Desktop &desktop, const QString &programDir, const QString &fileName,
                 const QString &page, const QString &pagesFolder)
{
    const QDir dir(QDir(programDir).absolutePath());
    // An absolute path is built from the program's folder, so the viewer gets the same file
    // whatever its own working directory.
    const QString chm = QDir::cleanPath(dir.absoluteFilePath(fileName));
    const QString html = QDir::cleanPath(dir.absoluteFilePath(pagesFolder + u'/' + page));
    const bool haveChm = QFileInfo(chm).isFile();

    if (haveChm) {
        // The system's viewer at the page: xchm on Linux, hh.exe on Windows.
        const systemhooks::ProgramCall viewer = systemhooks::helpViewerCall(chm, page);
        if (desktop.startProgram(viewer.program, viewer.arguments))
            return {};
        if (desktop.openFile(chm))
            return {};
    }
    // Reached when the help file is absent or both openers refused it; the page must exist before
    // the browser is tried.
    if (QFileInfo(html).isFile() && desktop.openInBrowser(html))
        return {};

    // A missing help file is reported as such even if the HTML page existed and the browser
    // refused it.
    if (!haveChm)
        return QCoreApplication::translate("Help", "Внимание! Файл справки не найден:\r%1")
            .arg(chm);
    return QCoreApplication::translate("Help",
                                       "Внимание! Не удалось открыть файл справки\r%1\r"
                                       "Установите программу просмотра справки в формате CHM, "
                                       "например xchm.")
        .arg(chm);
}

} // namespace vortella
