/*
 * Runs a parameter sweep offscreen and stores its frames, either as one animated GIF or as
 * numbered picture files. writeSweep copies the options into a host, and SweepRun drives that
 * host, which hands back frames through onFrame. The callback writes the frame, shows the
 * progress, and on a failure keeps the reason and raises the stop flag in the model that the
 * context shares. After the run the kept reason decides the outcome: an empty one lets the GIF be
 * finished, any other removes the numbered frames.
 */
#include "cli/rendersweep.h"

#include "animation/core/framepacer.h"
#include "animation/core/offscreensweephost.h"
#include "animation/core/sweeprun.h"
#include "animation/core/sweepstate.h"
#include "cli/gifwriter.h"
#include "files/picturefile.h"
#include "cli/renderform.h"
#include "cli/renderoptions.h"
#include "model/modelstate.h"
#include "base/inputerror.h"
#include "render/canvas.h"
#include "render/drawcontext.h"
#include "render/drawingmode.h"

#include <QCoreApplication>

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <memory>

#include <unistd.h>

namespace vortella {

namespace {

// The sweep's view of the command: its fields from the options, the form standing in for the
// main window, and the picture asked for at its size (the other one in a single pixel).
class RenderSweepHost : public OffscreenSweepHost
{
public:
    RenderSweepHost(RenderForm &form, Picture shown, QSize size)
        : OffscreenSweepHost(shown == Picture::Dimetric ? size : QSize(1, 1),
                             shown == Picture::Orthogonal ? size : QSize(1, 1)),
          m_form(form)
    {
        // The other picture, which the file does not take, is not drawn at all.
        needsDimetric = shown == Picture::Dimetric;
        needsOrthogonal = shown == Picture::Orthogonal;
    }

    void setStepInPeriods(const QString &text) override { m_form.setStepInPeriods(text); }
    void rebuild() override { m_form.build(); }
    void selectVariableScale() override { m_form.setFixedScale(false); }
    bool fixedScale() const override { return m_form.fixedScale(); }
    // The form's angle fields hold text as typed, so zero goes in as the text "0", not as a
    // number.
    void setAnglesToZero() override
    {
        m_form.setAngleFields(QStringLiteral("0"), QStringLiteral("0"));
    }

private:
    // Held by reference: the form must outlive the host, as it does in writeSweep, where the host
    // is local.
    RenderForm &m_form;
};

// "кадр k из N" on one line of the terminal, a few times a second.
class Progress
{
public:
    // Asked once: with standard error sent to a file or a pipe, frame() prints nothing, so no
    // carriage returns end up in a log.
    Progress() : m_shown(::isatty(::fileno(stderr)) == 1) { m_clock.start(); }
    ~Progress()
    {
        // The counter line is left open by "\r"; this ends it so that the next message starts on a
        // line of its own.
        if (m_printed)
            std::fputc('\n', stderr);
    }
    void frame(int n, int count)
    {
        // The first call and the last frame get through whatever the clock says; in between, a
        // call less than 100 ms after the last print is dropped, so the line still ends on the
        // full count.
        if (!m_shown || (n != count && m_clock.elapsed() < 100 && m_printed))
            return;
        m_clock.restart();
        m_printed = true;
        std::fprintf(stderr, "\r%s",
                     QCoreApplication::translate("RenderSweep", "кадр %1 из %2")
                         .arg(n)
                         .arg(count)
                         .toUtf8()
                         .constData());
        std::fflush(stderr);
    }

private:
    bool m_shown;
    bool m_printed = false;
    QElapsedTimer m_clock;
};

}  // namespace

int frameDelay(int n, double fps)
{
    // Rounds the running time, not the single delay, so rounding errors don't add up. At 30 fps
    // the times 0, 3.33, 6.67 and 10 round to 0, 3, 7 and 10, which gives delays of 3, 4 and 3.
    // fps must not be zero.
    auto at = [fps](int frame) { return std::llround(100.0 * frame / fps); };
    return static_cast<int>(at(n + 1) - at(n));
}

SweepOutcome writeSweep(const RenderOptions &o, DrawContext &ctx, DrawingMode &mode,
                        RenderForm &form, Dialogs &dialogs)
{
    const auto shown = o.view == RenderOptions::View::Dimetric ? SweepHost::Picture::Dimetric
                                                               : SweepHost::Picture::Orthogonal;
    RenderSweepHost host(form, shown, o.pictureSize());
    host.frameCount = o.frames;
    for (const auto &[row, range] : o.sweep) {
        // at() throws for a parameter number outside the host's rows; rows the sweep doesn't name
        // keep their defaults.
        OffscreenSweepHost::Row &r = host.rows.at(static_cast<size_t>(row));
        r.ticked = true;
        r.start = range.first;
        r.end = range.second;
    }
    host.onDepthOrdered = [&mode](bool on) { mode.depthOrdered = on; };

    SweepState state;
    std::unique_ptr<GifWriter> gif;
    if (o.format == RenderOptions::Format::Gif)
        gif = std::make_unique<GifWriter>(o.output);
    // Used for numbered files alone; with a GIF the writer takes the image and this name is not
    // read.
    const char *format = o.format == RenderOptions::Format::Bmp ? "BMP" : "PNG";
    Progress progress;
    QString failure;
    // A run that fails leaves no part of itself behind: a GIF is put in place only when whole,
    // numbered frames are removed again.
    QStringList written;
    const auto removeWritten = [&written] {
        for (const QString &frame : written)
            QFile::remove(frame);
    };
    host.onFrame = [&](int n, const OffscreenTarget &dimetric, const OffscreenTarget &orthogonal) {
        const auto &image = (shown == SweepHost::Picture::Dimetric ? dimetric : orthogonal).image();
        if (!image)
            failure = QStringLiteral("no picture was drawn");
        else if (gif)
            failure = gif->addFrame(*image, frameDelay(n, o.fps));
        else if (failure = writePictureFile(*image, o.framePath(n), format); failure.isEmpty())
            written << o.framePath(n);
        // An empty text stands for success in the writers' answers as well as here.
        if (failure.isEmpty()) {
            progress.frame(n, state.frameCount);
        } else {
            // The bare cause gets the path it belongs to: the one output for a GIF, this frame's
            // own file otherwise.
            failure =
                QStringLiteral("cannot write %1: %2").arg(gif ? o.output : o.framePath(n), failure);
            ctx.model.stopRequested = true;  // the run ends after this frame
        }
    };

    FramePacer unpaced;
    try {
        SweepRun(host, state, ctx, dialogs, unpaced).run();
    } catch (const PictureMemoryError &) {
        // The list of written frames dies with this function, so they have to go before the
        // exception leaves it.
        removeWritten();
        throw;
    } catch (const InputError &e) {
        removeWritten();
        return {SweepOutcome::Status::Refused, e.message()};
    }
    if (failure.isEmpty() && gif) {
        if (const QString f = gif->finish(); !f.isEmpty())
            failure = QStringLiteral("cannot write %1: %2").arg(o.output, f);
    }
    if (!failure.isEmpty()) {
        // For a GIF the list is empty and this does nothing, since its frames are not entered
        // there.
        removeWritten();
        return {SweepOutcome::Status::NotWritten, failure};
    }
    return {};
}

}  // namespace vortella
