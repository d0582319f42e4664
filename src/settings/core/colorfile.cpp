/*
 * Moves the colour table between INI text and memory, leaving the search for sections and keys to
 * IniFile. Loading, saving and the two text functions all pass through readTable and writeTable,
 * which walk one shared key list, so a value's position alone tells its slot and component. A load
 * tries the own file and turns to the seed only when the own file is missing; a save picks its
 * starting text by the same rule. The save then decides from the read status whether it may write,
 * and replaces the file in its last step.
 */
#include "settings/core/colorfile.h"

#include "files/inifile.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>

namespace vortella {

namespace {

// The 24 keys in slot order, R, G, B.
const std::vector<IniFile::Key> &allKeys()
{
    // Built on the first call and kept. A key's index is 3 * slot + component, so the G of slot 2
    // stands at 7; readTable computes the same index.
    static const std::vector<IniFile::Key> keys = [] {
        std::vector<IniFile::Key> k;
        for (int i = 0; i < ColorTable::SlotCount; ++i) {
            const QString section = ColorTable::slotName(static_cast<ColorTable::Slot>(i));
            for (const char *component : {"R", "G", "B"})
                k.push_back({section, QString::fromLatin1(component)});
        }
        return k;
    }();
    return keys;
}

// The order must match the "R", "G", "B" of allKeys, or a colour's components would change places
// between file and table.
std::int32_t ColorSlot::*const kComponents[3] = {&ColorSlot::R, &ColorSlot::G, &ColorSlot::B};

ColorTable readTable(const IniFile &ini)
{
    const std::vector<std::optional<std::int32_t>> values = ini.readIntegers(allKeys());
    ColorTable table;
    for (int i = 0; i < ColorTable::SlotCount; ++i) {
        const auto s = static_cast<ColorTable::Slot>(i);
        const ColorSlot def = ColorTable::defaultOf(s);
        // Each component falls back alone: a section holding just R gives that R with the slot's
        // default G and B.
        for (int k = 0; k < 3; ++k)
            table.slot(s).*kComponents[k] = values[3 * i + k].value_or(def.*kComponents[k]);
    }
    return table;
}

void writeTable(IniFile &ini, const ColorTable &table)
{
    std::vector<std::int32_t> values;
    for (int i = 0; i < ColorTable::SlotCount; ++i) {
        for (int k = 0; k < 3; ++k)
            values.push_back(table.slot(static_cast<ColorTable::Slot>(i)).*kComponents[k]);
    }
    ini.writeIntegers(allKeys(), values);
}

} // namespace

ColorTable ColorFile::load() const
{
    return load(nullptr);
}

ColorTable ColorFile::load(LoadStatus *status) const
{
    IniFile::ReadStatus read;
    IniFile ini = IniFile::read(m_path, kMaxFileBytes, &read);
    // The second read replaces the status too, so with a seed named, Missing means that neither
    // file exists. An own file that is too large or unreadable does not lead to the seed.
    if (read == IniFile::ReadStatus::Missing && !m_seed.isEmpty())
        ini = IniFile::read(m_seed, kMaxFileBytes, &read);
    if (status) {
        switch (read) {
        case IniFile::ReadStatus::Read: *status = LoadStatus::Read; break;
        case IniFile::ReadStatus::Missing: *status = LoadStatus::Missing; break;
        case IniFile::ReadStatus::TooLarge: *status = LoadStatus::TooLarge; break;
        case IniFile::ReadStatus::NotAFile:
        case IniFile::ReadStatus::Unreadable: *status = LoadStatus::Unreadable; break;
        }
    }
    return readTable(ini);   // empty unless read: all defaults
}

bool ColorFile::save(const ColorTable &table, QString *reason) const
{
    QString dummy;
    QString &why = reason ? *reason : dummy;
    // The rest of an existing file must survive, so a file that cannot be read is not
    // overwritten.
    IniFile::ReadStatus read;
    IniFile ini = IniFile::read(m_path, kMaxFileBytes, &read);
    if (read == IniFile::ReadStatus::Missing && !m_seed.isEmpty()) {
        // The first save of the user's own file: the seed's other lines come along, and a
        // seed that cannot be read gives a new file.
        IniFile::ReadStatus seedRead;
        // The seed has a status of its own, so a seed that fails to read leaves read at Missing
        // and the switch below lets the save go on.
        IniFile seeded = IniFile::read(m_seed, kMaxFileBytes, &seedRead);
        if (seedRead == IniFile::ReadStatus::Read)
            ini = std::move(seeded);
        // mkpath also succeeds when the folder is already there.
        const QString folder = QFileInfo(m_path).absolutePath();
        if (!QDir().mkpath(folder)) {
            why = QCoreApplication::translate("ColorFile", "папку %1 не удалось создать")
                      .arg(QDir::toNativeSeparators(folder));
            return false;
        }
    }
    switch (read) {
    case IniFile::ReadStatus::Read:
    case IniFile::ReadStatus::Missing:
        break;
    case IniFile::ReadStatus::TooLarge:
        why = QCoreApplication::translate(
                  "ColorFile", "файл больше %1 МБ, это не файл настроек, и он оставлен как есть")
                  .arg(kMaxFileBytes >> 20);
        return false;
    case IniFile::ReadStatus::NotAFile:
        return ini.saveUserFile(m_path, &why);   // gives the reason: a folder or a device stands there
    case IniFile::ReadStatus::Unreadable:
        why = QCoreApplication::translate(
            "ColorFile",
            "файл нельзя прочитать (нет доступа), а перезапись стёрла бы его содержимое");
        return false;
    }
    // Only the text in memory changes here, so the size check below can still refuse with the file
    // on disk untouched.
    writeTable(ini, table);
    // A file grown past the limit would not be read back.
    if (ini.text().size() > kMaxFileBytes) {
        why = QCoreApplication::translate(
                  "ColorFile",
                  "файл стал бы больше %1 МБ, это не файл настроек, и он оставлен как есть")
                  .arg(kMaxFileBytes >> 20);
        return false;
    }
    return ini.saveUserFile(m_path, &why);
}

QString ColorFile::failureMessage(const QString &reason) const
{
    return QCoreApplication::translate("ColorFile", "Не удалось записать файл %1: %2.")
        .arg(QDir::toNativeSeparators(m_path), reason);
}

ColorTable ColorFile::parse(const QByteArray &text)
{
    return readTable(IniFile(text));
}

// What save does between reading and writing, without the size limit and the seed.
QByteArray ColorFile::merge(const QByteArray &text, const ColorTable &table)
{
    IniFile ini(text);
    writeTable(ini, table);
    return ini.text();
}

} // namespace vortella
