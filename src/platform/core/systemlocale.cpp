#include "platform/core/systemlocale.h"

#include <QLocale>

namespace vortella {

void setThreadLocaleRussian()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

QString KeyboardLayouts::load(const QString &identifier)
{
    return identifier;
}

} // namespace vortella
