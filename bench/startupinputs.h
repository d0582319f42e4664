#pragma once

#include "model/modelstate.h"

#include <numbers>

// The start-up inputs of the main window: A1 = A2 = 1, w1 10,1 and w2 10 rad/s, 50 periods of
// the slower oscillation, cut into the given number of steps.
inline void setStartupInputs(vortella::ModelState &model, int steps)
{
    model.A1 = 1;
    model.A2 = 1;
    model.w1 = 10.1;
    model.w2 = 10;
    model.Period = 2 * std::numbers::pi / 10.1;
    model.tmin = 0;
    model.tmax = 50 * model.Period;
    model.Step = model.tmax / steps;
}
