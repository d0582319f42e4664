#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace vortella {

class Dialogs;
enum class Field;
class InputFields;
class PictureTarget;
struct DrawContext;

// The view controls under the orthogonal picture, each a field and its scroll bar.
enum class ViewControl {
    Alfa,   // the horizontal scroll bar, degrees
    Beta,   // a vertical scroll bar, degrees, top position 360
    Scale,  // a vertical scroll bar, R in hundredths, top position 200
};

// What the view rules ask of the window beyond its fields.
class ViewControlsHost
{
public:
    virtual ~ViewControlsHost() = default;
    // Moves the scroll bar; when its position changes, the bar's handler runs
    // (ViewFields::barMoved), as it does in a window.
    virtual void setBarPosition(ViewControl control, int position) = 0;
    // The build button's click, run from inside a scroll bar's handler; a refusal shows its
    // message and ends only that build.
    virtual void rebuild() = 0;
    // The scale switch: "Фиксированный" or "Переменный".
    virtual bool fixedScale() const = 0;
    virtual PictureTarget &orthogonalPicture() = 0;
};

// The rules of the three fields and their scroll bars: a typed value moves the scroll bar,
// and a scroll bar that moves marks its value as the user's (alfaSet, betaSet, rSet), so the
// build keeps it instead of the default, and redraws the orthogonal picture.
class ViewFields
{
    Q_DECLARE_TR_FUNCTIONS(ViewFields)

public:
    // The control's field; its scroll bar runs from 0 to barMaximum. The window starts the bar
    // at barStart and the field with startText.
    static Field fieldOf(ViewControl control);
    static int barMaximum(ViewControl control);
    static int barStart(ViewControl control);
    static QString startText(ViewControl control);

    ViewFields(InputFields &fields, ViewControlsHost &host, DrawContext &ctx, Dialogs &dialogs)
        : m_fields(fields), m_host(host), m_ctx(ctx), m_dialogs(dialogs)
    {
    }

    // The field's change handler: stores the typed value and moves the scroll bar to it (the
    // top value at most; a negative value stays unshown). An unreadable text beeps and empties
    // the field.
    void fieldChanged(ViewControl control);
    // The scroll bar's handler: the value becomes the user's, the field shows it and the model
    // takes it. With the oscilloscope off and curves sampled it then redraws the orthogonal
    // picture, first offering a larger step when there are too many points to follow the bar
    // (Yes builds anew with it). Throws what the redraw or that build throws.
    void barMoved(ViewControl control, int position);
    // Draws the orthogonal picture anew from the arrays already sampled; a frame of the turning
    // hand may take its curves from fewer points (DrawContext::detailPoints, 0: all).
    void redrawOrthogonal(std::int32_t detailPoints = 0);

    // For gestures on the picture, which move the scroll bars many times and draw once a
    // frame. Moves the scroll bar, whose handler stores and shows the value but draws nothing.
    void moveBarWithoutDrawing(ViewControl control, int position);
    // While held, the scroll bars' handlers store and show their values but draw nothing (a
    // lesson's values typed in before its one build).
    void holdDrawing(bool held) { m_drawingHeld = held; }
    // Whether a moved scroll bar would draw: curves sampled and the oscilloscope switch clear.
    bool drawsOnMove() const;
    // The scroll bars' step question, asked only when a move would draw and ask, and not
    // again for the same interval and step once answered No: a gesture asks once when it
    // starts, not at every frame. Yes takes the larger step and builds anew, as the scroll
    // bars do. Throws what that build throws.
    void offerLargerStepOnce(ViewControl control);

private:
    struct StepKey
    {
        double tmin = 0;
        double tmax = 0;
        double step = 0;
        friend bool operator==(const StepKey &, const StepKey &) = default;
    };

    bool stepWarningDue() const;
    // The question; true when Yes took the larger step and built anew.
    bool offerLargerStep(ViewControl control);

    InputFields &m_fields;
    ViewControlsHost &m_host;
    DrawContext &m_ctx;
    Dialogs &m_dialogs;
    bool m_drawingHeld = false;
    std::optional<StepKey> m_declined;
};

} // namespace vortella
