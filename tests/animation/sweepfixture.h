#pragma once

// The main window and the animation window for real on the offscreen platform, with scripted
// dialogs that can look at the windows when a message comes, a pump with a hook standing in
// for a handler that runs between the steps of a frame, and a clock that waits no real time.

#include "animation/core/framepacer.h"
#include "animation/sweepwindow.h"
#include "shell/formfixture.h"

#include <QAction>
#include <QLabel>

#include <functional>
#include <vector>
#include "forms/controlsbyname.h"

namespace vortella::testing {

class ProbeDialogs : public ScriptedDialogs
{
public:
    void message(const QString &text) override
    {
        if (onMessage)
            onMessage();
        ScriptedDialogs::message(text);
    }
    std::function<void()> onMessage;
};

// Time passes only when the run waits (and when a test moves it on).
class FakeClock : public SweepClock
{
public:
    std::chrono::nanoseconds now() override { return t; }
    void runMessagesFor(std::chrono::nanoseconds d) override
    {
        waits.push_back(d);
        t += d;
        QCoreApplication::processEvents();
    }
    std::chrono::nanoseconds t{0};
    std::vector<std::chrono::nanoseconds> waits;
};

struct SweepFixture
{
    ProbeDialogs dialogs;
    EventPump pump;
    AppOwner owner{dialogs, pump};
    FakeClock clock;
    MainWindow *form = nullptr;
    SweepWindow *sweepWindow = nullptr;

    // Frames seen by the pump: each time Label33 shows a new frame number, the texts of the
    // value labels then.
    struct Frame
    {
        QStringList values;  // Label25..Label30, Label33
        double tmin, tmax;
    };
    std::vector<Frame> frames;
    // Runs at every pump with the number of the frame shown.
    std::function<void(int)> betweenSteps;

    explicit SweepFixture(const QStringList &mainFields = {})
    {
        owner.createWindows();
        form = owner.mainWindow();
        sweepWindow = owner.sweepWindow();
        sweepWindow->setClock(&clock);
        form->show();
        setTexts(form, mainFields);
        form->buildClicked();
        // The menu item, as the user chooses it.
        form->findChild<QAction *>(QStringLiteral("About1"))->trigger();
        pump.hook = [this] {
            const QString frame = findLabel(*sweepWindow, 33)->text();
            if (frame.isEmpty())
                return;
            if (frames.empty() || frames.back().values.last() != frame) {
                QStringList values;
                for (int n : {25, 26, 27, 28, 29, 30, 33})
                    values << findLabel(*sweepWindow, n)->text();
                frames.push_back({values, model().tmin, model().tmax});
            }
            if (betweenSteps)
                betweenSteps(frame.toInt());
        };
    }

    ModelState &model() { return owner.model(); }

    // Ticks exactly the given rows (1..6) and sets the sweep's fields ("n=text").
    void setSweep(std::initializer_list<int> rows, const QStringList &fields)
    {
        for (int n = 1; n <= 6; ++n)
            findCheckBox(*sweepWindow, n)->setChecked(false);
        for (int n : rows)
            findCheckBox(*sweepWindow, n)->setChecked(true);
        for (const QString &entry : fields) {
            const qsizetype eq = entry.indexOf(QLatin1Char('='));
            findEdit(*sweepWindow, entry.left(eq).toInt())->setText(entry.mid(eq + 1));
        }
    }

    // The label's text in every frame seen.
    QStringList column(int label) const
    {
        const int index = label == 33 ? 6 : label - 25;
        QStringList out;
        for (const Frame &f : frames)
            out << f.values[index];
        return out;
    }

    bool idle() const
    {
        return findButton(*sweepWindow, 1)->isEnabled() && !findButton(*sweepWindow, 1)->isHidden()
               && !findButton(*sweepWindow, 2)->isEnabled() && findButton(*sweepWindow, 2)->isHidden();
    }
};

} // namespace vortella::testing
