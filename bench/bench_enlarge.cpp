// One redraw of the enlarged view: the timer tick's whole sequence over a picture of the
// window's size, from arrays sampled at the opening.

#include "model/modelstate.h"
#include "model/sampling.h"
#include "hosts/messagepump.h"
#include "hosts/scripteddialogs.h"
#include "render/depthbuffers.h"
#include "render/drawcontext.h"
#include "render/offscreentarget.h"
#include "render/colortable.h"
#include "render/drawingmode.h"
#include "views/core/enlargeredraw.h"

#include "startupinputs.h"

#include <benchmark/benchmark.h>

#include <numbers>

using namespace vortella;

namespace {

constexpr int kPanelHeight = 35;  // the save button's panel under the picture

// The window without widgets: its picture is an offscreen target of the client size.
class BenchHost : public EnlargeHost
{
public:
    explicit BenchHost(QSize picture) : m_picture(picture) {}

    QSize windowSize() const override
    {
        return m_picture.clientSize() + QSize(0, kPanelHeight);
    }
    void setWindowSize(QSize) override {}
    int panelWidth() const override { return m_picture.clientSize().width(); }
    int buttonWidth() const override { return m_buttonWidth; }
    void placeButton(int width, int) override { m_buttonWidth = width; }
    QString buttonCaption() const override { return m_caption; }
    void setButtonCaption(const QString &caption) override { m_caption = caption; }
    void setCaption(const QString &) override {}
    PictureTarget &drawingTarget() override { return m_picture; }
    bool fixedScale() const override { return true; }

    const OffscreenTarget &target() const { return m_picture; }

private:
    OffscreenTarget m_picture;
    int m_buttonWidth = 143;
    QString m_caption;
};

enum View { OrthogonalPlain, OrthogonalDepth, DimetricPlain };

// Arguments: view, picture width, height, steps.
void BM_EnlargedRedraw(benchmark::State &state)
{
    Scene s(static_cast<int>(state.range(3)));
    ModelState &model = s.model;
    DrawingMode &mode = s.mode;
    ScriptedDialogs &dialogs = s.dialogs;
    const auto view = static_cast<View>(state.range(0));
    model.pumpMessages = true;
    mode.depthOrdered = view == OrthogonalDepth;
    model.enlargeOrthogonal = view != DimetricPlain;
    model.enlargeDimetric = view == DimetricPlain;
    sampleCurves(model);

    BenchHost host(QSize(static_cast<int>(state.range(1)), static_cast<int>(state.range(2))));
    EnlargeRedraw redraw(host, s.ctx, dialogs);
    redraw.run();  // the first drawing fits the scale and grows the depth buffers
    for (auto _ : state) {
        redraw.run();
        benchmark::DoNotOptimize(host.target().image()->constBits());
    }
    if (!dialogs.messages().isEmpty())
        state.SkipWithError("the redraw showed a message");
    state.counters["points"] = model.stepCount + 1;
}

} // namespace

BENCHMARK(BM_EnlargedRedraw)
    ->ArgNames({"view", "w", "h", "steps"})
    ->Args({OrthogonalPlain, 1920, 1080, 600000})
    ->Args({OrthogonalDepth, 1920, 1080, 600000})
    ->Args({DimetricPlain, 1920, 1080, 600000})
    ->Args({OrthogonalPlain, 3840, 2100, 600000})
    ->Args({OrthogonalDepth, 3840, 2100, 600000})
    ->Args({DimetricPlain, 3840, 2100, 600000})
    ->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

BENCHMARK_MAIN();
