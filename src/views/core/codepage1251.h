#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vortella {

// Windows code page 1251 (Cyrillic), one byte a character. Our own table, so the conversion
// does not depend on which codecs the Qt build carries. The one unassigned byte, 0x98, maps
// to U+0098, so every byte gives exactly one character.
QString fromCodePage1251(const QByteArray &bytes);

// The bytes of a text, or nothing when a character has no place in the code page.
std::optional<QByteArray> toCodePage1251(const QString &text);

} // namespace vortella
