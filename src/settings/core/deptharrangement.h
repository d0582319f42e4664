#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace vortella {

// What one control of the drawing-mode page looks like in an arrangement; a state left empty
// is not touched.
struct ControlLook
{
    QString name;
    std::optional<bool> visible;
    std::optional<bool> enabled;
};

// The first page of the settings window as depth ordering wants it. Without depth ordering the
// line width is typed and stepwise drawing can be switched; with it the curves are thickened
// only by "вдвое" or "втрое" and the stepwise controls are greyed. Ticks are never changed.
std::vector<ControlLook> depthArrangement(bool depthOrdered);

} // namespace vortella
