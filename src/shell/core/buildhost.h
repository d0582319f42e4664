#pragma once

#include <QString>

namespace vortella {

class PictureTarget;

// What the build cycle asks of the window it runs for: the main window, or the command-line
// renderer, which has fields but no widgets.
class BuildHost
{
public:
    enum class Picture { Dimetric, Orthogonal };

    virtual ~BuildHost() = default;

    // The stop button in place of the build button while the cycle runs, and back.
    virtual void showStopButton() = 0;
    virtual void restoreBuildButtons() = 0;
    // Reads every input field into the model; throws InputError on a refusal (which has
    // restored the build buttons already).
    virtual void validateInputs() = 0;
    // The caption under a picture: red "Подождите, пожалуйста!" while it is drawn.
    virtual void setWaiting(Picture picture, bool waiting) = 0;
    // The angle controls, and the scale controls in the fixed scale mode, open after a build.
    virtual void enableViewControls() = 0;
    // Texts the oscilloscope questions put into the angle fields (Beta, Alfa)
    // and the step field in periods; a window runs their change handlers.
    virtual void setAngleFields(const QString &beta, const QString &alfa) = 0;
    virtual void setStepInPeriods(const QString &text) = 0;
    // The scale switch: "Фиксированный" or "Переменный".
    virtual bool fixedScale() const = 0;
    virtual PictureTarget &picture(Picture picture) = 0;
    // Whether the cycle may leave out its second sampling when it would only repeat the
    // first: the same inputs and nothing sampled in between give the same arrays to the last
    // bit. The window samples twice, as it always has; a host that only wants the pictures
    // may say yes.
    virtual bool skipsRepeatedSampling() const { return false; }
    // Whether a picture is shown at all. One that is not is not drawn; the other picture's
    // pixels do not depend on it.
    virtual bool showsPicture(Picture) const { return true; }
};

} // namespace vortella
