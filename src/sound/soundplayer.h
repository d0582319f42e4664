#pragma once

#include "sound/core/tonegenerator.h"
#include "sound/core/tonesettings.h"

#include <QObject>

#include <optional>

class QTimer;

namespace vortella {


// Plays the oscillations through the system's default audio output (Qt Multimedia), the
// samples computed as the output pulls them. Stopping fades out over 10 ms, after what the
// output still holds. Everything happens on the thread that created the player.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    // Starts a new sound in place of one still playing. Throws InputError with the Russian
    // message when there is no audio output or it refuses to start.
    void start(const Oscillations &oscillations, const ToneSettings &settings);
    // Fades the sound out; playing() turns false once the output has played the fade.
    void stop();
    bool playing() const { return m_playback != nullptr; }

    // Fades the sound out and waits until the output has played the fade, at most as long as
    // a stop may take: for the program's end, which would otherwise cut the sound off.
    void stopAndWait();
    // The volume, 0..1, at once: it glides there over the generator's ramp.
    void setVolume(double volume);
    // Other oscillations at once, the sound fading over from the ones playing.
    void switchTo(const Oscillations &oscillations);

    // Seconds of the sound the output has taken so far (0 when nothing plays), and what they
    // stand for.
    double positionSeconds() const;
    std::optional<ToneGenerator::Moment> moment() const;

signals:
    // The sound ended: played out, stopped, or its output failed (then with the message).
    void finished(const QString &failure);

private:
    void sinkStateChanged();
    // Ends a sound the output has played out without saying so.
    void checkPlayedOut();
    // Ends playback at once and tells the window, with the failure's message if any.
    void end(const QString &failure);

    class Playback;
    // The sound playing now; a child, so the player's end takes it along.
    Playback *m_playback = nullptr;
    QTimer *m_stopGuard = nullptr;
    QTimer *m_endWatch = nullptr;
};

} // namespace vortella
