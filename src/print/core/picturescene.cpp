/*
 * Draws one picture offscreen from a private copy of the model's values. The copy is sampled
 * afresh, then a renderer draws it into a target tied to the vector scene, so lines and pixels
 * come from one drawing. The memory check runs before sampling, so a refusal comes before that
 * work.
 */
#include "print/core/picturescene.h"

#include "hosts/messagepump.h"
#include "hosts/scripteddialogs.h"
#include "model/modelstate.h"
#include "model/sampling.h"
#include "render/depthbuffers.h"
#include "render/dimetricrenderer.h"
#include "render/drawingmode.h"
#include "render/drawcontext.h"
#include "render/offscreentarget.h"
#include "render/orthogonalrenderer.h"

#include <algorithm>

namespace vortella {

// A value added to ModelState must be added here too, or drawPicture draws with its default.
void copyModelValues(const ModelState &from, ModelState &to)
{
    to.A1 = from.A1;
    to.A2 = from.A2;
    to.w1 = from.w1;
    to.w2 = from.w2;
    to.fi1 = from.fi1;
    to.fi2 = from.fi2;
    to.period = from.period;
    to.tmin = from.tmin;
    to.tmax = from.tmax;
    to.step = from.step;
    to.stepCount = from.stepCount;
    to.alfa = from.alfa;
    to.beta = from.beta;
    to.R = from.R;
    to.dataReady = from.dataReady;
    to.fitScaleValid = from.fitScaleValid;
    to.alfaSet = from.alfaSet;
    to.betaSet = from.betaSet;
    to.rSet = from.rSet;
    to.ortBaseScale = from.ortBaseScale;
    to.ortScale = from.ortScale;
    to.sampled = from.sampled;
    to.built = from.built;
}

PictureDrawing drawPicture(const ModelState &model, const DrawingMode &mode,
                           const ColorTable &colors, const CurveSwitches &curves,
                           const PictureRequest &request)
{
    ModelState copy;
    copyModelValues(model, copy);
    // One picture of its own sampling: no work arrays, depth buffers no larger than it.
    copy.keepWorkArrays = false;
    copy.pumpMessages = false;
    copy.stopRequested = false;
    copy.oscLocksViewControls = false;
    // Drops the copied fit, so the renderer cannot reuse the window's scale.
    if (request.refit)
        copy.fitScaleValid = false;
    PictureDrawing drawing;
    VectorScene &scene = drawing.scene;
    // An empty side is raised to one pixel: 0 by 300 becomes 1 by 300.
    const QSize grid(std::max(request.grid.width(), 1), std::max(request.grid.height(), 1));
    scene.start(grid, qRgb(255, 255, 255));
    if (request.document)
        checkVectorMemory(*request.document, model, mode, curves);
    // The copy starts without points, so they are computed here; a model with no data ready is
    // drawn without them.
    if (model.dataReady && model.stepCount >= 0)
        sampleCurves(copy);
    DepthBuffers depth(DepthBuffers::Sizing::ToPicture);
    NullPump pump;
    ScriptedDialogs dialogs(false);
    // Stepwise drawing only paces what is watched: the finished picture is the same.
    DrawingMode unpaced = mode;
    unpaced.stepwise = false;
    DrawContext ctx{copy, unpaced, colors, curves, depth, pump, &dialogs};
    ctx.finalFramesOnly = true;
    OffscreenTarget target(grid);
    target.setVectorScene(&scene);
    if (request.dimetric)
        drawDimetric(target, ctx);
    else
        drawOrthogonal(target, ctx, copy.alfa, copy.beta, request.fixedScale);
    if (target.image())
        drawing.pixels = *target.image();
    // Read after drawing and from the copy: dimScale is not among the copied values.
    drawing.scale = request.dimetric ? copy.dimScale : copy.ortScale;
    return drawing;
}

} // namespace vortella
