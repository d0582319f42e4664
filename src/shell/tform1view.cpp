// TForm1: the view controls of the orthogonal picture. A scroll bar stores its angle or scale
// and redraws at once from the arrays already sampled; its field takes a typed value and
// moves the scroll bar.

#include "shell/tform1.h"

#include "model/modelstate.h"
#include "platform/core/numberformat.h"
#include "platform/core/rounding.h"
#include "platform/widgets/handlerguard.h"
#include "platform/widgets/imagecontrol.h"
#include "render/orthogonalrenderer.h"
#include "settings/core/drawingmode.h"
#include "shell/appowner.h"
#include "shell/core/viewfields.h"

#include <QLineEdit>
#include <QScrollBar>

namespace vortella {

namespace {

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
    viewScrolled(ViewControl::Alfa, scrollBar(1), kRotationHeading);
}

void TForm1::ScrollBar3Change()
{
    viewScrolled(ViewControl::Beta, scrollBar(3), kRotationHeading);
}

void TForm1::ScrollBar2Change()
{
    viewScrolled(ViewControl::Scale, scrollBar(2), kScaleHeading);
}

void TForm1::viewScrolled(ViewControl control, QScrollBar *bar, const QString &warningHeading)
{
    runGuarded(m_owner.dialogs(), [&] {
        m_viewFields->barMoved(control, bar->value());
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
    m_viewFields->fieldChanged(ViewControl::Alfa);
}

void TForm1::Edit17Change()
{
    m_viewFields->fieldChanged(ViewControl::Beta);
}

void TForm1::Edit19Change()
{
    m_viewFields->fieldChanged(ViewControl::Scale);
}

} // namespace vortella
