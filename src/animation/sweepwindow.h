#pragma once

#include "animation/core/sweephost.h"
#include "forms/numberedcontrols.h"

#include <QWidget>

#include <functional>
#include <memory>

class QFrame;
class QGroupBox;

namespace vortella {

class MainWindowLink;
class Session;
class EventLoopClock;
class SweepClock;
struct SweepState;

// The animation window: the parameters to sweep with their start and end values, the frame
// count, the current values during a run, and Start/Stop. Every control carries its name as
// objectName (CheckBox1..6, Edit1..13, Label1..33, GroupBox1, Panel1, Panel2, Button1,
// Button2). The run's rules are SweepRun's; this window lends it its fields and the main
// window's pictures and controls.
class SweepWindow : public QWidget, public NumberedControls, public SweepHost
{
    Q_OBJECT

public:
    SweepWindow(Session &session, MainWindowLink &main, QWidget *parent = nullptr);
    ~SweepWindow() override;

    QGroupBox *groupBox1() const { return m_groupBox1; }
    QFrame *panel(int n) const { return n == 1 ? m_panel1 : m_panel2; }

    // The menu item "Анимация" of the main window, once data exist: caption, top edge of
    // the screen, shown, the value labels emptied.
    void openFromMenu();
    void clearValueLabels();

    void Button1Click();
    void Button2Click();
    void FormClose();
    // A row's check box opens or greys its labels and fields.
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void CheckBox5Click();
    void CheckBox6Click();
    // Any field: a click selects the whole text.
    void Edit1Click();

    bool running() const { return m_running; }

    // How "clear DepthOrdered" reaches the settings: by default the record is set directly;
    // the settings window's check box takes it over once it exists.
    void setDepthOrderedSwitch(std::function<void(bool)> apply);
    // The clock that paces the frames; tests hand in one they drive. Null paces nothing.
    void setClock(SweepClock *clock);

    // The run's view of this window and the main window.
    QString fieldText(int field) const override;
    void setFieldText(int field, const QString &text) override;
    void focusField(int field) override;
    bool rowTicked(int row) const override;
    void beep() override;
    void showCredit(const QString &label34, const QString &label33) override;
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
    void createControls();
    void FormCreate();
    void rowClicked(int row);

    Session &m_session;
    MainWindowLink &m_main;
    SweepState &m_sweep;
    std::unique_ptr<EventLoopClock> m_realClock;
    SweepClock *m_clock = nullptr;
    std::function<void(bool)> m_depthOrderedSwitch;
    bool m_running = false;
    bool m_placed = false;  // moved across once, at the first opening

    QGroupBox *m_groupBox1 = nullptr;
    QFrame *m_panel1 = nullptr;
    QFrame *m_panel2 = nullptr;
};

} // namespace vortella
