#pragma once

#include "sound/core/tonesettings.h"

#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;

namespace vortella {

class Dialogs;
class SoundPlayer;
struct ModelState;

// "Vortella - Звук": plays the oscillations of the last build, not modal. Controls carry their
// names as objectName: RadioButton1..4 (what is heard), Edit1 pitch, Edit2 duration, CheckBox1
// "until Стоп", TrackBar1 volume, Button1 "Старт", Button2 "Стоп", Label1 the time played.
class SoundWindow : public QWidget
{
    Q_OBJECT

public:
    // The tick that moves the marker while the sound plays, milliseconds.
    static constexpr int kTickMs = 40;

    SoundWindow(const ModelState &model, Dialogs &dialogs, QWidget *parent = nullptr);
    ~SoundWindow() override;

    void startClicked();
    void stopClicked();
    void untilStopToggled();
    // The marker's tick: where the sound is now. The timer calls it; tests call it directly.
    void tick();

    SoundPlayer &player() { return *m_player; }
    QTimer &tickTimer() { return *m_tick; }

signals:
    // The model time the sound stands at now; none once it is silent.
    void soundTime(std::optional<double> modelTime);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void soundEnded(const QString &failure);
    void showPlaying(bool playing);
    SoundChannels channels() const;

    const ModelState &m_model;
    Dialogs &m_dialogs;
    SoundPlayer *m_player = nullptr;
    QTimer *m_tick = nullptr;
    std::array<QRadioButton *, 4> m_channels{};
    QLineEdit *m_pitch = nullptr;
    QLineEdit *m_duration = nullptr;
    QCheckBox *m_untilStop = nullptr;
    QSlider *m_volume = nullptr;
    QLabel *m_volumeText = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_stop = nullptr;
    QLabel *m_played = nullptr;
    std::optional<double> m_seconds;  // the length of the sound playing, none until "Стоп"
};

} // namespace vortella
