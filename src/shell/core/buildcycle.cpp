#include "shell/core/buildcycle.h"

#include "model/modelstate.h"
#include "model/sampling.h"
#include "hosts/dialogs.h"
#include "hosts/messagepump.h"
#include "base/numberformat.h"
#include "render/dimetricrenderer.h"
#include "render/drawcontext.h"
#include "render/orthogonalrenderer.h"
#include "render/drawingmode.h"
#include "shell/core/buildhost.h"

#include <QCoreApplication>

#include <array>
#include <bit>
#include <cstdint>
#include <numbers>

namespace vortella {

namespace {

constexpr double kDefaultAngle = std::numbers::pi / 4;  // 45 degrees
constexpr double kDefaultScale = 1;
// With the oscilloscope on, a step below this many periods makes the trace crawl; the
// question proposes the larger one.
constexpr double kOscilloscopeStepThreshold = 0.004;
constexpr double kOscilloscopeStep = 0.008;

// What a sampling's arrays follow from, bit for bit (0 and -0 sample differently), and the
// generation it left.
struct SampledFrom
{
    std::array<std::uint64_t, 9> inputs;
    std::uint64_t generation;
    bool operator==(const SampledFrom &) const = default;
};

SampledFrom sampledFrom(const ModelState &m)
{
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    return {{bits(m.A1), bits(m.A2), bits(m.w1), bits(m.w2), bits(m.fi1), bits(m.fi2),
             bits(m.tmin), bits(m.tmax), bits(m.step)},
            m.generation};
}

} // namespace

namespace {

const char kOnSource[] = QT_TRANSLATE_NOOP(
    "BuildCycle", "Включен режим эмуляции осциллографа. Задать alfa = 0, beta = 0?");
const char kOffSource[] = QT_TRANSLATE_NOOP(
    "BuildCycle", "Режим эмуляции осциллографа выключен. Задать alfa = 45, beta = 45?");
const char kStepSource[] = QT_TRANSLATE_NOOP(
    "BuildCycle", "При построениях в режиме эмуляции осциллографа, (который сейчас включен), \r"
                  "желательно увеличить шаг по оси времени\r\r"
                  "Чтобы увеличить шаг до 0.008 пер., нажмите \"Yes\"");

} // namespace

const QString BuildCycle::kOscilloscopeOnQuestion = QString::fromUtf8(kOnSource);
const QString BuildCycle::kOscilloscopeOffQuestion = QString::fromUtf8(kOffSource);
const QString BuildCycle::kOscilloscopeStepQuestion = QString::fromUtf8(kStepSource);

void BuildCycle::run()
{
    ModelState &m = m_ctx.model;
    MessagePump &pump = m_ctx.pump;
    // Counted while it runs, also when it ends by an exception.
    struct Running
    {
        std::int32_t &count;
        explicit Running(std::int32_t &c) : count(c) { ++count; }
        ~Running() { --count; }
    } running(m.buildsRunning);

    m.stopRequested = false;
    m.pumpMessages = true;
    m_host.showStopButton();
    pump.pump();

    m_host.validateInputs();

    // A large sampling lets messages run between its blocks, as the drawings do: the window
    // repaints, and «Стоп» (or a build begun meanwhile) ends this build.
    const auto pumpWhileSampling = [&pump] { pump.pump(); };
    if (!sampleCurves(m, pumpWhileSampling)) {
        m_host.restoreBuildButtons();
        return;
    }
    const SampledFrom first = sampledFrom(m);
    pump.pump();

    drawWaiting(BuildHost::Picture::Dimetric, [&] {
        if (m_host.showsPicture(BuildHost::Picture::Dimetric))
            drawDimetric(m_host.picture(BuildHost::Picture::Dimetric), m_ctx);
    });
    pump.pump();

    m_host.enableViewControls();
    m.fitScaleValid = false;
    if (!m.alfaSet)
        m.alfa = kDefaultAngle;
    if (!m.betaSet)
        m.beta = kDefaultAngle;
    if (!m.rSet)
        m.R = kDefaultScale;

    askOscilloscopeQuestions();

    // The questions may have changed the step (or a nested build the arrays); a picture
    // that is not shown needs no sampling either.
    const bool orthogonal = m_host.showsPicture(BuildHost::Picture::Orthogonal);
    if (orthogonal
        && !(m_host.skipsRepeatedSampling() && m.pointsReady() && sampledFrom(m) == first)
        && !sampleCurves(m, pumpWhileSampling)) {
        m_host.restoreBuildButtons();
        return;
    }
    drawWaiting(BuildHost::Picture::Orthogonal, [&] {
        if (orthogonal)
            drawOrthogonal(m_host.picture(BuildHost::Picture::Orthogonal), m_ctx, m.alfa, m.beta,
                           m_host.fixedScale());
    });

    // Every input accepted and both pictures drawn to their end: what the sound plays from here
    // on. A build stopped halfway leaves the last whole one sounding.
    if (!m.stopRequested)
        m.built = m.sampled;
    m_host.restoreBuildButtons();
}

template<class Draw>
void BuildCycle::drawWaiting(BuildHost::Picture picture, Draw draw)
{
    m_host.setWaiting(picture, true);
    m_ctx.pump.pump();
    try {
        draw();
    } catch (...) {
        // A picture whose memory could not be had: its caption does not wait on.
        m_host.setWaiting(picture, false);
        throw;
    }
    m_host.setWaiting(picture, false);
}

void BuildCycle::askOscilloscopeQuestions()
{
    ModelState &m = m_ctx.model;
    // The switch is read anew for each question: a handler run while a box was open may have
    // changed it.
    if (!m_keepAngles && m_ctx.mode.oscilloscope && (m.alfa != 0 || m.beta != 0)) {
        if (m_dialogs.ask(tr(kOnSource))) {
            m.alfa = 0;
            m.beta = 0;
            m.alfaSet = true;
            m.betaSet = true;
            m_host.setAngleFields(QStringLiteral("0"), QStringLiteral("0"));
        }
    }
    if (!m_keepAngles && !m_ctx.mode.oscilloscope && m.alfa == 0 && m.beta == 0) {
        if (m_dialogs.ask(tr(kOffSource))) {
            m.alfa = kDefaultAngle;
            m.beta = kDefaultAngle;
            m.alfaSet = true;
            m.betaSet = true;
            m_host.setAngleFields(QStringLiteral("45"), QStringLiteral("45"));
        }
    }
    if (m_ctx.mode.oscilloscope && kOscilloscopeStepThreshold * m.period > m.step) {
        if (m_dialogs.ask(tr(kStepSource))) {
            m_host.setStepInPeriods(formatNumber(0.008));
            m.step = kOscilloscopeStep * m.period;
            m_ctx.pump.pump();
        }
    }
}

} // namespace vortella
