// Turning the picture by hand through the real windows (offscreen): a scripted drag of 200
// motion events, each a new angle and each followed by a display frame, so every event is
// drawn; the time per iteration is one motion event with its frame (ms_per_frame and fps count
// the frames drawn, wall-clock). In the main window's picture (297 × 139), in the enlarged
// view's at 1920 × 1080 and in projector mode's on a 1920 × 1080 screen (BM_ProjectorDragFrame:
// the orthogonal picture beside the dimetric one, lines three pixels wide), at 600 000 steps.
//
// The frames of a drag are drawn from as few points as keep them within the display's frame;
// `detail` says which display: 0 one so slow that every frame is whole (the picture of the
// scroll bars and of the release), 1 a 60 Hz one on this machine, 2 a 60 Hz one on a machine
// four times slower (a quarter of the frame here), 3 one so fast that the fewest points are
// drawn (four per pixel column). drawn_points is the mean number of points per frame.

#include "hosts/messagepump.h"
#include "platform/monotonicclock.h"
#include "hosts/scripteddialogs.h"
#include "hosts/widgets/imagecontrol.h"
#include "app/appowner.h"
#include "shell/core/redrawcoalescer.h"
#include "shell/core/turnrules.h"
#include "shell/picturegrip.h"
#include "shell/mainwindow.h"
#include "shell/projectorview.h"
#include "views/enlargedview.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include <chrono>
#include <cmath>
#include <memory>

using namespace vortella;

namespace {

constexpr int kMotionEvents = 200;
// The start-up inputs (50 periods) in 600 000 steps.
const QString kStepPeriods = QStringLiteral("0,0000833333333333333");

class EventPump : public MessagePump
{
public:
    void pump() override { QCoreApplication::processEvents(); }
    void sleepMs(int) override {}
};

class HandTicker : public FrameTicker
{
public:
    explicit HandTicker(std::chrono::nanoseconds interval) : m_interval(interval) {}
    void schedule() override { scheduled = true; }
    void cancel() override { scheduled = false; }
    std::chrono::nanoseconds now() const override { return m_clock.now(); }
    std::chrono::nanoseconds frameInterval() const override { return m_interval; }
    bool scheduled = false;

private:
    SteadyClock m_clock;
    std::chrono::nanoseconds m_interval;
};

enum Detail { Whole, At60Hz, At60HzFourTimesSlower, Fewest };

std::chrono::nanoseconds displayFrame(Detail detail)
{
    using namespace std::chrono;
    switch (detail) {
    case Whole: return hours(1);
    case At60Hz: return nanoseconds(1'000'000'000 / 60);
    case At60HzFourTimesSlower: return nanoseconds(1'000'000'000 / 60 / 4);
    case Fewest: return nanoseconds(1);
    }
    return {};
}

void send(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The program with one build at 600 000 steps, shared by the benchmarks.
struct Program
{
    ScriptedDialogs dialogs;  // No: the step question keeps the step
    EventPump pump;
    AppOwner owner{dialogs, pump};
    MainWindow *form = nullptr;

    Program()
    {
        owner.createWindows();
        form = owner.mainWindow();
        form->show();
        form->field(Field::StepPeriods)->setText(kStepPeriods);
        form->buildClicked();
    }
};

std::unique_ptr<Program> g_program;

Program &program()
{
    if (!g_program)
        g_program = std::make_unique<Program>();
    return *g_program;
}

enum Window { Main, Enlarged, Projector };

void dragFrames(benchmark::State &state, Window window, Detail detail)
{
    Program &p = program();
    ImageControl *picture = p.form->orthogonalPicture();
    PictureGrip *grip = p.form->orthogonalGrip();
    if (window == Enlarged) {
        p.form->orthogonalPictureClicked();
        EnlargedView *view = p.owner.enlargedView();
        view->resize(1920, 1080 + 35);
        view->redrawTimerFired();
        picture = view->picture();
        grip = p.owner.enlargedGrip();
    }
    if (window == Projector) {
        p.form->enterProjector();
        ProjectorView *view = p.form->projector();
        view->setGeometry(0, 0, 1920, 1080);
        view->redraw();
        picture = view->orthogonalPicture();
        grip = p.form->projectorGrip();
    }
    HandTicker ticker(displayFrame(detail));
    grip->setFrameTicker(&ticker);

    const QPoint start = picture->rect().center();
    send(picture, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // Past the drag distance, where the step question is asked (No), before the timing.
    QPoint at = start + QPoint(20, 0);
    send(picture, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    // Every event a new angle: at least a degree's worth of pixels, back and forth over
    // 60 steps.
    const int pixels = static_cast<int>(std::ceil(1.0 / turn::degreesPerPixel(picture->size())));
    int step = pixels;
    int frames = 0;
    double points = 0;
    int n = 0;
    // A frame shown: a new picture, or the one shown drawn over.
    int shown = 0;
    const QMetaObject::Connection counting =
        QObject::connect(picture, &ImageControl::shown, [&shown] { ++shown; });
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (++n % 60 == 0)
            step = -step;
        at += QPoint(step, 0);
        send(picture, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        const int before = shown;
        if (ticker.scheduled) {
            ticker.scheduled = false;
            grip->turn().tick();
        }
        if (shown != before) {
            ++frames;
            points += grip->turn().lastFramePoints();
        }
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - begin;
    QObject::disconnect(counting);
    send(picture, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    grip->setFrameTicker(nullptr);
    state.counters["points"] = p.owner.model().stepCount + 1;
    state.counters["drawn_points"] = frames ? points / frames : 0;
    state.counters["questions"] = static_cast<double>(p.dialogs.questions().size());
    state.counters["frames"] = frames;
    state.counters["ms_per_frame"] = frames ? elapsed.count() / frames : 0;
    state.counters["fps"] = frames ? 1000 * frames / elapsed.count() : 0;
    if (window == Projector)
        p.form->projector()->leave();
}

void BM_DragFrame(benchmark::State &state)
{
    dragFrames(state, static_cast<Window>(state.range(0)), static_cast<Detail>(state.range(1)));
}

void BM_ProjectorDragFrame(benchmark::State &state)
{
    dragFrames(state, Projector, static_cast<Detail>(state.range(0)));
}

// A build by the button at 600 000 steps in the real window, its pumps painting the pictures
// as they grow (the offscreen platform's repaint: Qt's fill and copy, no display); against
// BM_FullBuild of bench_render, the same work without a window.
void BM_WindowBuild(benchmark::State &state)
{
    Program &p = program();
    for (auto _ : state) {
        p.form->buildClicked();
        QCoreApplication::processEvents();
    }
    state.counters["points"] = p.owner.model().stepCount + 1;
}

} // namespace

BENCHMARK(BM_WindowBuild)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_DragFrame)
    ->ArgNames({"enlarged", "detail"})
    ->ArgsProduct({{Main, Enlarged}, {Whole, At60Hz, At60HzFourTimesSlower, Fewest}})
    ->Iterations(kMotionEvents)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ProjectorDragFrame)
    ->ArgName("detail")
    ->DenseRange(Whole, Fewest)
    ->Iterations(kMotionEvents)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_program.reset();  // the windows before the application
    return 0;
}
