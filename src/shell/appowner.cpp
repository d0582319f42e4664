#include "shell/appowner.h"

#include "shell/tform1.h"

namespace vortella {

AppOwner::AppOwner(Dialogs &dialogs, MessagePump &pump) : m_dialogs(dialogs), m_pump(pump) {}

AppOwner::~AppOwner() = default;

void AppOwner::createWindows()
{
    m_form1 = std::make_unique<TForm1>(*this);
}

} // namespace vortella
