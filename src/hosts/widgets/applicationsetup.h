#pragma once

#include <QFont>

namespace vortella {

// What the windows need from the application object before the first of them is created:
// the translations of the program's language (in Russian Qt's own for the standard buttons,
// in English the program's), and the windows' font, Tahoma. Safe to
// call more than once.
void setUpApplication();

// Registers Tahoma's files (on Linux Wine's, from Debian's fonts-wine: LGPL, with Cyrillic,
// metric-compatible with the font the windows were laid out for) when the system's font list
// has no Tahoma. True when a
// Tahoma family is there afterwards; without it the windows fall back to DejaVu.
bool loadTahoma();

// The windows' face without a size: Tahoma, else DejaVu, whose condensed face comes closest
// to Tahoma's width and carries the Cyrillic glyphs.
QFont windowFont();

} // namespace vortella
