#pragma once

#include <QString>

#include <array>

namespace vortella {

class PictureTarget;

// The value labels of a frame: A1, A2, w1, w2, fi1, fi2 and the frame number.
using SweepLabels = std::array<QString, 7>;

// One of the sweep's fields: the start or the end of a parameter row's range (row 0 is A1,
// 5 is fi2), or the frame count.
struct SweepField
{
    enum class Kind { Start, End, FrameCount };
    Kind kind = Kind::FrameCount;
    int row = 0;

    static constexpr SweepField start(int row) { return {Kind::Start, row}; }
    static constexpr SweepField end(int row) { return {Kind::End, row}; }
    static constexpr SweepField frameCount() { return {}; }
    constexpr bool operator==(const SweepField &) const = default;
};

// What a sweep asks of the place it runs in: the animation window beside the main window, or
// a program that writes the frames into a file and has fields but no widgets.
class SweepHost
{
public:
    enum class Picture { Dimetric, Orthogonal };

    virtual ~SweepHost() = default;

    // The sweep's own fields and the row switches (row 0 is A1, 5 is fi2).
    virtual QString fieldText(SweepField field) const = 0;
    virtual void setFieldText(SweepField field, const QString &text) = 0;
    virtual void focusField(SweepField field) = 0;
    virtual bool rowTicked(int row) const = 0;
    virtual void beep() = 0;
    // The keyword in the A1 start field puts these captions under the main pictures.
    virtual void showCredit(const QString &heading, const QString &line) = 0;

    // "Стоп" in place of "Старт" while a run is under way, and back.
    virtual void setRunning(bool running) = 0;
    virtual void showValues(const SweepLabels &labels) = 0;

    // The main window: its step field in periods, its build (throws InputError when the build
    // refused an input or failed), the variable scale, the angle fields to 0, the lock of its
    // six view controls and the settings window's depth-ordered switch.
    virtual void setStepInPeriods(const QString &text) = 0;
    virtual void rebuild() = 0;
    virtual void selectVariableScale() = 0;
    virtual bool fixedScale() const = 0;
    virtual void setAnglesToZero() = 0;
    virtual void setViewControlsEnabled(bool enabled) = 0;
    virtual void setDepthOrdered(bool on) = 0;

    virtual PictureTarget &picture(Picture picture) = 0;
    // Whether the frames need this picture drawn: a window shows both, a file takes one.
    virtual bool needsPicture(Picture picture) const
    {
        (void)picture;
        return true;
    }
    // The dimetric picture left empty in a run that does not draw it.
    virtual void clearDimetric() = 0;
    // Both pictures of frame n are drawn: a window shows them, a file takes them.
    virtual void frameDrawn(int n) { (void)n; }
};

} // namespace vortella
