/*
 * Takes the oscillation parameters out of the model and tells whether the point arrays may be
 * indexed.
 */
#include "model/modelstate.h"
#include "model/oscillations.h"

namespace vortella {

Oscillations Oscillations::fromModel(const ModelState &m)
{
    return {m.A1, m.A2, m.w1, m.w2, m.fi1, m.fi2, m.tmin, m.tmax};
}

bool ModelState::pointsReady() const
{
    if (stepCount < 0)
        return false;
    // A streamed sampling keeps no points, so array sizes would prove nothing.
    if (curvesStreamed)
        return dataReady;
    const size_t n = static_cast<size_t>(stepCount) + 1;
    const auto all = arrays();
    for (std::size_t i = 0; i < arraysInUse(); ++i)
        if (all[i]->size() != n)
            return false;
    return true;
}

} // namespace vortella
