#pragma once

#include "render/drawcontext.h"
#include "hosts/picturetarget.h"

namespace vortella {

// The fixed dimetric picture: the near a1/a2 cross at the first sample, the far cross at the
// last, the time axis receding to the upper right at 45 degrees, and the curves, fitted into
// the picture. Writes the layout values and dimA1..dimA3 into the model (without work arrays it
// scales curveA1..curveA3 in place instead). Draws the background only while the arrays are not
// sampled, and background and axes only when tmin equals tmax.
void drawDimetric(PictureTarget &image, DrawContext &ctx);

} // namespace vortella
