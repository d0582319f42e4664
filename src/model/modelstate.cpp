#include "model/modelstate.h"

namespace vortella {

bool ModelState::pointsReady() const
{
    if (StepCount < 0)
        return false;
    const size_t n = static_cast<size_t>(StepCount) + 1;
    const auto all = arrays();
    for (std::size_t i = 0; i < arraysInUse(); ++i)
        if (all[i]->size() != n)
            return false;
    return true;
}

} // namespace vortella
