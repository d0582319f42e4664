#include "settings/core/colorsettings.h"

#include "platform/core/dialogs.h"

#include <QDir>

#include <array>

namespace vortella {

namespace {

// The label prefixes by slot, in the order Choice, Load, Defaults. They differ on purpose in
// the blanks before the parenthesis and in a Latin "a" against a Cyrillic "а" before a digit.
const std::array<std::array<QString, 3>, ColorTable::SlotCount> &prefixes()
{
    static const std::array<std::array<QString, 3>, ColorTable::SlotCount> table = {{
        {QStringLiteral("Цвет графика а1(t)   ("), QStringLiteral("Цвет графика a1(t)  ("), QStringLiteral("Цвет графика а1(t)  (")},
        {QStringLiteral("Цвет графика а2(t)   ("), QStringLiteral("Цвет графика a2(t)  ("), QStringLiteral("Цвет графика а2(t)  (")},
        {QStringLiteral("Цвет графика a1(t) + а2(t)   ("), QStringLiteral("Цвет графика a1(t) + a2(t)  ("), QStringLiteral("Цвет графика а1(t) + a2(t)  (")},
        {QStringLiteral("Оси \"ближней\" системы координат   ("), QStringLiteral("Оси \"ближней\" системы координат   ("), QStringLiteral("Оси \"ближней\" системы координат  (")},
        {QStringLiteral("Оси \"дальней\" системы координат   ("), QStringLiteral("Оси \"дальней\" системы координат   ("), QStringLiteral("Оси \"дальней\" системы координат  (")},
        {QStringLiteral("Ось времени   ("), QStringLiteral("Ось времени   ("), QStringLiteral("Ось времени  (")},
        {QStringLiteral("Цвет рабочей области   ("), QStringLiteral("Цвет рабочей области   ("), QStringLiteral("Цвет рабочей области  (")},
        {QStringLiteral("Сетка \"экрана осциллографа\"  ("), QStringLiteral("Сетка \"экрана осциллографа\"  ("), QStringLiteral("Сетка \"экрана осциллографа\"  (")},
    }};
    return table;
}

} // namespace

QString ColorSettings::caption(ColorTable::Slot slot, Prefix prefix, const ColorSlot &color)
{
    return prefixes()[static_cast<size_t>(slot)][static_cast<size_t>(prefix)]
           + QStringLiteral("%1, %2, %3)").arg(color.R).arg(color.G).arg(color.B);
}

QString ColorSettings::saveFailedMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Внимание! Не удалось сохранить настройки цвета в файл\r%1:\r%2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

void ColorSettings::LoadColors()
{
    m_table = m_file.load();
}

bool ColorSettings::SaveColors()
{
    QString reason;
    if (!m_file.save(m_table, &reason)) {
        if (reason.isEmpty())
            reason = QStringLiteral("файл не удалось записать");
        m_dialogs.message(saveFailedMessage(m_file.path(), reason));
        return false;
    }
    ColorsSaved = true;
    return true;
}

void ColorSettings::choose(ColorTable::Slot slot, const QColor &color)
{
    const QColor rgb = color.toRgb();
    m_table.slot(slot) = ColorSlot{rgb.red(), rgb.green(), rgb.blue()};
    ColorsSaved = false;
}

void ColorSettings::resetToDefaults()
{
    m_table.resetToDefaults();
    ColorsSaved = false;
}

bool ColorSettings::askAtClose()
{
    if (ColorsSaved)
        return true;
    if (!m_dialogs.ask(QStringLiteral("Настройки цвета были изменены. Сохранить изменения?")))
        return true;
    return SaveColors();
}

} // namespace vortella
