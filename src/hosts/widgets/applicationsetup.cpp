#include "hosts/widgets/applicationsetup.h"

#include "base/language.h"

#include <QFile>
#include <QFontDatabase>
#include <QString>

namespace vortella {

namespace {

constexpr const char *kWineFonts[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                      "/usr/share/wine/fonts/tahomabd.ttf"};

bool hasTahoma()
{
    return QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive);
}

} // namespace

bool loadTahoma()
{
    if (hasTahoma())
        return true;
    for (const char *path : kWineFonts) {
        const QString file = QString::fromLatin1(path);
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
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("DejaVu Sans")});
    return font;
}

} // namespace vortella
