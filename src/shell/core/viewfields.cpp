/*
 * Keeps the text field, the scroll bar and the model value of Alfa, Beta and R in step, and
 * redraws the orthogonal picture as they change. A typed number goes to the model and then to the
 * bar; a moved bar writes the text and the model value, then draws unless drawing is held or there
 * is nothing to draw. When the time step is too fine for smooth redrawing, the user is offered a
 * larger one, and accepting it rebuilds the picture.
 */
#include "shell/core/viewfields.h"

#include "model/modelstate.h"
#include "hosts/dialogs.h"
#include "hosts/messagepump.h"
#include "base/numberformat.h"
#include "base/numberreader.h"
#include "base/rounding.h"
#include "base/sharedmessages.h"
#include "render/drawcontext.h"
#include "render/orthogonalrenderer.h"
#include "render/drawingmode.h"
#include "shell/core/inputfields.h"

#include <QCoreApplication>

#include <numbers>

namespace vortella {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
// Beyond this many steps a redraw is too slow to follow the scroll bar.
constexpr double kSmoothSteps = 5000;

// Both headings stop in mid-sentence: offerLargerStep appends the proposed step and the end of the
// question.
const char *const kRotationHeading = QT_TRANSLATE_NOOP(
    "ViewFields", "Динамическое отображение вращения графика затруднено из-за большого количества\r"
                  "расчетных точек\r\rНеобходимо, чтобы шаг по оси времени был не менее ");
const char *const kScaleHeading = QT_TRANSLATE_NOOP(
    "ViewFields", "Динамическое изменение масштаба графика затруднено из-за большого количества\r"
                  "расчетных точек\r\rНеобходимо, чтобы шаг по оси времени был не менее ");

// How a field's number maps onto its scroll bar: the bar runs 0..top*scale, inverted for the
// vertical ones, whose position grows downwards.
struct FieldRule
{
    double factor;  // typed number -> model unit
    int top;        // largest value in the field's unit
    bool inverted;
    int scale;      // bar positions per field unit
};

FieldRule ruleOf(ViewControl control)
{
    switch (control) {
    case ViewControl::Alfa:
        return {kDegree, 360, false, 1};
    case ViewControl::Beta:
        return {kDegree, 360, true, 1};
    case ViewControl::Scale:
        break;
    }
    return {1, 2, true, 100};
}

struct Target
{
    double &value;
    bool &set;
};

// The references point into the model itself, so writing through a Target changes the model; it
// must not outlive m.
Target targetOf(ModelState &m, ViewControl control)
{
    switch (control) {
    case ViewControl::Alfa:
        return {m.alfa, m.alfaSet};
    case ViewControl::Beta:
        return {m.beta, m.betaSet};
    case ViewControl::Scale:
        break;
    }
    return {m.R, m.rSet};
}

} // namespace

Field ViewFields::fieldOf(ViewControl control)
{
    switch (control) {
    case ViewControl::Alfa:
        return Field::Alfa;
    case ViewControl::Beta:
        return Field::Beta;
    case ViewControl::Scale:
        break;
    }
    return Field::Scale;
}

int ViewFields::barMaximum(ViewControl control)
{
    const FieldRule rule = ruleOf(control);
    return rule.top * rule.scale;
}

int ViewFields::barStart(ViewControl control)
{
    // Bar positions, not field values: 315 on the inverted Beta bar is 45 degrees and 100 on the R
    // bar is R 1, matching startText.
    switch (control) {
    case ViewControl::Alfa:
        return 45;
    case ViewControl::Beta:
        return 360 - 45;
    case ViewControl::Scale:
        break;
    }
    return 200 - 100;
}

QString ViewFields::startText(ViewControl control)
{
    return control == ViewControl::Scale ? QStringLiteral("1") : QStringLiteral("45");
}

void ViewFields::fieldChanged(ViewControl control)
{
    const Field field = fieldOf(control);
    const FieldRule rule = ruleOf(control);
    const auto value = readNumberAsTyped(m_fields.text(field));
    if (!value) {
        m_fields.beep();
        m_fields.setText(field, QString());
        return;
    }
    targetOf(m_ctx.model, control).value = static_cast<double>(*value * rule.factor);
    const int full = rule.top * rule.scale;
    // Numbers at or above the top go to the bar's end and the text is cut back to the top, so 400
    // typed for Alfa becomes 360.
    if (*value >= rule.top) {
        m_host.setBarPosition(control, rule.inverted ? 0 : full);
        m_fields.setText(field, QString::number(rule.top));
    } else if (*value == 0) {
        m_host.setBarPosition(control, rule.inverted ? full : 0);
    } else if (*value > 0) {
        // The bar knows only whole steps. R 0.25 gives 25 steps, which on the inverted bar of 200
        // is position 175.
        const int steps = static_cast<int>(roundHalfEven(*value * rule.scale));
        m_host.setBarPosition(control, rule.inverted ? full - steps : steps);
    }
}

void ViewFields::barMoved(ViewControl control, int position)
{
    QString shown;
    double value = 0;
    switch (control) {
    case ViewControl::Alfa:
        shown = QString::number(position);
        value = position * kDegree;
        break;
    case ViewControl::Beta: {
        const int degrees = 360 - position;
        shown = QString::number(degrees);
        value = degrees * kDegree;
        break;
    }
    case ViewControl::Scale: {
        const double r = (200 - position) / 100.0;
        shown = formatNumber(r);
        value = r;
        break;
    }
    }
    ModelState &m = m_ctx.model;
    const Target target = targetOf(m, control);
    target.set = true;
    m_fields.setText(fieldOf(control), shown);
    // Stored after the text is set, so the bar's own value stands even if a change of text writes
    // to the model too.
    target.value = value;

    // Text and model have already followed the bar here; a hold skips only the question and the
    // drawing.
    if (m_drawingHeld || !drawsOnMove())
        return;
    if (stepWarningDue())
        offerLargerStep(control);
    redrawOrthogonal();
}

bool ViewFields::drawsOnMove() const
{
    // Nothing to redraw before the first sampling (the scale controls can be opened by the
    // scale switch before any build).
    return !m_ctx.mode.oscilloscope && m_ctx.model.dataReady;
}

bool ViewFields::stepWarningDue() const
{
    const ModelState &m = m_ctx.model;
    // Dividing by one step more than offerLargerStep does leaves a margin, so an accepted step
    // does not raise the question again through rounding. For a span of 50 the limit is just under
    // 0.01: a step of 0.005 is reported, the offered 0.01 is not.
    return (m.tmax - m.tmin) / (kSmoothSteps + 1) > m.step;
}

bool ViewFields::offerLargerStep(ViewControl control)
{
    ModelState &m = m_ctx.model;
    const double span = m.tmax - m.tmin;
    // The field counts in periods and the model in seconds, so the step is worked out in both;
    // period must not be 0. A span of 60 with a period of 0.6 gives 0.012 seconds, or 0.02
    // periods.
    const double periods = span / (kSmoothSteps * m.period);
    const QString inPeriods = formatNumber(periods);
    const QString text =
        tr(control == ViewControl::Scale ? kScaleHeading : kRotationHeading)
        + stepQuestionEnd(roundToDecimals(span / kSmoothSteps, 3), periods);
    if (!m_dialogs.ask(text))
        return false;
    m_fields.setText(Field::StepPeriods, inPeriods);
    // The model takes the unrounded step; the three decimals are for the question's text alone.
    m.step = span / kSmoothSteps;
    m_ctx.pump.pump();
    m_host.rebuild();
    return true;
}

void ViewFields::moveBarWithoutDrawing(ViewControl control, int position)
{
    // Only the bar's own handler runs inside; it lets no messages run.
    const bool held = m_drawingHeld;
    m_drawingHeld = true;
    try {
        m_host.setBarPosition(control, position);
    } catch (...) {
        // The earlier hold comes back on failure too, or later bar moves would go undrawn.
        // Restoring the saved value instead of false keeps an outer hold in force.
        m_drawingHeld = held;
        throw;
    }
    m_drawingHeld = held;
}

void ViewFields::offerLargerStepOnce(ViewControl control)
{
    if (!drawsOnMove() || !stepWarningDue())
        return;
    const ModelState &m = m_ctx.model;
    const StepKey key{m.tmin, m.tmax, m.step};
    // Only the last refusal is remembered, by exact limits and step: changing one of them allows
    // the question again, while switching from rotation to scaling does not.
    if (m_declined == key)
        return;
    if (!offerLargerStep(control))
        m_declined = key;
}

void ViewFields::redrawOrthogonal(std::int32_t detailPoints)
{
    ModelState &m = m_ctx.model;
    if (!m.dataReady)
        return;
    // A stop requested before this drawing must not carry over into it.
    m.stopRequested = false;
    // The detail is this drawing's alone: one run nested inside it draws whole.
    DrawContext ctx = m_ctx;
    ctx.detailPoints = detailPoints;
    drawOrthogonal(m_host.orthogonalPicture(), ctx, m.alfa, m.beta, m_host.fixedScale());
}

} // namespace vortella
