#include "platform/core/systemlocale.h"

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
    return identifier;
}

} // namespace vortella
