#include "cli/renderform.h"

#include "model/modelstate.h"
#include "base/handlerguard.h"
#include "render/drawcontext.h"
#include "shell/core/buildcycle.h"

#include <algorithm>

namespace vortella {

namespace {

constexpr ViewControl kViewControls[] = {ViewControl::Alfa, ViewControl::Beta,
                                         ViewControl::Scale};

} // namespace

RenderForm::RenderForm(DrawContext &ctx, Dialogs &dialogs, Picture shown, QSize size)
    : m_ctx(ctx),
      m_dialogs(dialogs),
      m_shown(shown),
      m_validation(*this, ctx.model, dialogs, ctx.pump),
      m_unitFields(*this, ctx.model),
      m_viewFields(*this, *this, ctx, dialogs),
      m_dimetric(shown == Picture::Dimetric ? size : QSize(1, 1)),
      m_orthogonal(shown == Picture::Orthogonal ? size : QSize(1, 1))
{
    // The window's start: view fields and scroll bars at their places, no handler run.
    for (ViewControl c : kViewControls) {
        m_texts[static_cast<size_t>(ViewFields::fieldOf(c))] = ViewFields::startText(c);
        m_bars[static_cast<size_t>(c)] = ViewFields::barStart(c);
    }
    // Then the inputs, and every unit handler once more, as the window's creation does.
    for (const auto &[field, text] : UnitFields::startTexts())
        setText(field, text);
    for (Field field : UnitFields::handledFields())
        m_unitFields.fieldChanged(field);
    ModelState &m = ctx.model;
    m.alfaSet = false;
    m.betaSet = false;
    m.rSet = false;
}

void RenderForm::setUnits(bool circular, bool radians, bool periods)
{
    m_circular = circular;
    m_radians = radians;
    m_periods = periods;
}

OffscreenTarget &RenderForm::target(Picture picture)
{
    return picture == Picture::Dimetric ? m_dimetric : m_orthogonal;
}

QString RenderForm::text(Field field) const
{
    return m_texts.at(static_cast<size_t>(field));
}

// Like a field's change event, the handler runs only when the text really changes.
void RenderForm::setText(Field field, const QString &text)
{
    QString &held = m_texts.at(static_cast<size_t>(field));
    if (held == text)
        return;
    held = text;
    if (m_unitFields.fieldChanged(field))
        return;
    for (ViewControl c : kViewControls) {
        if (ViewFields::fieldOf(c) == field)
            m_viewFields.fieldChanged(c);
    }
}

void RenderForm::setAngleFields(const QString &beta, const QString &alfa)
{
    setText(ViewFields::fieldOf(ViewControl::Beta), beta);
    setText(ViewFields::fieldOf(ViewControl::Alfa), alfa);
}

// A scroll bar keeps its position within its range and runs its handler on a change.
void RenderForm::setBarPosition(ViewControl control, int position)
{
    const int clamped = std::clamp(position, 0, ViewFields::barMaximum(control));
    int &held = m_bars[static_cast<size_t>(control)];
    if (held == clamped)
        return;
    held = clamped;
    runGuarded(m_dialogs, [&] { m_viewFields.barMoved(control, clamped); });
}

void RenderForm::build()
{
    BuildCycle(*this, m_ctx, m_dialogs).run();
}

// A build started from inside a handler shows its refusal as the window's guard would, and
// the handler goes on.
void RenderForm::rebuild()
{
    runGuarded(m_dialogs, [&] { build(); });
}

} // namespace vortella
