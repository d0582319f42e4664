#include "base/systemlocale.h"

#include "platform/systemhooks.h"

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

// The layout is made active only when the interface is Russian, so an English interface keeps
// the user's own layout.
void KeyboardLayouts::activate(const QString &identifier)
{
    if (programLanguage() == Language::Russian)
        systemhooks::activateKeyboardLayout(identifier);
    m_active = identifier;
}

} // namespace vortella
