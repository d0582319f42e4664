#include "views/core/helpfile.h"

#include "platform/core/desktop.h"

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
    const QString chm = QDir::cleanPath(dir.absoluteFilePath(fileName));
    const QString html = QDir::cleanPath(dir.absoluteFilePath(pagesFolder + u'/' + page));
    const bool haveChm = QFileInfo(chm).isFile();

    if (haveChm) {
        // xchm opens a page when given "file:PATH#xchm:/PAGE"; a '#' in the path itself would
        // be taken for that mark, so such a file is opened at its start page. xchm shows an
        // ".htm" page as plain source on Debian (its MIME lookup does not give text/html),
        // so it is sent to the page's ".html" twin, which the help file holds as well.
        const QString xchmPage = page.endsWith(QStringLiteral(".htm")) ? page + u'l' : page;
        const QString target = chm.contains(u'#')
                                   ? chm
                                   : QStringLiteral("file:%1#xchm:/%2").arg(chm, xchmPage);
        if (desktop.startProgram(QStringLiteral("xchm"), {target}))
            return {};
        if (desktop.openFile(chm))
            return {};
    }
    if (QFileInfo(html).isFile() && desktop.openInBrowser(html))
        return {};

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
