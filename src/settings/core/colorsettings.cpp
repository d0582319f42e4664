/*
 * Edits the colour table it was given by reference and tracks whether those edits have reached the
 * file. Choosing a colour or taking a ready scheme changes the table at once and clears
 * colorsSaved; a successful save sets it again. The close step reads that flag to decide whether
 * to ask, and hands a Yes to the same saveColors, so a failure there shows the same message and
 * keeps the window open.
 */
#include "settings/core/colorsettings.h"

#include "hosts/dialogs.h"

#include <QCoreApplication>
#include <QDir>

#include <array>

namespace vortella {

namespace {

// The label prefixes by slot, in the order Choice, Load, Defaults. They differ on purpose in
// the blanks before the parenthesis and in a Latin "a" against a Cyrillic "а" before a digit.
// Their Russian sources; the caption shows them in the program's language.
constexpr std::array<std::array<const char *, 3>, ColorTable::SlotCount> kPrefixes = {{
    {QT_TRANSLATE_NOOP("ColorSettings", "Цвет графика а1(t)   ("),
     QT_TRANSLATE_NOOP("ColorSettings", "Цвет графика a1(t)  ("),
     QT_TRANSLATE_NOOP("ColorSettings", "Цвет графика а1(t)  (")},
    {QT_TRANSLATE_NOOP("ColorSettings", "Цвет графика а2(t)   ("),
     QT_TRANSLATE_NOOP("ColorSettings", "Цвет графика a2(t)  ("),
     QT_TRANSLATE_NOOP("ColorSettings", "Цвет графика а2(t)  (")},
    {QT_TRANSLATE_NOOP("ColorSettings", "Цвет графика a1(t) + а2(t)   ("),
     QT_TRANSLATE_NOOP("ColorSettings", "Цвет графика a1(t) + a2(t)  ("),
     QT_TRANSLATE_NOOP("ColorSettings", "Цвет графика а1(t) + a2(t)  (")},
    {QT_TRANSLATE_NOOP("ColorSettings", "Оси \"ближней\" системы координат   ("),
     QT_TRANSLATE_NOOP("ColorSettings", "Оси \"ближней\" системы координат   ("),
     QT_TRANSLATE_NOOP("ColorSettings", "Оси \"ближней\" системы координат  (")},
    {QT_TRANSLATE_NOOP("ColorSettings", "Оси \"дальней\" системы координат   ("),
     QT_TRANSLATE_NOOP("ColorSettings", "Оси \"дальней\" системы координат   ("),
     QT_TRANSLATE_NOOP("ColorSettings", "Оси \"дальней\" системы координат  (")},
    {QT_TRANSLATE_NOOP("ColorSettings", "Ось времени   ("),
     QT_TRANSLATE_NOOP("ColorSettings", "Ось времени   ("),
     QT_TRANSLATE_NOOP("ColorSettings", "Ось времени  (")},
    {QT_TRANSLATE_NOOP("ColorSettings", "Цвет рабочей области   ("),
     QT_TRANSLATE_NOOP("ColorSettings", "Цвет рабочей области   ("),
     QT_TRANSLATE_NOOP("ColorSettings", "Цвет рабочей области  (")},
    {QT_TRANSLATE_NOOP("ColorSettings", "Сетка \"экрана осциллографа\"  ("),
     QT_TRANSLATE_NOOP("ColorSettings", "Сетка \"экрана осциллографа\"  ("),
     QT_TRANSLATE_NOOP("ColorSettings", "Сетка \"экрана осциллографа\"  (")},
}};

} // namespace

// The enum values index kPrefixes directly, so its rows must follow ColorTable::Slot and its
// columns Prefix. The prefix ends with the opening parenthesis and the numbers bring the closing
// one: 12, 0 and 255 append "12, 0, 255)".
QString ColorSettings::caption(ColorTable::Slot slot, Prefix prefix, const ColorSlot &color)
{
    return QCoreApplication::translate(
               "ColorSettings", kPrefixes[static_cast<size_t>(slot)][static_cast<size_t>(prefix)])
           + QStringLiteral("%1, %2, %3)").arg(color.R).arg(color.G).arg(color.B);
}

QString ColorSettings::saveFailedMessage(const QString &path, const QString &reason)
{
    // Both values go into one arg call, which fills the markers in a single pass; with chained
    // calls a path containing "%2" would have the reason put inside it.
    return QCoreApplication::translate(
               "ColorSettings", "Внимание! Не удалось сохранить настройки цвета в файл\r%1:\r%2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString ColorSettings::savedElsewhereMessage(const QString &folder, const QString &path)
{
    return QCoreApplication::translate(
               "ColorSettings",
               "В папку программы %1 нельзя записывать.\rЦвета сохранены в файл\r%2.")
        .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(path));
}

void ColorSettings::loadColors()
{
    // Assigns through the reference, so the caller's own table changes. A file that cannot be read
    // shows no message here and gives the defaults.
    m_table = m_file.load();
}

bool ColorSettings::saveColors()
{
    QString reason;
    if (!m_file.save(m_table, &reason)) {
        // The message ends in a colon and the reason, so an empty reason gets a general text.
        if (reason.isEmpty())
            reason = QCoreApplication::translate("ColorSettings", "файл не удалось записать");
        m_dialogs.message(saveFailedMessage(m_file.path(), reason));
        return false;
    }
    colorsSaved = true;
    // Reached only after a successful write: a failed save keeps the folder name, and the notice
    // comes with the next save that succeeds. Clearing it makes the notice appear once.
    if (!m_lockedFolder.isEmpty()) {
        m_dialogs.message(savedElsewhereMessage(m_lockedFolder, m_file.path()));
        m_lockedFolder.clear();
    }
    return true;
}

void ColorSettings::choose(ColorTable::Slot slot, const QColor &color)
{
    // A QColor may be held in another model such as HSV; after the conversion the components are
    // plain 0 to 255 values. The flag is cleared without comparing, even when the same colour is
    // chosen again.
    const QColor rgb = color.toRgb();
    m_table.slot(slot) = ColorSlot{rgb.red(), rgb.green(), rgb.blue()};
    colorsSaved = false;
}

void ColorSettings::resetToDefaults()
{
    m_table.resetToDefaults();
    colorsSaved = false;
}

void ColorSettings::useDistinguishable()
{
    m_table = ColorTable::distinguishable();
    colorsSaved = false;
}

// True lets the window close. A No also returns true, but leaves the changed table in memory and
// the flag false, so a later close asks again.
bool ColorSettings::askAtClose()
{
    if (colorsSaved)
        return true;
    if (!m_dialogs.ask(QCoreApplication::translate(
            "ColorSettings", "Настройки цвета были изменены. Сохранить изменения?")))
        return true;
    return saveColors();
}

} // namespace vortella
