#pragma once

#include <QString>

namespace vortella {

class Dialogs;
class RenderForm;
struct DrawContext;
struct DrawingMode;
struct RenderOptions;

// What became of a sweep written into files.
struct SweepOutcome
{
    enum class Status { Written, Refused, NotWritten };
    Status status = Status::Written;
    QString text;  // the refusal's message, or why the files could not be written
};

// Runs the animation window's sweep after the form's build, with the options' ranges and
// frame count, and writes each frame of the picture asked for: into an animated GIF, or into
// numbered picture files. Progress goes to standard error when that is a terminal.
// The mode is the one the context reads, which the sweep may change.
SweepOutcome writeSweep(const RenderOptions &options, DrawContext &ctx, DrawingMode &mode,
                        RenderForm &form, Dialogs &dialogs);

// Hundredths of a second frame n stays: the times add up to n / fps exactly, rounded.
int frameDelay(int n, double fps);

}  // namespace vortella
