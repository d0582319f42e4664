#pragma once

#include "measure/core/readouttable.h"
#include "measure/core/signalrecorder.h"
#include "measure/core/stereofit.h"
#include "render/colortable.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <span>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace vortella {

class SignalInput;

// How often the input signals window draws its pictures and fits the values while recording
// (ms); the tests call drawFrame() and analyse() themselves instead.
struct InputSignalsTiming
{
    int frameMs = 40;
    int analysisMs = 500;
};

// How the window fits a recorded window (measure::fitStereo; the tests put in their own).
using StereoFitter = std::function<measure::StereoFit(std::span<const float> left,
                                                      std::span<const float> right,
                                                      double sampleRate)>;

// "Vortella - Сигналы с входа": the two channels of a sound input, the left one across and the
// right one up as an oscilloscope's XY picture with afterglow, both against time, their levels,
// and the readouts fitted to the last two seconds. «Перенести в модель» hands the fitted values
// to the main window. Not modal; it records only while shown and started: hiding or closing it
// stops the input. Controls carry their names as objectName: DeviceBox, StartButton, LeftLevel,
// RightLevel, XyPicture, TimePicture, Status, Readouts, UseButton.
class InputSignalsWindow : public QWidget
{
    Q_OBJECT

public:
    using Timing = InputSignalsTiming;
    using UnitsSource = std::function<measure::DisplayUnits()>;
    using ColorsSource = std::function<ColorTable()>;

    static constexpr double kAfterglowSeconds = 0.03;
    static constexpr double kTraceSeconds = 0.02;
    // Analyses in a row without a sample before the device is said to deliver nothing.
    static constexpr int kSilentAnalyses = 4;

    InputSignalsWindow(SignalInput &input, UnitsSource units, ColorsSource colors,
                       Timing timing = {}, QWidget *parent = nullptr,
                       StereoFitter fitter = measure::fitStereo);
    ~InputSignalsWindow() override;

    void startClicked();
    void stop();
    bool recording() const;
    // One frame of the pictures and the levels from what has arrived.
    void drawFrame();
    // The fit of the last analysis window, its readouts and the status, at once.
    void analyse();
    // The same on a worker thread, as the analysis timer does: the fit of a full window takes
    // long enough to starve the program's own sound output, which this thread feeds, and the
    // input would then hear that silence. Its result comes with analysed(); one runs at a time,
    // and one begun before a stop or a new start is dropped.
    void analyseInBackground();
    void fillDevices();
    const std::optional<measure::StereoFit> &lastFit() const { return m_fit; }

    QComboBox *deviceBox() const { return m_deviceBox; }
    QPushButton *startButton() const { return m_start; }
    QPushButton *useButton() const { return m_use; }
    QLabel *status() const { return m_status; }
    QPlainTextEdit *readouts() const { return m_readouts; }
    QLabel *xyPicture() const { return m_xy; }
    QProgressBar *leftLevel() const { return m_leftLevel; }
    QProgressBar *rightLevel() const { return m_rightLevel; }

signals:
    // «Перенести в модель»: the fit whose values the main window takes.
    void useAsModel(const measure::StereoFit &fit);
    // A fit's readouts and status are shown.
    void analysed();

protected:
    void hideEvent(QHideEvent *event) override;
    // The list read anew: a sound server may not say that an input came.
    void showEvent(QShowEvent *event) override;

private:
    void inputFailed(const QString &reason);
    void showStatus(const QString &text, bool trouble);
    void setRecordingControls(bool recording);
    // The samples to fit, or none when nothing new has come (the status then says so in time).
    bool takeWindow(std::vector<float> &left, std::vector<float> &right);
    void showFit(const measure::StereoFit &fit);

    SignalInput &m_input;
    UnitsSource m_units;
    ColorsSource m_colors;
    std::unique_ptr<measure::SignalRecorder> m_recorder;
    std::optional<measure::StereoFit> m_fit;
    int m_analysesWithoutSamples = 0;
    StereoFitter m_fitter;
    // Counts the recordings started, so a fit of an earlier one is not shown.
    int m_run = 0;
    QThreadPool m_pool;
    QFutureWatcher<measure::StereoFit> m_pending;
    int m_pendingRun = -1;
    QTimer m_frameTimer, m_analysisTimer;
    QComboBox *m_deviceBox = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_use = nullptr;
    QProgressBar *m_leftLevel = nullptr, *m_rightLevel = nullptr;
    QLabel *m_xy = nullptr, *m_time = nullptr, *m_status = nullptr;
    QPlainTextEdit *m_readouts = nullptr;
};

} // namespace vortella
