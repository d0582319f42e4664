#include "shell/appowner.h"

#include "platform/widgets/applicationsetup.h"
#include "shell/tform1.h"

namespace vortella {

AppOwner::AppOwner(Dialogs &dialogs, MessagePump &pump) : m_dialogs(dialogs), m_pump(pump)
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
}

} // namespace vortella
