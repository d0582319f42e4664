#include "shell/core/projectorlayout.h"

#include <algorithm>

namespace vortella {

namespace {

constexpr int kMargin = 8;
constexpr int kLeastFont = 20;
// The orthogonal drawing fits its figure into 95 % of its picture; the dimetric one fills its
// picture edge to edge in the direction that limits it. In its part of the screen the dimetric
// picture keeps the same share clear on each side, so its figure stands as far from the
// screen's edges (and from the line above) as the other.
constexpr double kFigureRoom = 0.025;

// How much larger than its design box a figure can be in a part of the screen.
double fit(QSize part, QSize design)
{
    return std::min(double(part.width()) / design.width(), double(part.height()) / design.height());
}

} // namespace

ProjectorLayout ProjectorLayout::forScreen(QSize screen)
{
    ProjectorLayout l;
    // About 40 lines of type fit the screen's height; never smaller than 20 pixels.
    l.fontPixels = std::max(kLeastFont, screen.height() / 38);
    const int lineHeight = l.fontPixels * 2;
    l.line = QRect(kMargin, 0, std::max(0, screen.width() - 2 * kMargin), lineHeight);
    const QRect room(kMargin, lineHeight, std::max(0, screen.width() - 2 * kMargin),
                     std::max(0, screen.height() - lineHeight - kMargin));
    const QSize dimetricDesign(321, 202), orthogonalDesign(297, 139);
    const QSize sideHalf((room.width() - kMargin) / 2, room.height());
    const QSize stackHalf(room.width(), (room.height() - kMargin) / 2);
    const double side = std::min(fit(sideHalf, dimetricDesign), fit(sideHalf, orthogonalDesign));
    const double stack =
        std::min(fit(stackHalf, dimetricDesign), fit(stackHalf, orthogonalDesign));
    l.sideBySide = side >= stack;
    if (l.sideBySide) {
        l.dimetric = QRect(room.topLeft(), sideHalf);
        l.orthogonal = QRect(QPoint(room.left() + sideHalf.width() + kMargin, room.top()),
                             QSize(room.width() - sideHalf.width() - kMargin, room.height()));
    } else {
        l.dimetric = QRect(room.topLeft(), stackHalf);
        l.orthogonal = QRect(QPoint(room.left(), room.top() + stackHalf.height() + kMargin),
                             QSize(room.width(), room.height() - stackHalf.height() - kMargin));
    }
    const int dx = int(l.dimetric.width() * kFigureRoom + 0.5);
    const int dy = int(l.dimetric.height() * kFigureRoom + 0.5);
    l.dimetric.adjust(dx, dy, -dx, -dy);
    return l;
}

} // namespace vortella
