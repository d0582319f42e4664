#pragma once

#include "render/colortable.h"

#include <QByteArray>
#include <QString>

namespace vortella {

// The colours' settings file: sections named after the slots, keys R, G, B.
class ColorFile
{
public:
    explicit ColorFile(QString path) : m_path(std::move(path)) {}
    // A file of the user's own that does not exist until the first save: until then the
    // colours are read from seed, and the first save starts from the seed's text and creates
    // the file's folder.
    ColorFile(QString path, QString seed) : m_path(std::move(path)), m_seed(std::move(seed)) {}

    // A colour file is a few hundred bytes; anything larger is not read as settings.
    static constexpr qint64 kMaxFileBytes = qint64{1} << 20;

    const QString &path() const { return m_path; }
    const QString &seed() const { return m_seed; }

    enum class LoadStatus {
        Read,
        Missing,     // no file: all defaults, which is no error
        TooLarge,    // larger than kMaxFileBytes: not read, and never overwritten by a save
        Unreadable,  // no permission, a directory or device of that name, a read error
    };

    // Every component read on its own; a missing file, section or key, or a value that is not
    // an integer, gives that component's default. A file that cannot be read as settings
    // gives all defaults.
    ColorTable load() const;
    // The same, saying what became of the file.
    ColorTable load(LoadStatus *status) const;

    // Writes all 24 values slot by slot, R, G, B, keeping the rest of the file, whole or not
    // at all; false when the file could not be written, with the cause in *reason when asked
    // for: a Russian clause that fits after "Не удалось записать файл <path>: ".
    bool save(const ColorTable &table, QString *reason = nullptr) const;

    // The message for a failed save: "Не удалось записать файл <path>: <reason>."
    QString failureMessage(const QString &reason) const;

    // The same rules on texts rather than files.
    static ColorTable parse(const QByteArray &text);
    static QByteArray merge(const QByteArray &text, const ColorTable &table);

private:
    QString m_path;
    QString m_seed;
};

} // namespace vortella
