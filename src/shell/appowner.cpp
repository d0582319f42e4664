#include "shell/appowner.h"

#include "animation/tform5.h"
#include "platform/widgets/applicationsetup.h"
#include "settings/core/settingslocation.h"
#include "platform/widgets/imagecontrol.h"
#include "settings/tform4.h"
#include "shell/picturegrip.h"
#include "shell/tform1.h"
#include "views/tform2.h"
#include "views/tform3.h"

namespace vortella {

AppOwner::AppOwner(Dialogs &dialogs, MessagePump &pump)
    : m_dialogs(dialogs), m_pump(pump), m_settingsPath(SettingsLocation::defaultPath())
{
    // Before any window: their font and the Russian standard buttons.
    setUpApplication();
}

AppOwner::~AppOwner()
{
    m_drawContext.viewControls = nullptr;
}

void AppOwner::createWindows()
{
    m_form1 = std::make_unique<TForm1>(*this);
    m_drawContext.viewControls = m_form1.get();
    m_form2 = std::make_unique<TForm2>(*this);
    // The enlarged orthogonal picture turns the main window's view controls.
    m_enlargedGrip = new PictureGrip(*m_form2->image1(), m_form1->viewTurning(), *m_form2,
                                     m_dialogs);
    // About, hidden until its menu item shows it.
    m_form3 = std::make_unique<TForm3>();
    // The settings window gives DrawingMode its values and loads the colours.
    m_form4 = std::make_unique<TForm4>(*this);
    // The animation last: the sweep clears DepthOrdered through the settings window's check
    // box, so the click's arrangement follows as it does for the user.
    m_form5 = std::make_unique<TForm5>(*this, *m_form1);
    TForm4 *settings = m_form4.get();
    m_form5->setDepthOrderedSwitch([settings](bool on) { settings->setDepthOrdered(on); });
}

} // namespace vortella
