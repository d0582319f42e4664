#pragma once

namespace vortella {

// What the windows need from the application object before the first of them is created:
// Qt's Russian translation for the standard buttons, and the windows' font, Tahoma. Safe to
// call more than once.
void setUpApplication();

// Registers Wine's Tahoma (Debian's fonts-wine: LGPL, with Cyrillic, metric-compatible with the
// font the windows were laid out for) when the system has no Tahoma of its own. True when a
// Tahoma family is there afterwards; without it the windows fall back to DejaVu.
bool loadTahoma();

} // namespace vortella
