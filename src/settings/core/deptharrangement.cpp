/*
 * Turns the depth-ordering switch into a list of visible and enabled states, which the settings
 * window walks to update its controls. Nothing is remembered between calls.
 */
#include "settings/core/deptharrangement.h"

namespace vortella {

std::vector<ControlLook> depthArrangement(bool depth)
{
    const bool plain = !depth;
    // The line width caption and the thicken caption occupy the same spot on the page, so their
    // visible states must stay opposite.
    return {
        {DepthControl::LineWidthCaption, plain, plain},
        {DepthControl::LineWidthField, plain, plain},
        {DepthControl::ThickenCaption, depth, std::nullopt},
        {DepthControl::DoubleWidthBox, depth, depth},
        {DepthControl::DoubleWidthLabel, depth, depth},
        {DepthControl::TripleWidthBox, depth, std::nullopt},
        {DepthControl::TripleWidthLabel, depth, std::nullopt},
        {DepthControl::StepwiseBox, std::nullopt, plain},
        {DepthControl::StepwiseLabel, std::nullopt, plain},
        {DepthControl::DelayCaption, std::nullopt, plain},
        {DepthControl::DelayField, std::nullopt, plain},
    };
}

} // namespace vortella
