/*
 * Turns pointer drags, wheel movement and key presses into new positions of the three view scroll
 * bars. Apart from the wheel's leftover nothing is stored: the caller passes positions in and gets
 * new ones back. Beta's bar is inverted, so its position is converted to degrees, turned, wrapped
 * and converted back. Drags and arrow keys share the two direction constants and so turn the
 * figure the same way.
 */
#include "shell/core/turnrules.h"

#include "base/rounding.h"

#include <algorithm>

namespace vortella::turn {

namespace {

constexpr int kFullTurn = 360;
constexpr int kScaleTop = 200;  // the R scroll bar's maximum: R 0
constexpr int kWheelNotch = 120;
constexpr int kCoarseAngle = 10;  // degrees, with Shift
constexpr int kCoarseScale = 10;  // hundredths, with Ctrl

// The screen's axes against the angles: right lowers Alfa, down raises Beta.
constexpr int kAlfaPerRight = -1;
constexpr int kBetaPerDown = 1;

const BarPositions kHome{45, kFullTurn - 45, kScaleTop - 100};

int wholeDegrees(double degrees)
{
    return static_cast<int>(roundHalfEven(degrees));
}

} // namespace

double degreesPerPixel(QSize picture)
{
    const int side = std::min(picture.width(), picture.height());
    // A picture without a positive side cannot be divided by and counts one degree per pixel.
    return side > 0 ? static_cast<double>(kReferencePixels) / side : 1.0;
}

int wrapDegrees(int degrees)
{
    if (degrees >= 0 && degrees <= kFullTurn)
        return degrees;
    // The remainder takes the sign of the dividend: -1 stays -1 and needs a full turn added to
    // give 359.
    const int r = degrees % kFullTurn;
    return r < 0 ? r + kFullTurn : r;
}

int betaDegrees(int betaPosition)
{
    return kFullTurn - betaPosition;
}

int betaPosition(int degrees)
{
    return kFullTurn - degrees;
}

BarPositions dragPositions(const BarPositions &start, QPoint offset, QSize picture)
{
    const double k = degreesPerPixel(picture);
    BarPositions to = start;
    // Counted from the press, not from the last move, so rounding does not add up over a drag.
    // With a shorter side of 278 pixels k is 0.5, and 30 pixels to the right take Alfa from 10 to
    // -5, wrapped to 355.
    to.alfa = wrapDegrees(start.alfa + kAlfaPerRight * wholeDegrees(offset.x() * k));
    to.beta = betaPosition(
        wrapDegrees(betaDegrees(start.beta) + kBetaPerDown * wholeDegrees(offset.y() * k)));
    return to;
}

int scalePosition(int position, int steps, bool coarse)
{
    // Up raises R, which lowers the position.
    const long long to =
        static_cast<long long>(position) - static_cast<long long>(steps) * (coarse ? kCoarseScale : 1);
    // One coarse step up from position 5 gives -5, held at 0.
    return static_cast<int>(std::clamp<long long>(to, 0, kScaleTop));
}

int WheelNotches::add(int angleDelta)
{
    // Reversing the wheel drops the part turned the other way.
    if ((angleDelta > 0 && m_rest < 0) || (angleDelta < 0 && m_rest > 0))
        m_rest = 0;
    m_rest += angleDelta;
    // Division truncates towards zero, so the rest keeps its sign and stays below 120 in size:
    // three turns of 50 give 0, 0 and 1 notches and leave 30.
    const int notches = m_rest / kWheelNotch;
    m_rest -= notches * kWheelNotch;
    return notches;
}

std::optional<BarPositions> keyPositions(const BarPositions &now, Key key, bool shift, bool ctrl,
                                         bool rotate, bool scale)
{
    BarPositions to = now;
    const int degrees = shift ? kCoarseAngle : 1;
    switch (key) {
    case Key::Left:
    case Key::Right:
        if (!rotate)
            return std::nullopt;
        to.alfa = wrapDegrees(now.alfa + kAlfaPerRight * (key == Key::Right ? degrees : -degrees));
        return to;
    case Key::Up:
    case Key::Down:
        if (!rotate)
            return std::nullopt;
        to.beta = betaPosition(wrapDegrees(
            betaDegrees(now.beta) + kBetaPerDown * (key == Key::Down ? degrees : -degrees)));
        return to;
    case Key::Plus:
    case Key::Minus:
        if (!scale)
            return std::nullopt;
        to.scale = scalePosition(now.scale, key == Key::Plus ? 1 : -1, ctrl);
        return to;
    case Key::Home:
        if (!rotate && !scale)
            return std::nullopt;
        if (rotate) {
            to.alfa = kHome.alfa;
            to.beta = kHome.beta;
        }
        if (scale)
            to.scale = kHome.scale;
        return to;
    }
    return std::nullopt;
}

} // namespace vortella::turn
