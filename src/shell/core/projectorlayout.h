#pragma once

#include <QRect>
#include <QSize>

namespace vortella {

// Projector mode's screen: the line of parameters across the top in large type, the two
// pictures below it side by side or stacked, whichever lets both figures be larger. A figure is
// taken to keep its picture's design proportions (321 x 202 and 297 x 139), so it is as large
// as such a box fits in its part of the screen. The dimetric picture, whose drawing reaches its
// edges, stands inside its part with the room around it that the orthogonal figure's fit keeps.
struct ProjectorLayout
{
    bool sideBySide = false;
    int fontPixels = 0;  // the parameters' type, at least 20 pixels
    QRect line;
    QRect dimetric;
    QRect orthogonal;

    static ProjectorLayout forScreen(QSize screen);
    // Lines are drawn this many device pixels wide for each pixel of the main window's.
    static constexpr int kLineScale = 3;
};

} // namespace vortella
