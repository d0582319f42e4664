#pragma once

#include "settings/core/colortable.h"

#include <QString>

namespace vortella {

// The colours' settings file: sections named after the slots, keys R, G, B.
class ColorFile
{
public:
    explicit ColorFile(QString path) : m_path(std::move(path)) {}

    // A colour file is a few hundred bytes; anything larger is not read as settings.
    static constexpr qint64 kMaxFileBytes = qint64{1} << 20;

    // "Vortella.ini" in the folder of the running executable.
    static QString defaultPath();

    const QString &path() const { return m_path; }

    // Every component read on its own; a missing file, section or key, or a value that is not
    // an integer, gives that component's default.
    ColorTable load() const;

    // Writes all 24 values slot by slot, R, G, B, keeping the rest of the file; false when the
    // file could not be written, with the reason in *reason when asked for.
    bool save(const ColorTable &table, QString *reason = nullptr) const;

private:
    QString m_path;
};

} // namespace vortella
