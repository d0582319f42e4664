#pragma once

#include "model/modelstate.h"
#include "hosts/messagepump.h"
#include "hosts/scripteddialogs.h"
#include "render/depthbuffers.h"
#include "render/drawcontext.h"
#include "render/colortable.h"
#include "render/drawingmode.h"

#include <numbers>

// The start-up inputs of the main window: A1 = A2 = 1, w1 10,1 and w2 10 rad/s, 50 periods of
// the slower oscillation, cut into the given number of steps.
inline void setStartupInputs(vortella::ModelState &model, int steps)
{
    model.A1 = 1;
    model.A2 = 1;
    model.w1 = 10.1;
    model.w2 = 10;
    model.period = 2 * std::numbers::pi / 10.1;
    model.tmin = 0;
    model.tmax = 50 * model.period;
    model.step = model.tmax / steps;
}

// The single instances as the application owner holds them, with the start-up inputs at the
// given step count, seen at Alfa = Beta = 45 degrees and R 1. The dialogs answer No (the
// point-count question then keeps the step) and collect what a drawing would show.
struct Scene
{
    vortella::ModelState model;
    vortella::DrawingMode mode;
    vortella::ColorTable colors;
    vortella::CurveSwitches curves;
    vortella::DepthBuffers depth;
    vortella::NullPump pump;
    vortella::ScriptedDialogs dialogs;
    vortella::DrawContext ctx{model, mode, colors, curves, depth, pump, &dialogs};

    explicit Scene(int steps)
    {
        setStartupInputs(model, steps);
        model.alfa = model.beta = std::numbers::pi / 4;
        model.R = 1;
    }
};
