/*
 * Runs an animation of the model's parameters: run() offers a coarser time step, prepares the
 * host, reads the fields and then draws frame after frame until the count is reached or a stop is
 * asked for. The ModelState is shared with the drawings and with handlers that run while messages
 * are pumped, so stopRequested and the time interval can change between two steps. Each frame
 * overwrites the parameters, so run() saves them before the first one and finish() puts them back
 * however the drawing ends. stop() serves failures before that point.
 */
#include "animation/core/sweeprun.h"

#include "animation/core/framepacer.h"
#include "animation/core/sweepfields.h"
#include "animation/core/sweephost.h"
#include "animation/core/sweepstate.h"
#include "model/modelstate.h"
#include "model/sampling.h"
#include "hosts/dialogs.h"
#include "base/inputerror.h"
#include "base/sharedmessages.h"
#include "hosts/messagepump.h"
#include "hosts/picturetarget.h"
#include "base/numberformat.h"
#include "base/rounding.h"
#include "render/dimetricrenderer.h"
#include "render/drawcontext.h"
#include "render/orthogonalrenderer.h"
#include "render/drawingmode.h"

#include <QCoreApplication>

#include <cmath>

namespace vortella {

namespace {

// The model parameter of each row, in the rows' order.
double &parameter(ModelState &m, int row)
{
    // The order must match the row numbers of SweepField and of the state's ranges; row must be 0
    // to 5. The reference lets the callers set and advance the parameter in place.
    double *const params[] = {&m.A1, &m.A2, &m.w1, &m.w2, &m.fi1, &m.fi2};
    return *params[row];
}

// How far the moved interval's length may drift from the first before the run gives up.
constexpr double kIntervalTolerance = 1e-3;

} // namespace

namespace {

const char kPointCountSource[] =
    QT_TRANSLATE_NOOP("SweepRun", "Из-за большого количества расчетных точек построение каждого\r"
                                  "из кадров будет занимать много времени.\r\r"
                                  "Желательно, чтобы шаг по оси времени был не менее ");
const char kLeftPictureSource[] = QT_TRANSLATE_NOOP(
    "SweepRun", "Включен режим осциллографа!\r\r"
                "Для уменьшения заметности переходов от массива к массиву\r"
                "желательно отключить смену изображений в левом окне (диметрическая проекция)\r\r"
                "Для отключения построения изображений в левом окне нажмите \"Yes\"");
const char kAnglesSource[] =
    QT_TRANSLATE_NOOP("SweepRun", "В настройках включен режим \"Эмуляция работы осциллографа\".\r"
                                  "Установить Alfa = 0, Beta = 0 ?");
const char kIntervalExhaustedSource[] = QT_TRANSLATE_NOOP(
    "SweepRun", "Внимание! Интервал времени ушёл так далеко, что его больше нельзя сдвигать\r"
                "без искажения изображения. Анимация остановлена.");

} // namespace

// These hold the untranslated texts; the run shows the same sources through tr.
const QString SweepRun::kPointCountQuestionStart = QString::fromUtf8(kPointCountSource);
const QString SweepRun::kLeftPictureQuestion = QString::fromUtf8(kLeftPictureSource);
const QString SweepRun::kAnglesQuestion = QString::fromUtf8(kAnglesSource);
const QString SweepRun::kIntervalExhaustedMessage = QString::fromUtf8(kIntervalExhaustedSource);

QString SweepRun::leftPictureQuestion()
{
    return tr(kLeftPictureSource);
}

QString SweepRun::pointCountQuestion(const ModelState &m)
{
    const double span = m.tmax - m.tmin;
    // The extra step in the divisor leaves slack: a step of exactly span / kRecommendedSteps,
    // which run() sets after a yes, is above this limit and raises no question. The negated
    // comparison also gives no question for NaN.
    if (!(span / (kRecommendedSteps + 1) > m.step))
        return QString();
    // Rounded to thousandths: a span that gives 0.0126 per step becomes 12.6, then 13, then 0.013.
    const long double seconds =
        roundHalfEven(static_cast<long double>(span) * 1000 / kRecommendedSteps) / 1000;
    const double periods = span / (kRecommendedSteps * m.period);
    return tr(kPointCountSource) + stepQuestionEnd(seconds, periods);
}

// Moves the interval on by its own length, from 0..2 to 2..4 for instance. The new ends are
// checked before the model is touched, so a false return leaves it as it was. Far from zero the
// gaps between doubles grow, and the moved length may drift or the ends coincide; with a length of
// 2, a drift above 0.002 is refused.
bool SweepRun::slideTimeInterval(ModelState &m, double length)
{
    const double d = m.tmax - m.tmin;
    const double tmin = m.tmin + d;
    const double tmax = m.tmax + d;
    const double moved = tmax - tmin;
    if (!std::isfinite(tmin) || !std::isfinite(tmax) || !(tmin < tmax)
        || !(std::abs(moved - length) <= length * kIntervalTolerance)
        || !stepCountFor(tmin, tmax, m.step))
        return false;
    m.tmin = tmin;
    m.tmax = tmax;
    return true;
}

// For a run that fails before its saved values are taken: it resets the host and the flags and
// leaves the parameters alone.
void SweepRun::stop(SweepHost &host, ModelState &m)
{
    host.setRunning(false);
    m.stopRequested = true;
    m.oscLocksViewControls = true;
    host.setViewControlsEnabled(true);
}

void SweepRun::restoreSavedModel(SweepState &state, ModelState &m)
{
    if (!state.savedModelHeld)
        return;
    const SweepState::Saved &s = state.savedModel;
    m.A1 = s.A1;
    m.A2 = s.A2;
    m.w1 = s.w1;
    m.w2 = s.w2;
    m.fi1 = s.fi1;
    m.fi2 = s.fi2;
    m.tmin = s.tmin;
    m.tmax = s.tmax;
}

void SweepRun::finish(SweepHost &host, SweepState &state, ModelState &m)
{
    host.setRunning(false);
    m.stopRequested = true;
    restoreSavedModel(state, m);
    // Put back once: a later build of the main window owns the model from then on.
    state.savedModelHeld = false;
    m.oscLocksViewControls = true;
    host.setViewControlsEnabled(true);
}

void SweepRun::run()
{
    ModelState &m = m_ctx.model;

    const QString question = pointCountQuestion(m);
    if (!question.isEmpty() && m_dialogs.ask(question)) {
        m_host.setStepInPeriods(formatNumber((m.tmax - m.tmin) / (kRecommendedSteps * m.period)));
        m.step = (m.tmax - m.tmin) / kRecommendedSteps;
        m_ctx.pump.pump();
        // A refused build throws from here, before the host is locked or set running, so no stop()
        // is needed.
        m_host.rebuild();
    }

    try {
        prepare();
        checkFields();
    } catch (...) {
        stop(m_host, m);
        throw;
    }

    // Taken after checkFields has put the start values of the ticked rows into the model, so
    // finish() goes back to the parameters of frame 0.
    const SweepState::Saved saved{m.A1, m.A2, m.w1, m.w2, m.fi1, m.fi2, m.tmin, m.tmax};
    m_state.savedModel = saved;
    m_state.savedModelHeld = true;

    bool complete = false;
    try {
        complete = drawFrames(m_drawDimetric);
    } catch (...) {
        finish(m_host, m_state, m);
        throw;
    }
    // The host is released before the message box opens. A run ended by a stop counts as complete
    // and gives no message.
    finish(m_host, m_state, m);
    if (!complete)
        m_dialogs.message(tr(kIntervalExhaustedSource));
}

void SweepRun::prepare()
{
    ModelState &m = m_ctx.model;
    // The run lets messages run between its own steps; the drawings need not.
    m.pumpMessages = false;
    // The switch is read anew at each step: a handler run while a box was open may change it.
    if (m_ctx.mode.oscilloscope) {
        // Stays false for the length of the run; stop() and finish() set it back together with the
        // controls.
        m.oscLocksViewControls = false;
        m_host.setViewControlsEnabled(false);
    }
    if (m_ctx.mode.oscilloscope)
        m_host.setDepthOrdered(false);
    // A yes means leaving the picture out, hence the negation. Outside oscilloscope mode nothing
    // is asked and the picture is kept.
    m_drawDimetric = !(m_ctx.mode.oscilloscope && m_dialogs.ask(leftPictureQuestion()));
    m_host.selectVariableScale();
    m.fitScaleValid = false;
    if (m_ctx.mode.oscilloscope && (m.alfa != 0 || m.beta != 0)
        && m_dialogs.ask(tr(kAnglesSource)))
        m_host.setAnglesToZero();
    m_host.setRunning(true);
    // stop() and finish() leave this true; uncleared, it would end drawFrames after frame 0.
    m.stopRequested = false;
}

void SweepRun::checkFields()
{
    ModelState &m = m_ctx.model;
    // The count goes first because the increments below divide by it, and validate lets nothing
    // under 1 through.
    sweepfields::validate(m_host, m_state, SweepField::frameCount());
    for (int row = 0; row < kSweepParamCount; ++row) {
        SweepState::Range &range = m_state.ranges[static_cast<size_t>(row)];
        if (!m_host.rowTicked(row)) {
            // An increment left from an earlier run would move a row that is no longer ticked.
            range.increment = 0;
            continue;
        }
        sweepfields::validate(m_host, m_state, SweepField::start(row));
        sweepfields::validate(m_host, m_state, SweepField::end(row));
        parameter(m, row) = range.start;
        // From 0 to 10 with a count of 5 the increment is 2, and frames 0 to 5 show 0, 2, 4, 6, 8
        // and 10.
        range.increment = (range.end - range.start) / m_state.frameCount;
    }
}

// Returns false only when the time interval cannot be moved on; the last frame and a stop both
// return true.
bool SweepRun::drawFrames(bool withDimetric)
{
    ModelState &m = m_ctx.model;
    MessagePump &pump = m_ctx.pump;
    // The interval as the run last left it, and its length then: a build run in between may
    // set another one, which then slides on at its own length.
    double length = m.tmax - m.tmin;
    double lastTmin = m.tmin, lastTmax = m.tmax;
    for (int n = 0;;) {
        m_pacer.frameStarted();
        pump.pump();
        m_host.showValues(sweepfields::labels(m, n));
        pump.pump();
        sampleCurves(m);
        FrameSizes drawnAt;
        if (!withDimetric) {
            m_host.clearDimetric();
        } else if (m_host.needsPicture(SweepHost::Picture::Dimetric)) {
            // The size is noted before the drawing, so a resize that happens meanwhile shows up as
            // a difference in redrawResized.
            drawnAt.dimetric = m_host.picture(SweepHost::Picture::Dimetric).pixelSize();
            drawDimetric(m_host.picture(SweepHost::Picture::Dimetric), m_ctx);
        }
        pump.pump();
        if (m_host.needsPicture(SweepHost::Picture::Orthogonal)) {
            drawnAt.orthogonal = m_host.picture(SweepHost::Picture::Orthogonal).pixelSize();
            drawOrthogonal(m_host.picture(SweepHost::Picture::Orthogonal), m_ctx, m.alfa, m.beta,
                           m_host.fixedScale());
        }
        redrawResized(drawnAt);
        m_host.frameDrawn(n);

        // Prepares the parameters for the next frame. The step taken beyond the last frame does no
        // harm to the model, as finish() restores it.
        for (int row = 0; row < kSweepParamCount; ++row)
            parameter(m, row) += m_state.ranges[static_cast<size_t>(row)].increment;
        if (m_ctx.mode.oscilloscope) {
            // If a build replaced 4..6 by 0..5, the length becomes 5 and the interval slides to
            // 5..10 instead of being refused against the old length 2.
            if (m.tmin != lastTmin || m.tmax != lastTmax)
                length = m.tmax - m.tmin;
            if (!slideTimeInterval(m, length))
                return false;
            lastTmin = m.tmin;
            lastTmax = m.tmax;
        }
        ++n;
        // n is already the next frame's number: with a count of 5 the run ends when n reaches 6,
        // after frames 0 to 5.
        if (n == m_state.frameCount + 1 || m.stopRequested)
            return true;
        // Stop pressed while the run waited ends it before another frame starts.
        m_pacer.waitForNextFrame();
        if (m.stopRequested)
            return true;
    }
}

// Compares the size each picture was drawn at with its present one and draws it again where they
// differ. An empty size marks a picture this frame did not draw, which is skipped.
void SweepRun::redrawResized(FrameSizes drawnAt)
{
    const ModelState &m = m_ctx.model;
    // A window resized again while a picture is drawn anew (a drawing that lets messages run)
    // is caught up with a few times at most; the next frame is drawn at the size anyway.
    for (int attempt = 0; attempt < 3 && !m.stopRequested; ++attempt) {
        PictureTarget &dimetric = m_host.picture(SweepHost::Picture::Dimetric);
        PictureTarget &orthogonal = m_host.picture(SweepHost::Picture::Orthogonal);
        const bool dimetricResized = !drawnAt.dimetric.isEmpty()
                                     && dimetric.pixelSize() != drawnAt.dimetric;
        const bool orthogonalResized = !drawnAt.orthogonal.isEmpty()
                                       && orthogonal.pixelSize() != drawnAt.orthogonal;
        if (!dimetricResized && !orthogonalResized)
            return;
        if (dimetricResized) {
            // Noted anew before drawing, so the next attempt compares with this size and ends the
            // loop if nothing changed since.
            drawnAt.dimetric = dimetric.pixelSize();
            drawDimetric(dimetric, m_ctx);
        }
        // A stop that arrives while the dimetric picture is redrawn also spares this drawing.
        if (orthogonalResized && !m.stopRequested) {
            drawnAt.orthogonal = orthogonal.pixelSize();
            // The oscilloscope's trace is not run again: the frame it ended with, at the new
            // size, its notice (if any) already given.
            DrawContext again = m_ctx.lastFrameAgain();
            drawOrthogonal(orthogonal, again, m.alfa, m.beta, m_host.fixedScale());
        }
    }
}

} // namespace vortella
