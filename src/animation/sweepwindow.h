#pragma once

#include "animation/core/sweephost.h"
#include "animation/core/sweepstate.h"
#include "lesson/core/lessonform.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace vortella {

class EditField;
class MainWindowLink;
class Session;
class EventLoopClock;
class SweepClock;

// The animation window: the parameters to sweep with their start and end values, the frame
// count, the current values during a run, and Start/Stop. Every control keeps the object name
// outside tools find it by. The run's rules are SweepRun's; this window lends it its fields
// and the main window's pictures and controls.
class SweepWindow : public QWidget, public SweepHost, public LessonForm
{
    Q_OBJECT

public:
    SweepWindow(Session &session, MainWindowLink &main, QWidget *parent = nullptr);
    ~SweepWindow() override;

    // The menu item "Анимация" of the main window, once data exist: caption, top edge of
    // the screen, shown, the value labels emptied.
    void openFromMenu();
    void clearValueLabels();

    void startClicked();
    void stopClicked();
    // The window closes: a run under way stops and the model gets its values back.
    void windowClosed();

    bool running() const { return m_running; }

    // The sweep's share of a lesson: the rows ticked, their start and end values as typed
    // (phases in degrees; an empty field is not kept) and the frame count.
    void capture(Lesson &lesson) const override;
    void apply(const Lesson &lesson) override;

    // How "clear depthOrdered" reaches the settings: by default the record is set directly;
    // the settings window's check box takes it over once it exists.
    void setDepthOrderedSwitch(std::function<void(bool)> apply);
    // The clock that paces the frames; tests hand in one they drive. Null paces nothing.
    void setClock(SweepClock *clock);

    // The run's view of this window and the main window.
    QString fieldText(SweepField field) const override;
    void setFieldText(SweepField field, const QString &text) override;
    void focusField(SweepField field) override;
    bool rowTicked(int row) const override;
    void beep() override;
    void showCredit(const QString &heading, const QString &line) override;
    void setRunning(bool running) override;
    void showValues(const SweepLabels &labels) override;
    void setStepInPeriods(const QString &text) override;
    void rebuild() override;
    void selectVariableScale() override;
    bool fixedScale() const override;
    void setAnglesToZero() override;
    void setViewControlsEnabled(bool enabled) override;
    void setDepthOrdered(bool on) override;
    PictureTarget &picture(Picture picture) override;
    void clearDimetric() override;
    void frameDrawn(int n) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A parameter row: its check box, caption, and the labelled start and end fields.
    struct ParameterRow
    {
        QCheckBox *box = nullptr;
        QLabel *caption = nullptr;
        QLabel *startLabel = nullptr;
        EditField *startField = nullptr;
        QLabel *endLabel = nullptr;
        EditField *endField = nullptr;
    };

    void createControls();
    void setObjectNames();
    void setStartingState();
    // A row's check box opens or greys its labels and fields.
    void rowToggled(int row);
    // Any field: a click selects the whole text.
    void fieldClicked();
    EditField *field(SweepField field) const;

    Session &m_session;
    MainWindowLink &m_main;
    SweepState &m_sweep;
    std::unique_ptr<EventLoopClock> m_realClock;
    SweepClock *m_clock = nullptr;
    std::function<void(bool)> m_depthOrderedSwitch;
    bool m_running = false;
    bool m_placed = false;  // moved across once, at the first opening

    QGroupBox *m_rangeGroup = nullptr;
    std::array<ParameterRow, kSweepParamCount> m_rows{};
    // The current values during a run: a caption and a value per parameter, and the frame.
    QFrame *m_valuePanel = nullptr;
    std::array<QLabel *, kSweepParamCount> m_valueCaptions{};
    std::array<QLabel *, kSweepParamCount> m_valueLabels{};
    QLabel *m_frameCaption = nullptr;
    QLabel *m_frameLabel = nullptr;
    QFrame *m_frameCountPanel = nullptr;
    QLabel *m_frameCountCaption = nullptr;
    EditField *m_frameCountField = nullptr;
    QPushButton *m_startButton = nullptr;
    QPushButton *m_stopButton = nullptr;
};

} // namespace vortella
