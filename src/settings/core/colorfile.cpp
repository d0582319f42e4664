#include "settings/core/colorfile.h"

#include "platform/core/inifile.h"

#include <QCoreApplication>
#include <QDir>

namespace vortella {

QString ColorFile::defaultPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Vortella.ini"));
}

ColorTable ColorFile::load() const
{
    const IniFile ini(m_path);
    ColorTable table;
    for (int i = 0; i < ColorTable::SlotCount; ++i) {
        const auto s = static_cast<ColorTable::Slot>(i);
        const QString section = ColorTable::slotName(s);
        const ColorSlot def = ColorTable::defaultOf(s);
        ColorSlot &c = table.slot(s);
        c.R = ini.readInteger(section, QStringLiteral("R"), def.R);
        c.G = ini.readInteger(section, QStringLiteral("G"), def.G);
        c.B = ini.readInteger(section, QStringLiteral("B"), def.B);
    }
    return table;
}

bool ColorFile::save(const ColorTable &table, QString *reason) const
{
    IniFile ini(m_path);
    for (int i = 0; i < ColorTable::SlotCount; ++i) {
        const auto s = static_cast<ColorTable::Slot>(i);
        const QString section = ColorTable::slotName(s);
        const ColorSlot &c = table.slot(s);
        ini.writeInteger(section, QStringLiteral("R"), c.R);
        ini.writeInteger(section, QStringLiteral("G"), c.G);
        ini.writeInteger(section, QStringLiteral("B"), c.B);
    }
    const bool ok = ini.save();
    if (!ok && reason)
        *reason = QStringLiteral("файл не удалось записать");
    return ok;
}

} // namespace vortella
