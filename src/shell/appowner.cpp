#include "shell/appowner.h"

#include "settings/core/colorfile.h"
#include "settings/tform4.h"
#include "shell/tform1.h"

namespace vortella {

AppOwner::AppOwner(Dialogs &dialogs, MessagePump &pump)
    : m_dialogs(dialogs), m_pump(pump), m_settingsPath(ColorFile::defaultPath())
{
}

AppOwner::~AppOwner()
{
    m_drawContext.viewControls = nullptr;
}

void AppOwner::createWindows()
{
    m_form1 = std::make_unique<TForm1>(*this);
    m_drawContext.viewControls = m_form1.get();
    // The settings window gives DrawingMode its values and loads the colours.
    m_form4 = std::make_unique<TForm4>(*this);
}

} // namespace vortella
