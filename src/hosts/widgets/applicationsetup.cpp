/*
 * Prepares the translations and the windows' font. loadTahoma adds font files only when the family
 * is missing, then asks the font list again, so its result tells whether the family is there, not
 * whether a file loaded.
 */
#include "hosts/widgets/applicationsetup.h"

#include "base/language.h"
#include "platform/systemhooks.h"

#include <QFile>
#include <QFontDatabase>
#include <QString>

namespace vortella {

namespace {

bool hasTahoma()
{
    return QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive);
}

} // namespace

bool loadTahoma()
{
    if (hasTahoma())
        return true;
    for (const QString &file : systemhooks::windowFontFiles()) {
        if (QFile::exists(file))
            QFontDatabase::addApplicationFont(file);
    }
    return hasTahoma();
}

void setUpApplication()
{
    installTranslations(programLanguage());
    loadTahoma();
}

QFont windowFont()
{
    QFont font;
    // Qt tries the families in this order.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("DejaVu Sans")});
    return font;
}

} // namespace vortella
