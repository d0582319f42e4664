#pragma once

namespace vortella {

// What the main window asks of the other windows. The assembler answers, so the main window
// knows none of them.
class WindowRequests
{
public:
    virtual ~WindowRequests() = default;

    // The settings window, not modal.
    virtual void showSettings() = 0;
    // The enlarged view of the dimetric picture, or of the orthogonal one.
    virtual void openEnlarged(bool orthogonal) = 0;
    // The animation window, from its menu item.
    virtual void openAnimation() = 0;
    // The About window.
    virtual void showAbout() = 0;
};

} // namespace vortella
