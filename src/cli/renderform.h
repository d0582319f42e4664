#pragma once

#include "render/offscreentarget.h"
#include "shell/core/buildhost.h"
#include "shell/core/inputfields.h"
#include "shell/core/inputvalidation.h"
#include "shell/core/unitfields.h"
#include "shell/core/viewfields.h"

#include <QSize>
#include <QString>

#include <array>
#include <optional>

namespace vortella {

class Dialogs;
struct DrawContext;

// The main window without widgets: its field texts, unit switches, scroll bar positions and
// scale switch, with the window's own rules behind them (InputValidation, UnitFields,
// ViewFields) and its build (BuildCycle) drawing into two offscreen pictures. A text or a
// position that changes runs the handler the window's control would run.
class RenderForm : public BuildHost, public InputFields, public ViewControlsHost
{
public:
    // The picture asked for has the given size; the other one is left undrawn where the build
    // allows it, in a picture of one pixel where a handler draws it all the same.
    RenderForm(DrawContext &ctx, Dialogs &dialogs, Picture shown, QSize size);

    // The unit switches "круговая", "в радианах", "в периодах".
    void setUnits(bool circular, bool radians, bool periods);
    // The scale switch: "Фиксированный" (true) or "Переменный".
    void setFixedScale(bool fixed) { m_fixedScale = fixed; }

    // The build button's click. Throws InputError on refused input (or a failed sampling).
    void build();

    OffscreenTarget &target(Picture picture);

    // InputFields
    QString text(Field field) const override;
    void setText(Field field, const QString &text) override;
    void showDerived(Field field, const QString &text) override { setText(field, text); }
    // The field a refusal names, for its message.
    void focus(Field field) override { m_refusedField = field; }
    std::optional<Field> refusedField() const { return m_refusedField; }
    bool circular() const override { return m_circular; }
    bool radians() const override { return m_radians; }
    bool periods() const override { return m_periods; }
    void beep() override {}
    void showCredit(const QString &, const QString &) override {}
    void restoreBuildButtons() override {}

    // BuildHost
    void showStopButton() override {}
    void validateInputs() override { m_validation.validateAll(); }
    void setWaiting(Picture, bool) override {}
    void enableViewControls() override {}
    void setAngleFields(const QString &beta, const QString &alfa) override;
    void setStepInPeriods(const QString &text) override { setText(Field::StepPeriods, text); }
    bool fixedScale() const override { return m_fixedScale; }
    PictureTarget &picture(Picture picture) override { return target(picture); }
    // Only the pictures count here, not the window's timing.
    bool skipsRepeatedSampling() const override { return true; }
    bool showsPicture(Picture picture) const override { return picture == m_shown; }

    // ViewControlsHost
    void setBarPosition(ViewControl control, int position) override;
    void rebuild() override;
    PictureTarget &orthogonalPicture() override { return m_orthogonal; }

private:
    DrawContext &m_ctx;
    Dialogs &m_dialogs;
    Picture m_shown;
    InputValidation m_validation;
    UnitFields m_unitFields;
    ViewFields m_viewFields;
    OffscreenTarget m_dimetric;
    OffscreenTarget m_orthogonal;

    std::array<QString, kFieldCount> m_texts;  // by Field
    std::array<int, 3> m_bars;        // by ViewControl
    bool m_circular = true;
    bool m_radians = false;
    bool m_periods = true;
    bool m_fixedScale = true;
    std::optional<Field> m_refusedField;
};

} // namespace vortella
