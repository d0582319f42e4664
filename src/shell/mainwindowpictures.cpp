/*
 * Opens the enlarged window for whichever of the two pictures was clicked. Both click handlers
 * meet in one guarded routine, which refuses with a message until data is ready and clears an
 * earlier stop request before asking for the window.
 */
#include "shell/mainwindow.h"

#include "model/modelstate.h"
#include "base/sharedmessages.h"
#include "hosts/dialogs.h"
#include "base/handlerguard.h"
#include "session/session.h"
#include "session/windowrequests.h"

namespace vortella {

void MainWindow::dimetricPictureClicked()
{
    openEnlarged(false);
}

void MainWindow::orthogonalPictureClicked()
{
    openEnlarged(true);
}

void MainWindow::openEnlarged(bool orthogonal)
{
    runGuarded(m_session.dialogs(), [this, orthogonal] {
        ModelState &m = m_session.model();
        if (!m.dataReady) {
            m_session.dialogs().message(noDataMessage());
            return;
        }
        m.stopRequested = false;
        if (orthogonal)
            m.fitScaleValid = false;  // the enlarged picture fits itself to its own size
        m_windows.openEnlarged(orthogonal);
    });
}

} // namespace vortella
