#include "model/modelstate.h"

namespace vortella {

bool ModelState::pointsReady() const
{
    if (StepCount < 0)
        return false;
    const size_t n = static_cast<size_t>(StepCount) + 1;
    for (const PointArray *a : arrays())
        if (a->size() != n)
            return false;
    return true;
}

} // namespace vortella
