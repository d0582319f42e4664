#pragma once

#include <cstdint>

namespace vortella {

struct ModelState;
struct DrawingMode;
struct ColorTable;
class DepthBuffers;
class MessagePump;
class Dialogs;
class ViewControlsLock;

// Which curves are shown: the main window's check boxes "a1(t)", "a2(t)", "a1(t) + a2(t)",
// mirrored here the moment they are clicked, so the renderers read a record, not a widget.
struct CurveSwitches
{
    bool showA1 = true;
    bool showA2 = true;
    bool showA3 = true;
};

// Everything a renderer reads besides its picture: the single instances held by the owner.
struct DrawContext
{
    ModelState &model;
    const DrawingMode &mode;
    const ColorTable &colors;
    const CurveSwitches &curves;
    DepthBuffers &depth;
    MessagePump &pump;
    // Message boxes a drawing shows; none when null.
    Dialogs *dialogs = nullptr;
    // The main window's view controls, which the oscilloscope emulation locks while it runs;
    // nothing to lock when null.
    ViewControlsLock *viewControls = nullptr;
    // Nobody watches the pictures being drawn (they go to a file): the oscilloscope emulation
    // draws only the frame it would leave.
    bool finalFramesOnly = false;
    // A frame drawn while the hand turns the orthogonal picture: its plain curves may come from
    // as few as this many of the points, evenly spread, first and last included. 0 (or as many
    // as there are) draws them whole, as every other drawing does.
    std::int32_t detailPoints = 0;

    // This drawing again after the oscilloscope's trace has run: only the frame it ended with,
    // and no message boxes (its notices were given).
    DrawContext lastFrameAgain() const
    {
        DrawContext again = *this;
        again.finalFramesOnly = true;
        again.dialogs = nullptr;
        return again;
    }
};

} // namespace vortella
