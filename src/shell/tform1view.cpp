// TForm1: the view controls of the orthogonal picture. A scroll bar stores its angle or scale
// and redraws at once from the arrays already sampled; its field takes a typed value and
// moves the scroll bar.

#include "shell/tform1.h"

#include "model/modelstate.h"
#include "platform/core/numberformat.h"
#include "platform/core/numberreader.h"
#include "platform/core/rounding.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/handlerguard.h"
#include "platform/widgets/imagecontrol.h"
#include "render/orthogonalrenderer.h"
#include "settings/core/drawingmode.h"
#include "shell/appowner.h"

#include <QLineEdit>
#include <QScrollBar>

#include <numbers>

namespace vortella {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
// Beyond this many steps a redraw is too slow to follow the scroll bar.
constexpr double kSmoothSteps = 5000;

const QString kRotationHeading = QStringLiteral(
    "Динамическое отображение вращения графика затруднено из-за большого количества\r"
    "расчетных точек\r\rНеобходимо, чтобы шаг по оси времени был не менее ");
const QString kScaleHeading = QStringLiteral(
    "Динамическое изменение масштаба графика затруднено из-за большого количества\r"
    "расчетных точек\r\rНеобходимо, чтобы шаг по оси времени был не менее ");
// The unit is written with a Latin "c", as the program has always shown it.
const QString kSecondsOpen = QStringLiteral(" cек (");

} // namespace

void TForm1::ScrollBar1Change()
{
    const int position = scrollBar(1)->value();
    ModelState &m = m_owner.model();
    viewScrolled(m.AlfaSet, edit(18), QString::number(position), m.Alfa, position * kDegree,
                 kRotationHeading);
}

void TForm1::ScrollBar3Change()
{
    const int degrees = 360 - scrollBar(3)->value();
    ModelState &m = m_owner.model();
    viewScrolled(m.BetaSet, edit(17), QString::number(degrees), m.Beta, degrees * kDegree,
                 kRotationHeading);
}

void TForm1::ScrollBar2Change()
{
    const double r = (200 - scrollBar(2)->value()) / 100.0;
    ModelState &m = m_owner.model();
    viewScrolled(m.RSet, edit(19), formatNumber(r), m.R, r, kScaleHeading);
}

void TForm1::viewScrolled(bool &flag, QLineEdit *field, const QString &shown, double &target,
                          double value, const QString &warningHeading)
{
    runGuarded(m_owner.dialogs(), [&] {
        flag = true;
        field->setText(shown);
        target = value;
        if (m_owner.drawingMode().Oscilloscope)
            return;
        ModelState &m = m_owner.model();
        // Nothing to redraw before the first sampling (the scale controls can be opened by
        // the scale switch before any build).
        if (!m.DataReady)
            return;

        const double span = m.tmax - m.tmin;
        if (span / (kSmoothSteps + 1) > m.Step) {
            const QString inPeriods = formatNumber(span / (kSmoothSteps * m.Period));
            const QString text = warningHeading
                + formatNumber(roundToDecimals(span / kSmoothSteps, 3)) + kSecondsOpen
                + inPeriods + QStringLiteral(" периода)") + QStringLiteral("\r\r")
                + QStringLiteral("Указать другой шаг?");
            if (m_owner.dialogs().ask(text)) {
                edit(16)->setText(inPeriods);
                m.Step = span / kSmoothSteps;
                m_owner.pump().pump();
                Button1Click();
            }
        }
        redrawOrthogonal();
    });
}

void TForm1::redrawOrthogonal()
{
    ModelState &m = m_owner.model();
    if (!m.DataReady)
        return;
    m.StopRequested = false;
    DrawOrthogonal(*m_image2, m_owner.drawContext(), m.Alfa, m.Beta, fixedScale());
}

void TForm1::Edit18Change()
{
    viewFieldChanged(edit(18), scrollBar(1), m_owner.model().Alfa, kDegree, 360, false, 1);
}

void TForm1::Edit17Change()
{
    viewFieldChanged(edit(17), scrollBar(3), m_owner.model().Beta, kDegree, 360, true, 1);
}

void TForm1::Edit19Change()
{
    viewFieldChanged(edit(19), scrollBar(2), m_owner.model().R, 1, 2, true, 100);
}

// `top` is the largest value in the field's unit; the scroll bar runs 0..top*scale, inverted
// for the vertical ones, whose position grows downwards.
void TForm1::viewFieldChanged(QLineEdit *field, QScrollBar *bar, double &target, double factor,
                              int top, bool inverted, int scale)
{
    const auto value = readNumberAsTyped(field->text());
    if (!value) {
        beep();
        field->setText(QString());
        return;
    }
    target = static_cast<double>(*value * factor);
    const int full = top * scale;
    if (*value >= top) {
        bar->setValue(inverted ? 0 : full);
        field->setText(QString::number(top));
    } else if (*value == 0) {
        bar->setValue(inverted ? full : 0);
    } else if (*value > 0) {
        const int steps = static_cast<int>(roundHalfEven(*value * scale));
        bar->setValue(inverted ? full - steps : steps);
    }
}

} // namespace vortella
