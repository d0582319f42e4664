#pragma once

#include <optional>
#include <vector>

namespace vortella {

// The controls of the drawing-mode page that the depth arrangement touches.
enum class DepthControl {
    LineWidthCaption,
    LineWidthField,
    ThickenCaption,
    DoubleWidthBox,
    DoubleWidthLabel,
    TripleWidthBox,
    TripleWidthLabel,
    StepwiseBox,
    StepwiseLabel,
    DelayCaption,
    DelayField,
};

// What one control of the drawing-mode page looks like in an arrangement; a state left empty
// is not touched.
struct ControlLook
{
    DepthControl control;
    std::optional<bool> visible;
    std::optional<bool> enabled;
};

// The first page of the settings window as depth ordering wants it. Without depth ordering the
// line width is typed and stepwise drawing can be switched; with it the curves are thickened
// only by "вдвое" or "втрое" and the stepwise controls are greyed. Ticks are never changed.
std::vector<ControlLook> depthArrangement(bool depthOrdered);

} // namespace vortella
