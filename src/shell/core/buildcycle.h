#pragma once

#include "shell/core/buildhost.h"

#include <QCoreApplication>
#include <QString>

namespace vortella {

class Dialogs;
struct DrawContext;

// The build: validate every input, sample, draw the dimetric picture, open the view controls,
// settle the angles and the scale, ask the oscilloscope questions, sample again and draw the
// orthogonal picture. The stop button only sets stopRequested: the drawings end early and the
// cycle runs on to its end. Throws InputError on refused input or a failed sampling.
class BuildCycle
{
    Q_DECLARE_TR_FUNCTIONS(BuildCycle)

public:
    // The questions as the Russian interface asks them (the sources of their translations).
    static const QString kOscilloscopeOnQuestion;
    static const QString kOscilloscopeOffQuestion;
    static const QString kOscilloscopeStepQuestion;

    BuildCycle(BuildHost &host, DrawContext &ctx, Dialogs &dialogs)
        : m_host(host), m_ctx(ctx), m_dialogs(dialogs)
    {
    }

    // The angle questions of the oscilloscope emulation left out: the angles stay as they
    // are (a lesson that states them has answered them). The step question still comes.
    BuildCycle &keepAngles()
    {
        m_keepAngles = true;
        return *this;
    }

    void run();

private:
    void askOscilloscopeQuestions();
    // The caption says "wait" while the picture is drawn.
    template<class Draw>
    void drawWaiting(BuildHost::Picture picture, Draw draw);

    BuildHost &m_host;
    DrawContext &m_ctx;
    Dialogs &m_dialogs;
    bool m_keepAngles = false;
};

} // namespace vortella
