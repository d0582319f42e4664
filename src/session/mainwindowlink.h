#pragma once

#include "render/viewcontrolslock.h"
#include "shell/core/buildhost.h"

#include <QString>

class QWidget;

namespace vortella {

// What the animation window asks of the main window: its build, its view controls and the
// few of its controls a sweep changes.
class MainWindowLink : public BuildHost, public ViewControlsLock
{
public:
    // The main window itself: the screen it stands on and the close that ends a run.
    virtual QWidget &mainWidget() = 0;
    // The captions under the dimetric and the orthogonal picture.
    virtual void showCredit(const QString &dimetricCaption, const QString &orthogonalCaption) = 0;
    // "Переменный" in the scale switch.
    virtual void selectVariableScale() = 0;
    // Both pictures at once, so a frame reaches the screen before the next one starts.
    virtual void repaintPictures() = 0;
};

} // namespace vortella
