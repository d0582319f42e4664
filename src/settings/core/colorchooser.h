#pragma once

#include <QColor>

#include <optional>

namespace vortella {

// The colour selection dialog: the chosen colour, or nothing when the user cancelled. The
// window runs Qt's own dialog; tests script the choice.
class ColorChooser
{
public:
    virtual ~ColorChooser() = default;
    virtual std::optional<QColor> choose(const QColor &initial) = 0;
};

} // namespace vortella
