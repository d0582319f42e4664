#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <vector>

namespace vortella {

// Where the input signals window gets its samples: a sound card's input (AudioSignalInput), or
// in the tests a script. Stereo frames in full-scale units, interleaved left then right.
class SignalInput : public QObject
{
    Q_OBJECT

public:
    struct Device
    {
        QByteArray id;
        QString name;
    };

    using QObject::QObject;
    ~SignalInput() override = default;

    // The inputs there are now, the system's default first; none when there is no input.
    virtual QList<Device> devices() const = 0;
    // Starts recording from the device at sampleRate() (48 kHz, or what the device offers);
    // false with failed() emitted when it cannot.
    virtual bool start(const QByteArray &deviceId) = 0;
    // Stops at once; nothing arrives afterwards. Harmless when stopped.
    virtual void stop() = 0;
    virtual bool running() const = 0;
    virtual double sampleRate() const = 0;

signals:
    void samplesArrived(const std::vector<float> &interleaved);
    // The device could not be opened or was lost while recording: recording has stopped.
    void failed(const QString &reason);
    // The list of devices changed (one plugged in or out).
    void devicesChanged();
};

} // namespace vortella
