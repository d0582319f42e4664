#include "model/modelstate.h"

namespace vortella {

bool ModelState::pointsReady() const
{
    if (StepCount < 0)
        return false;
    const size_t n = static_cast<size_t>(StepCount) + 1;
    for (const massiv *a : {&CurveA1, &CurveA2, &CurveA3, &DimA1, &DimA2, &DimA3, &OrtA1, &OrtA2,
                            &OrtA3, &ViewA1, &ViewA2, &ViewA3})
        if (a->size() != n)
            return false;
    return true;
}

} // namespace vortella
