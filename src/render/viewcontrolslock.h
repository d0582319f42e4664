#pragma once

namespace vortella {

// The view controls of the main window (both angle scroll bars and fields, the scale scroll bar
// and field), as a drawing may lock them while it runs without knowing any widget.
class ViewControlsLock
{
public:
    virtual ~ViewControlsLock() = default;
    virtual void setViewControlsEnabled(bool enabled) = 0;
};

} // namespace vortella
