#pragma once

#include "settings/core/colorfile.h"
#include "render/colortable.h"

#include <QColor>
#include <QString>

namespace vortella {

class Dialogs;

// The colour page's rules without its widgets: the table with the flag that tells whether it
// equals the settings file, the label captions, and loading, saving, choosing and resetting.
// Every failure to write the file reaches the user as a message.
class ColorSettings
{
public:
    // Which operation last wrote a label: each writes its own prefix.
    enum class Prefix { Choice, Load, Defaults };

    // seed: read in place of a file at path that does not exist yet (see ColorFile).
    // lockedFolder: the program's folder when it could not be written and path stands in for
    // the file beside the program; the first save then says where the colours went.
    ColorSettings(ColorTable &table, Dialogs &dialogs, QString path, QString seed = {},
                  QString lockedFolder = {})
        : m_table(table), m_dialogs(dialogs), m_file(std::move(path), std::move(seed)),
          m_lockedFolder(std::move(lockedFolder))
    {
    }

    // The caption of a slot's label: the prefix, then R, G and B as held.
    static QString caption(ColorTable::Slot slot, Prefix prefix, const ColorSlot &color);

    const ColorTable &table() const { return m_table; }
    const QString &path() const { return m_file.path(); }

    // True while the table equals what was last loaded from or saved to the file.
    bool colorsSaved = true;

    // Loads every component on its own; missing values keep their defaults.
    void loadColors();
    // Writes the table; on failure shows the message naming the file and the reason, and
    // colorsSaved stays as it was.
    bool saveColors();

    // A confirmed choice in the colour dialog: the slot takes its red, green and blue.
    void choose(ColorTable::Slot slot, const QColor &color);
    // "Цвета по умолчанию" after its question was answered Yes; the file is not touched.
    void resetToDefaults();
    // The same with the scheme whose curves are told apart with any colour vision.
    void useDistinguishable();

    // The last step of the window's close: asks about unsaved colours and saves on Yes. False
    // when the save failed, so the window stays open.
    bool askAtClose();

    static QString saveFailedMessage(const QString &path, const QString &reason);
    static QString savedElsewhereMessage(const QString &folder, const QString &path);

private:
    ColorTable &m_table;
    Dialogs &m_dialogs;
    ColorFile m_file;
    QString m_lockedFolder;  // emptied once the user was told
};

} // namespace vortella
