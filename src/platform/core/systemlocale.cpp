/*
 * Sets Qt's default locale from the program's language and passes keyboard layout requests on to
 * the system's hooks.
 */
#include "platform/core/systemlocale.h"

#include "platform/core/systemhooks.h"

#include <QLocale>

namespace vortella {

void setThreadLocale(Language language)
{
    QLocale::setDefault(language == Language::Russian
                            ? QLocale(QLocale::Russian, QLocale::Russia)
                            : QLocale(QLocale::English, QLocale::UnitedStates));
}

QString KeyboardLayouts::load(const QString &identifier)
{
    return systemhooks::loadKeyboardLayout(identifier);
}

void KeyboardLayouts::activate(const QString &identifier)
{
    systemhooks::activateKeyboardLayout(identifier);
    // Noted whatever the hook did, so active() tells the last request.
    m_active = identifier;
}

} // namespace vortella
