#pragma once

#include "model/modelstate.h"
#include "model/sampling.h"
#include "hosts/messagepump.h"
#include "render/depthbuffers.h"
#include "render/drawcontext.h"
#include "render/colortable.h"
#include "render/drawingmode.h"

#include <QImage>
#include <QList>

#include <functional>

namespace vortella::test {

// Counts pumps and sleeps; onPump(n) runs as the handlers of the n-th pump would.
class ScriptPump : public MessagePump
{
public:
    void pump() override
    {
        ++pumps;
        if (onPump)
            onPump(pumps);
    }
    void sleepMs(int milliseconds) override { sleeps << milliseconds; }

    int pumps = 0;
    QList<int> sleeps;
    std::function<void(int)> onPump;
};

// The single instances a drawing reads, as the application owner holds them.
struct Rig
{
    ModelState model;
    DrawingMode mode;
    ColorTable colors;
    CurveSwitches curves;
    DepthBuffers depth;
    ScriptPump pump;
    DrawContext ctx{model, mode, colors, curves, depth, pump};

    void sample(double a1, double a2, double w1, double w2, double fi1, double fi2, double tmin,
                double tmax, double step)
    {
        model.A1 = a1;
        model.A2 = a2;
        model.w1 = w1;
        model.w2 = w2;
        model.fi1 = fi1;
        model.fi2 = fi2;
        model.tmin = tmin;
        model.tmax = tmax;
        model.step = step;
        sampleCurves(model);
    }

    // All twelve arrays sized to stepCount + 1 zero points, for hand-made curves; new arrays,
    // as after a sampling.
    void sizeArrays(int stepCount)
    {
        ++model.generation;
        model.stepCount = stepCount;
        for (PointArray *a : {&model.curveA1, &model.curveA2, &model.curveA3, &model.dimA1,
                          &model.dimA2, &model.dimA3, &model.ortA1, &model.ortA2, &model.ortA3,
                          &model.viewA1, &model.viewA2, &model.viewA3})
            a->assign(static_cast<size_t>(stepCount) + 1, PointF3{});
    }

    void showCurves(bool a1, bool a2, bool a3)
    {
        curves.showA1 = a1;
        curves.showA2 = a2;
        curves.showA3 = a3;
    }
};

inline QRgb rgbOf(const ColorSlot &s)
{
    return drawingColor(s);
}

inline int countColor(const QImage &image, QRgb color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == (color | 0xff000000u);
    return n;
}

} // namespace vortella::test
