#include "views/core/enlargeredraw.h"

#include "model/modelstate.h"
#include "base/sharedmessages.h"
#include "hosts/dialogs.h"
#include "hosts/picturetarget.h"
#include "render/dimetricrenderer.h"
#include "render/drawcontext.h"
#include "render/orthogonalrenderer.h"
#include "render/drawingmode.h"
#include "views/core/enlargerules.h"

namespace vortella {

template<class Draw>
void EnlargeRedraw::drawWaiting(Draw &&draw)
{
    const QString caption = m_host.buttonCaption();
    m_host.setButtonCaption(enlarge::inLanguage(enlarge::kWaitCaption));
    const QSize size = m_host.drawingTarget().clientSize();
    try {
        draw();
    } catch (...) {
        m_host.setButtonCaption(caption);
        throw;
    }
    m_host.setButtonCaption(caption);
    m_ctx.model.stopRequested = true;
    m_host.drawn(size);
}

void EnlargeRedraw::drawOrthogonalPicture(PictureTarget &target, std::int32_t detailPoints,
                                          EnlargeTurnFit *turnFit)
{
    ModelState &m = m_ctx.model;
    // The picture fits this window's size (times R with the fixed scale) at every redraw; the
    // main window's fit stays as it was, so neither picture inherits a scale made for the
    // other's size.
    const bool mainFitValid = m.fitScaleValid;
    const double mainBaseScale = m.ortBaseScale;
    const auto generation = m.generation;
    const QSize size = target.pixelSize();
    // A frame of the moving hand keeps the turn's fit: measuring all the points of the figure
    // would take much of the frame.
    const bool keptFit = turnFit && detailPoints > 0 && turnFit->valid && turnFit->size == size
                         && turnFit->generation == generation && m_host.fixedScale();
    m.fitScaleValid = keptFit;
    if (keptFit)
        m.ortBaseScale = turnFit->baseScale;
    // The detail is this drawing's alone: one run nested inside it draws whole.
    DrawContext ctx = m_ctx;
    ctx.detailPoints = detailPoints;
    drawOrthogonal(target, ctx, m.alfa, m.beta, m_host.fixedScale());
    // A build run nested inside the drawing has set the main window's fit anew.
    if (m.generation == generation) {
        if (turnFit)
            *turnFit = {m.fitScaleValid, m.ortBaseScale, size, generation};
        m.fitScaleValid = mainFitValid;
        m.ortBaseScale = mainBaseScale;
    } else if (turnFit) {
        turnFit->valid = false;
    }
}

void EnlargeRedraw::drawTurnFrame(std::int32_t detailPoints)
{
    ModelState &m = m_ctx.model;
    if (!m.dataReady || !m.enlargeOrthogonal)
        return;
    m.stopRequested = false;
    drawOrthogonalPicture(m_host.drawingTarget(), detailPoints, m_host.turnFit());
}

bool EnlargeRedraw::drawOn(PictureTarget &target)
{
    ModelState &m = m_ctx.model;
    forgetTurnFit();
    if (!m.dataReady)
        return false;
    const auto generation = m.generation;
    m.stopRequested = false;
    if (m.enlargeOrthogonal)
        drawOrthogonalPicture(target);
    else if (m.enlargeDimetric)
        drawDimetric(target, m_ctx);
    else
        return false;
    const bool whole = !m.stopRequested && m.generation == generation;
    m.stopRequested = true;
    return whole;
}

void EnlargeRedraw::forgetTurnFit()
{
    if (EnlargeTurnFit *fit = m_host.turnFit())
        fit->valid = false;
}

void EnlargeRedraw::run()
{
    ModelState &m = m_ctx.model;
    forgetTurnFit();
    m.stopRequested = false;

    if (enlarge::belowMinimumSize(m_host.windowSize())) {
        m_host.setWindowSize(QSize(enlarge::kResetSize, enlarge::kResetSize));
        m_dialogs.message(enlarge::inLanguage(enlarge::kMinimumSizeMessage));
    }

    const enlarge::ButtonLayout b =
        enlarge::saveButtonLayout(m_host.panelWidth(), m_host.buttonWidth());
    m_host.placeButton(b.width, b.left);
    m_host.setButtonCaption(b.caption);

    if (!m.dataReady) {
        m_dialogs.message(noDataMessage());
        return;
    }

    if (m.enlargeOrthogonal) {
        m_host.setCaption(enlarge::windowCaption(true, m_ctx.mode.oscilloscope, m.alfa, m.beta));
        drawWaiting([&] {
            m.stopRequested = false;
            drawOrthogonalPicture(m_host.drawingTarget());
        });
    }
    // Read again: a handler run during the drawing above may have switched the picture.
    if (m.enlargeDimetric) {
        m_host.setCaption(enlarge::inLanguage(enlarge::kDimetricCaption));
        drawWaiting([&] { drawDimetric(m_host.drawingTarget(), m_ctx); });
    }
}

} // namespace vortella
