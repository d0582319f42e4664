#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QString>

namespace vortella {

class Dialogs;
class FramePacer;
class SweepHost;
struct DrawContext;
struct ModelState;
struct SweepState;

// One run of the parameter sweep: the questions, the field checks, then frame after frame
// sampling and both pictures with the ticked parameters stepped from their start to their
// end values (and, in oscilloscope mode, the time interval moved on by its own length), and
// at the end the model values put back. Window messages run between the steps of a frame, so
// any handler may run nested: stopRequested ends the run, and the run re-reads the model and
// the mode after each pump. Throws InputError on a refused field (the run is then idle again)
// or a failed build or sampling (the run has ended and put the model back).
class SweepRun
{
    Q_DECLARE_TR_FUNCTIONS(SweepRun)

public:
    // The texts as the Russian interface shows them (the sources of their translations).
    static const QString kPointCountQuestionStart;
    static const QString kLeftPictureQuestion;
    static const QString kAnglesQuestion;
    static const QString kIntervalExhaustedMessage;
    // The left picture's question in the program's language.
    static QString leftPictureQuestion();

    // Points a frame should not much exceed; a finer step is questioned.
    static constexpr int kRecommendedSteps = 5000;

    SweepRun(SweepHost &host, SweepState &state, DrawContext &ctx, Dialogs &dialogs,
             FramePacer &pacer)
        : m_host(host), m_state(state), m_ctx(ctx), m_dialogs(dialogs), m_pacer(pacer)
    {
    }

    void run();

    // The point-count question for the model's interval, or empty when the step is coarse
    // enough not to ask.
    static QString pointCountQuestion(const ModelState &model);

    // Moves the time interval on by its own length. False, leaving the model as it was, when
    // the moved interval would no longer be `length` within a thousandth, not finite, or not a
    // countable number of steps: far out on the time axis the additions stop being exact.
    static bool slideTimeInterval(ModelState &model, double length);

    // The state Stop leaves: "Старт" back, stopRequested set, the view controls open.
    static void stop(SweepHost &host, ModelState &model);
    // The end of a run: stopped, and the values the run saved put back into the model.
    static void finish(SweepHost &host, SweepState &state, ModelState &model);
    // Puts savedModel back when a run has saved one; nothing before the first run.
    static void restoreSavedModel(SweepState &state, ModelState &model);

private:
    void prepare();
    void checkFields();
    // False when the time interval could no longer move on.
    bool drawFrames(bool withDimetric);
    // The sizes, in device pixels, a frame's pictures were drawn at (empty for one not drawn).
    struct FrameSizes
    {
        QSize dimetric;
        QSize orthogonal;
    };
    // The pictures of the frame whose window was resized while the frame was drawn, drawn again
    // at their new size from the frame's samples before the frame is shown.
    void redrawResized(FrameSizes drawnAt);

    SweepHost &m_host;
    SweepState &m_state;
    DrawContext &m_ctx;
    Dialogs &m_dialogs;
    FramePacer &m_pacer;
    bool m_drawDimetric = true;
};

} // namespace vortella
