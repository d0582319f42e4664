#include "shell/appowner.h"

#include "animation/tform5.h"
#include "shell/tform1.h"

namespace vortella {

AppOwner::AppOwner(Dialogs &dialogs, MessagePump &pump) : m_dialogs(dialogs), m_pump(pump) {}

AppOwner::~AppOwner()
{
    m_drawContext.viewControls = nullptr;
}

void AppOwner::createWindows()
{
    m_form1 = std::make_unique<TForm1>(*this);
    m_drawContext.viewControls = m_form1.get();
    m_form5 = std::make_unique<TForm5>(*this, *m_form1);
}

} // namespace vortella
