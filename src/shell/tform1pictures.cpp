#include "shell/tform1.h"

#include "model/modelstate.h"
#include "model/sampling.h"
#include "platform/core/dialogs.h"
#include "platform/core/handlerguard.h"
#include "platform/core/messagepump.h"
#include "platform/widgets/imagecontrol.h"
#include "shell/appowner.h"
#include "views/core/enlargerules.h"
#include "views/tform2.h"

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
    runGuarded(m_owner.dialogs(), [this, orthogonal] {
        ModelState &m = m_owner.model();
        if (!m.DataReady) {
            m_owner.dialogs().message(enlarge::kNoDataMessage);
            return;
        }
        m.StopRequested = false;
        if (orthogonal)
            m.FitScaleValid = false;  // the enlarged picture fits itself to its own size
        TForm2 *view = m_owner.form2();
        view->show();
        view->raise();
        view->activateWindow();
        view->setWindowTitle(orthogonal ? enlarge::kOrthogonalCaption : enlarge::kDimetricCaption);
        SampleCurves(m);
        m.EnlargeDimetric = !orthogonal;
        m.EnlargeOrthogonal = orthogonal;
        // No picture until the timer draws one at the window's size.
        view->image1()->attach(nullptr);
        m_owner.pump().pump();
        view->FormResize();
    });
}

} // namespace vortella
