#pragma once

#include <QPoint>
#include <QSize>

#include <optional>

namespace vortella::turn {

// Positions of the three view scroll bars (Alfa, Beta, R).
struct BarPositions
{
    int alfa = 0;
    int beta = 0;
    int scale = 0;

    friend bool operator==(const BarPositions &, const BarPositions &) = default;
};

// The main window's orthogonal picture is this many pixels high, and one pixel of a drag
// there turns the figure by one degree. A larger picture turns by less per pixel, so a drag
// across the same share of the figure turns it as far in every window.
inline constexpr int kReferencePixels = 139;

// Degrees per pixel of a drag on a picture of this size, scaled by its shorter side, by which
// the figure is fitted into the picture.
double degreesPerPixel(QSize picture);

// An angle in whole degrees brought into the scroll bars' range 0..360: a value inside it
// stays as it is (360 included, so a drag up to a full turn shows 360 as a typed 360 does); a
// value outside goes round by whole turns into 0..359 (-1 -> 359, 361 -> 1).
int wrapDegrees(int degrees);

// The scroll bar positions a drag gives: offset is the pointer's way from the press in
// pixels, start the positions at the press. The side of the figure nearest the viewer moves
// with the hand: right lowers Alfa, down raises Beta. R stays.
BarPositions dragPositions(const BarPositions &start, QPoint offset, QSize picture);

// The Beta scroll bar's position for Beta in degrees and back (the bar grows downwards).
int betaDegrees(int betaPosition);
int betaPosition(int degrees);

// R one step up (+1) or down (-1): 0,01, or 0,1 when coarse (Ctrl held), as the R scroll bar's
// position, which stays within 0..200 (R 2 to 0).
int scalePosition(int position, int steps, bool coarse);

// The wheel turns in notches of 120 eighths of a degree; finer wheels send parts of one. Keeps
// the parts and gives the whole notches, up positive.
class WheelNotches
{
public:
    int add(int angleDelta);

private:
    int m_rest = 0;
};

// Keys on a picture that has the focus.
enum class Key { Left, Right, Up, Down, Plus, Minus, Home };

// What a key does to the positions: arrows turn by one degree (ten with Shift) the way a drag
// of the same direction does, + and - scale (0,1 with Ctrl), Home gives Alfa 45, Beta 45,
// R 1. rotate and scale say which scroll bars may move; a key with nothing to move gives no
// value.
std::optional<BarPositions> keyPositions(const BarPositions &now, Key key, bool shift, bool ctrl,
                                         bool rotate, bool scale);

} // namespace vortella::turn
