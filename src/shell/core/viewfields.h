#pragma once

#include <QString>

namespace vortella {

struct ModelState;

// The view controls under the orthogonal picture, each a field and its scroll bar.
enum class ViewControl {
    Alfa,   // Edit18 and the horizontal ScrollBar1, degrees
    Beta,   // Edit17 and the vertical ScrollBar3, degrees, top position 360
    Scale,  // Edit19 and the vertical ScrollBar2, R in hundredths, top position 200
};

// What the view rules ask of the window they run for. A window's field and scroll bar run
// their handlers when their text or position changes; a host without widgets calls
// ViewFields::fieldChanged and ViewFields::barMoved itself in the same cases.
class ViewControlsHost
{
public:
    virtual ~ViewControlsHost() = default;
    virtual QString viewText(ViewControl control) const = 0;
    virtual void setViewText(ViewControl control, const QString &text) = 0;
    virtual void setBarPosition(ViewControl control, int position) = 0;
    virtual void beep() = 0;
};

// The rules of the three fields and their scroll bars: a typed value moves the scroll bar,
// and a scroll bar that moves marks its value as the user's (AlfaSet, BetaSet, RSet) so the
// build keeps it instead of the default.
class ViewFields
{
public:
    // A scroll bar runs from 0 to barMaximum; the window starts it at barStart and its field
    // with startText.
    static int barMaximum(ViewControl control);
    static int barStart(ViewControl control);
    static QString startText(ViewControl control);

    ViewFields(ViewControlsHost &host, ModelState &model) : m_host(host), m_model(model) {}

    // The field's change handler: stores the typed value and moves the scroll bar to it (the
    // top value at most; a negative value stays unshown). An unreadable text beeps and empties
    // the field.
    void fieldChanged(ViewControl control);
    // The scroll bar's handler up to its redraw: the value becomes the user's, the field
    // shows it and the model takes it.
    void barMoved(ViewControl control, int position);

private:
    ViewControlsHost &m_host;
    ModelState &m_model;
};

} // namespace vortella
