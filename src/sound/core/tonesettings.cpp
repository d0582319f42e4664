/*
 * Fills Oscillations from the model's fields by position, so their order matters.
 */
#include "sound/core/tonesettings.h"

#include "model/modelstate.h"

namespace vortella {

Oscillations Oscillations::fromModel(const ModelState &m)
{
    return {m.A1, m.A2, m.w1, m.w2, m.fi1, m.fi2, m.tmin, m.tmax};
}

} // namespace vortella
