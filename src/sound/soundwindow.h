#pragma once

#include "lesson/core/lessonform.h"
#include "sound/core/soundmarker.h"
#include "sound/core/tonegenerator.h"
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

// "Vortella - Звук": plays the oscillations of the last build that accepted every input, not
// modal; a new build while it plays takes over the sound. The volume changes the sound at
// once; what is heard, the pitch and the duration are fixed while it plays. Controls carry
// their names as objectName: RadioButton1..4 (what is heard), Edit1 pitch, Edit2 duration,
// CheckBox1 "until Стоп", TrackBar1 volume, Button1 "Старт", Button2 "Стоп", Label1 the time
// played.
class SoundWindow : public QWidget, public LessonForm
{
    Q_OBJECT

public:
    // The tick that moves the marker while the sound plays, milliseconds.
    static constexpr int kTickMs = 40;

    SoundWindow(const ModelState &model, Dialogs &dialogs, QWidget *parent = nullptr);
    ~SoundWindow() override;

    void startClicked();
    void stopClicked();
    // The marker's tick: what sounded since the last one, and a build made since taken over.
    // The timer calls it; tests call it directly.
    void tick();
    // The program's end, or a lesson opened: the sound fades out, and this returns once it
    // has.
    void fadeOutForEnd();

    // The window's choices in a lesson: what is heard, the pitch and duration as typed, the
    // switch and the volume in percent. A sound playing goes on as it was started.
    void capture(Lesson &lesson) const override;
    void apply(const Lesson &lesson) override;

    SoundPlayer &player() { return *m_player; }
    QTimer &tickTimer() { return *m_tick; }

signals:
    // What sounded since the last tick; none once it is silent.
    void soundStretch(std::optional<soundmarker::Stretch> stretch);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void untilStopToggled();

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
    Oscillations m_playing;            // the build the sound plays last
    std::optional<ToneGenerator::Moment> m_lastMoment;  // where the last tick found the sound
};

} // namespace vortella
