/*
 * Records from a chosen input and shows its pictures, levels and fitted values while it runs.
 * Arriving samples go into a recorder, which two timers read: one redraws the pictures and level
 * bars, the other copies the kept window and has a worker thread fit it. The finished fit comes
 * back through a future watcher and fills the readouts. Each start and stop changes a run number,
 * and a fit that was begun under another number is thrown away. The last fit stays on show after a
 * stop, until the next successful start clears it.
 */
#include "measure/inputsignalswindow.h"

#include "measure/core/fitreport.h"
#include "measure/core/scopepicture.h"
#include "measure/signalinput.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPromise>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace vortella {

namespace {

// The XY picture in the enlarged view's size class, the time traces as wide.
const QSize kXySize(420, 420);
const QSize kTimeSize(420, 140);

} // namespace

// The input is held by reference and is stopped in the destructor, so it must outlive the window.
// Units and colours are functions that are asked again at each fit or frame, so a changed setting
// shows without reopening the window.
InputSignalsWindow::InputSignalsWindow(SignalInput &input, UnitsSource units,
                                       ColorsSource colors, Timing timing, QWidget *parent,
                                       StereoFitter fitter)
    : QWidget(parent, Qt::Window), m_input(input), m_units(std::move(units)),
      m_colors(std::move(colors)), m_fitter(std::move(fitter))
{
    // One thread, so fits never run side by side.
    m_pool.setMaxThreadCount(1);
    setWindowTitle(tr("Vortella - Сигналы с входа"));
    setObjectName(QStringLiteral("InputSignalsWindow"));

    m_deviceBox = new QComboBox(this);
    m_deviceBox->setObjectName(QStringLiteral("DeviceBox"));
    m_start = new QPushButton(tr("Начать"), this);
    m_start->setObjectName(QStringLiteral("StartButton"));
    m_leftLevel = new QProgressBar(this);
    m_leftLevel->setObjectName(QStringLiteral("LeftLevel"));
    m_rightLevel = new QProgressBar(this);
    m_rightLevel->setObjectName(QStringLiteral("RightLevel"));
    for (QProgressBar *bar : {m_leftLevel, m_rightLevel}) {
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setFormat(QStringLiteral("%p %"));
    }
    m_xy = new QLabel(this);
    m_xy->setObjectName(QStringLiteral("XyPicture"));
    m_xy->setFixedSize(kXySize);
    m_time = new QLabel(this);
    m_time->setObjectName(QStringLiteral("TimePicture"));
    m_time->setFixedSize(kTimeSize);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("Status"));
    m_status->setWordWrap(true);
    m_readouts = new QPlainTextEdit(this);
    m_readouts->setObjectName(QStringLiteral("Readouts"));
    m_readouts->setReadOnly(true);
    m_readouts->setMinimumWidth(460);
    m_use = new QPushButton(tr("Перенести в модель"), this);
    m_use->setObjectName(QStringLiteral("UseButton"));
    m_use->setEnabled(false);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Вход:"), this));
    top->addWidget(m_deviceBox, 1);
    top->addWidget(m_start);
    auto *levels = new QGridLayout;
    levels->addWidget(new QLabel(tr("Левый канал (a1, по горизонтали)"), this), 0, 0);
    levels->addWidget(m_leftLevel, 0, 1);
    levels->addWidget(new QLabel(tr("Правый канал (a2, по вертикали)"), this), 1, 0);
    levels->addWidget(m_rightLevel, 1, 1);
    auto *pictures = new QVBoxLayout;
    pictures->addWidget(m_xy);
    pictures->addWidget(m_time);
    pictures->addStretch();
    auto *side = new QVBoxLayout;
    side->addWidget(m_status);
    side->addWidget(m_readouts, 1);
    side->addWidget(m_use, 0, Qt::AlignRight);
    auto *body = new QHBoxLayout;
    body->addLayout(pictures);
    body->addLayout(side, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(levels);
    layout->addLayout(body, 1);

    m_frameTimer.setInterval(timing.frameMs);
    m_analysisTimer.setInterval(timing.analysisMs);
    connect(&m_frameTimer, &QTimer::timeout, this, &InputSignalsWindow::drawFrame);
    connect(&m_analysisTimer, &QTimer::timeout, this, &InputSignalsWindow::analyseInBackground);
    connect(&m_pending, &QFutureWatcher<measure::StereoFit>::finished, this, [this] {
        // The slot is freed before the checks, since a stale result must also let the next
        // analysis begin.
        const int run = std::exchange(m_pendingRun, -1);
        // A stop or restart since the fit began has changed m_run, so its values belong to an
        // earlier recording. The result count is checked because result() needs a result to be
        // there.
        if (run != m_run || !recording() || m_pending.future().resultCount() == 0)
            return;
        showFit(m_pending.result());
        emit analysed();
    });
    connect(m_start, &QPushButton::clicked, this, &InputSignalsWindow::startClicked);
    connect(m_use, &QPushButton::clicked, this, [this] {
        if (m_fit && m_fit->readouts)
            emit useAsModel(*m_fit);
    });
    // Before the first successful start there is no recorder, and samples are dropped.
    connect(&m_input, &SignalInput::samplesArrived, this, [this](const std::vector<float> &frames) {
        if (m_recorder)
            m_recorder->append(frames);
    });
    connect(&m_input, &SignalInput::failed, this, &InputSignalsWindow::inputFailed);
    connect(&m_input, &SignalInput::devicesChanged, this, &InputSignalsWindow::fillDevices);

    fillDevices();
    // With no recorder yet this draws the pictures without a signal, so the labels are not blank
    // before the first start.
    drawFrame();
}

InputSignalsWindow::~InputSignalsWindow()
{
    // Stopping first ends the timers, so no new fit is queued while the pool is waited for.
    stop();
    // The worker holds copies of its samples only; it ends before the window's members go.
    m_pool.waitForDone();
}

void InputSignalsWindow::fillDevices()
{
    // The choice is remembered by device id, not by row, because rows shift when a device is
    // plugged in or removed.
    const QByteArray chosen = m_deviceBox->currentData().toByteArray();
    m_deviceBox->clear();
    for (const SignalInput::Device &d : m_input.devices())
        m_deviceBox->addItem(d.name, d.id);
    const int kept = m_deviceBox->findData(chosen);
    if (kept >= 0)
        m_deviceBox->setCurrentIndex(kept);
    const bool any = m_deviceBox->count() > 0;
    // While recording the button means stop, so it stays enabled even if the list has become
    // empty.
    m_start->setEnabled(any || recording());
    if (!any && !recording())
        showStatus(tr("Нет устройства записи звука: подключите микрофон или линейный вход"), true);
    else if (!recording())
        showStatus(tr("Выберите вход и нажмите «Начать»"), false);
}

bool InputSignalsWindow::recording() const
{
    return m_input.running();
}

void InputSignalsWindow::startClicked()
{
    if (recording()) {
        stop();
        showStatus(tr("Остановлено"), false);
        return;
    }
    if (m_deviceBox->count() == 0)
        return;
    // The recorder is made only after this succeeds, as it takes its sample rate from the running
    // input; a failed start leaves the previous readouts in place.
    if (!m_input.start(m_deviceBox->currentData().toByteArray()))
        return;  // failed() has said why
    ++m_run;
    // A new recorder for each run keeps old samples out of the new fit; at 48000 Hz and 2 s it
    // holds 96000 frames.
    m_recorder = std::make_unique<measure::SignalRecorder>(m_input.sampleRate(),
                                                           measure::kAnalysisSeconds);
    m_analysesWithoutSamples = 0;
    m_fit.reset();
    m_readouts->clear();
    m_use->setEnabled(false);
    setRecordingControls(true);
    showStatus(tr("Запись… Значения подбираются по последним %1 с")
                   .arg(measure::ReadoutTable::number(measure::kAnalysisSeconds)),
               false);
}

// Leaves the recorder, the last fit and the readouts alone, so the values can still be taken into
// the model after stopping. It writes no status: callers set their own text afterwards.
void InputSignalsWindow::stop()
{
    // Makes a fit still at work stale, so it cannot overwrite the status shown after the stop.
    ++m_run;
    m_frameTimer.stop();
    m_analysisTimer.stop();
    m_input.stop();
    setRecordingControls(false);
}

// Switching on starts the timers, but switching off does not stop them: stop() does that itself.
void InputSignalsWindow::setRecordingControls(bool on)
{
    m_start->setText(on ? tr("Остановить") : tr("Начать"));
    m_deviceBox->setEnabled(!on);
    if (on) {
        m_frameTimer.start();
        m_analysisTimer.start();
    }
}

void InputSignalsWindow::inputFailed(const QString &reason)
{
    stop();
    // Shown after stop() so that the reason is the text that remains.
    showStatus(reason, true);
}

void InputSignalsWindow::showStatus(const QString &text, bool trouble)
{
    m_status->setText(text);
    m_status->setStyleSheet(trouble ? QStringLiteral("color: #b00000") : QString());
}

// Asks the recorder for two stretches, a short trail for the XY picture and a trace for the time
// picture; last() returns fewer frames while the recording is still young.
void InputSignalsWindow::drawFrame()
{
    const ColorTable colors = m_colors();
    std::vector<float> left, right, traceLeft, traceRight;
    if (m_recorder) {
        const double rate = m_recorder->sampleRate();
        const auto glow = static_cast<std::size_t>(rate * kAfterglowSeconds);
        left = m_recorder->last(0, glow);
        right = m_recorder->last(1, glow);
        const auto trace = static_cast<std::size_t>(rate * kTraceSeconds);
        traceLeft = m_recorder->last(0, trace);
        traceRight = m_recorder->last(1, trace);
        // A frame without new samples keeps the levels shown: the input comes in blocks.
        const measure::SignalRecorder::Levels levels = m_recorder->takeLevels();
        if (levels.fresh) {
            // The peak is capped at full scale to stay within the bar's range: 0.456 shows as 46,
            // 1.2 as 100.
            m_leftLevel->setValue(static_cast<int>(std::lround(std::min(1.0f, levels.left) * 100)));
            m_rightLevel->setValue(static_cast<int>(std::lround(std::min(1.0f, levels.right) * 100)));
        }
    }
    m_xy->setPixmap(QPixmap::fromImage(measure::drawXyScope(kXySize, colors, true, left, right)));
    m_time->setPixmap(
        QPixmap::fromImage(measure::drawTimeTraces(kTimeSize, colors, traceLeft, traceRight)));
}

// Copies the whole kept window for a fit; false when there is no recorder or nothing new has come
// in. Both analysis paths go through here and use up the same arrival count, so frames that one
// has seen do not count as new for the other.
bool InputSignalsWindow::takeWindow(std::vector<float> &left, std::vector<float> &right)
{
    if (!m_recorder)
        return false;
    if (m_recorder->takeArrived() == 0) {
        // The equality shows the warning once, at the tick that reaches the limit, rather than at
        // each silent tick after it. Any arriving frame starts the count again.
        if (recording() && ++m_analysesWithoutSamples == kSilentAnalyses)
            showStatus(tr("От устройства не приходит звук: проверьте, не выключен ли вход и не "
                          "занят ли он другой программой"),
                       true);
        return false;
    }
    m_analysesWithoutSamples = 0;
    const std::size_t count = m_recorder->size();
    left = m_recorder->last(0, count);
    right = m_recorder->last(1, count);
    return true;
}

// Fits in the calling thread and shows the result before returning; unlike the background path it
// does not emit analysed().
void InputSignalsWindow::analyse()
{
    std::vector<float> left, right;
    if (takeWindow(left, right))
        showFit(m_fitter(left, right, m_recorder->sampleRate()));
}

void InputSignalsWindow::analyseInBackground()
{
    // Checked before takeWindow(), which would otherwise reset the arrival count for samples that
    // are then not fitted.
    if (m_pendingRun >= 0)
        return;  // the last one is still at work: the next tick takes the newer samples
    std::vector<float> left, right;
    if (!takeWindow(left, right))
        return;
    // QPromise can be moved but not copied; the shared pointer lets the task be copied and keeps
    // the promise alive until the worker has finished it.
    auto promise = std::make_shared<QPromise<measure::StereoFit>>();
    // Remembers which run the samples come from, for the check when the fit is finished.
    m_pendingRun = m_run;
    m_pending.setFuture(promise->future());
    promise->start();
    // Read here rather than in the worker, because a restart may replace the recorder while the
    // fit is still running.
    const double rate = m_recorder->sampleRate();
    m_pool.start([promise, fitter = m_fitter, left = std::move(left), right = std::move(right),
                  rate] {
        promise->addResult(fitter(left, right, rate));
        promise->finish();
    });
}

void InputSignalsWindow::showFit(const measure::StereoFit &fit)
{
    // Kept as a copy, because the button that hands the values to the model sends this fit later.
    m_fit = fit;
    const measure::DisplayUnits units = m_units();
    m_readouts->setPlainText(measure::FitReport::text(*m_fit, units, true));
    // Depends on the readouts, not on the channel status: a clipped pair is reported as trouble
    // below, yet its fitted values can still be used.
    m_use->setEnabled(m_fit->readouts.has_value());

    using Status = measure::ChannelFit::Status;
    QStringList trouble;
    const auto channel = [&](const measure::ChannelFit &c, const QString &name) {
        if (c.status != Status::Sine)
            trouble << QStringLiteral("%1: %2").arg(name, measure::FitReport::statusName(c.status));
    };
    // Handled before the channels are named: a window too short was never fitted, and its channels
    // still hold the default Silent status, which would be reported as a missing signal.
    if (m_fit->duration == 0) {
        showStatus(tr("Запись… Для подбора нужно не меньше %1 с")
                       .arg(measure::ReadoutTable::number(measure::kShortestWindow)),
                   false);
        return;
    }
    channel(m_fit->left, tr("левый канал"));
    channel(m_fit->right, tr("правый канал"));
    if (trouble.isEmpty())
        showStatus(tr("Запись… Значения подобраны по последним %1 с")
                       .arg(measure::ReadoutTable::number(m_fit->duration)),
                   false);
    else
        showStatus(trouble.join(QStringLiteral("; ")), true);
}

void InputSignalsWindow::showEvent(QShowEvent *event)
{
    // The device list is refreshed at each showing, but not during a recording.
    if (!recording())
        fillDevices();
    QWidget::showEvent(event);
}

void InputSignalsWindow::hideEvent(QHideEvent *event)
{
    // Nothing records unseen.
    if (recording()) {
        stop();
        showStatus(tr("Остановлено"), false);
    }
    QWidget::hideEvent(event);
}

} // namespace vortella
