// The main window's menu items for the help file and the About window.

#include "shell/tform1.h"

#include "platform/core/handlerguard.h"
#include "shell/appowner.h"
#include "views/core/helpfile.h"
#include "views/tform3.h"

#include <QCoreApplication>

namespace vortella {

void TForm1::N2Click()
{
    runGuarded(m_owner.dialogs(), [this] {
        // The help is looked up beside the program, never in the current directory.
        const QString problem =
            openHelp(m_owner.desktop(), QCoreApplication::applicationDirPath(),
                     QString::fromUtf16(kHelpFileName), QString::fromUtf16(kHelpContentsPage));
        if (!problem.isEmpty())
            m_owner.dialogs().message(problem);
    });
}

void TForm1::About2Click()
{
    TForm3 *about = m_owner.form3();
    about->setWindowTitle(QStringLiteral("About Vortella"));
    about->show();
    about->raise();
    about->activateWindow();
}

} // namespace vortella
