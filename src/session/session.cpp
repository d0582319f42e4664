/*
 * Binds the caller's dialogs and message pump into the record the windows share.
 */
#include "session/session.h"

#include "settings/core/settingslocation.h"

namespace vortella {

Session::Session(Dialogs &dialogs, MessagePump &pump)
    : m_dialogs(dialogs), m_pump(pump), m_settingsPath(SettingsLocation::defaultPath())
{
}

} // namespace vortella
