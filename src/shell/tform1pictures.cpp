/*
 * Both picture clicks go through one guarded routine that either reports that there is no data or
 * prepares the shared model and asks for the enlarged window.
 */
#include "shell/tform1.h"

#include "model/modelstate.h"
#include "platform/core/dialogs.h"
#include "platform/core/handlerguard.h"
#include "session/session.h"
#include "session/windowrequests.h"
#include "views/core/enlargerules.h"

namespace vortella {

void TForm1::Image1Click()
{
    openEnlarged(false);
}

void TForm1::Image2Click()
{
    openEnlarged(true);
}

void TForm1::openEnlarged(bool orthogonal)
{
    runGuarded(m_session.dialogs(), [this, orthogonal] {
        ModelState &m = m_session.model();
        if (!m.DataReady) {
            m_session.dialogs().message(enlarge::inLanguage(enlarge::kNoDataMessage));
            return;
        }
        // Cleared only past the data check, so a refused click leaves a pending stop request
        // untouched.
        m.StopRequested = false;
        // A click on Image1 passes false and keeps the current fit.
        if (orthogonal)
            m.FitScaleValid = false;  // the enlarged picture fits itself to its own size
        m_windows.openEnlarged(orthogonal);
    });
}

} // namespace vortella
