// The main window's menu: the settings, the animation, the help file and the About window.

#include "shell/mainwindow.h"

#include "base/sharedmessages.h"
#include "base/handlerguard.h"
#include "session/session.h"
#include "session/windowrequests.h"
#include "views/core/helpfile.h"

#include <QCoreApplication>

namespace vortella {

void MainWindow::showSettingsWindow()
{
    m_windows.showSettings();
}

void MainWindow::showAnimationWindow()
{
    if (!m_session.model().dataReady) {
        m_session.dialogs().message(noDataMessage());
        return;
    }
    m_windows.openAnimation();
}

void MainWindow::showHelp()
{
    runGuarded(m_session.dialogs(), [this] {
        // The help of the program's language is looked up beside the program, never in the
        // current directory.
        const Language language = programLanguage();
        const QString problem = openHelp(
            m_session.desktop(), QCoreApplication::applicationDirPath(), helpFileName(language),
            QString::fromUtf16(kHelpContentsPage), helpPagesFolder(language));
        if (!problem.isEmpty())
            m_session.dialogs().message(problem);
    });
}

void MainWindow::showAboutWindow()
{
    m_windows.showAbout();
}

} // namespace vortella
