#pragma once

#include "measure/pcmframedecoder.h"
#include "measure/signalinput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QMediaDevices>

#include <memory>

class QAudioSource;
class QIODevice;

namespace vortella {

// The sound card's input through Qt Multimedia: 16-bit stereo at 48 kHz where the device
// takes it, else its preferred rate (its samples as floats or 32-bit integers are read too).
class AudioSignalInput : public SignalInput
{
    Q_OBJECT

public:
    explicit AudioSignalInput(QObject *parent = nullptr);
    ~AudioSignalInput() override;

    QList<Device> devices() const override;
    bool start(const QByteArray &deviceId) override;
    void stop() override;
    bool running() const override { return m_source != nullptr; }
    double sampleRate() const override { return m_format.sampleRate(); }

private:
    void readAvailable();
    void stateChanged();
    void checkDeviceStillThere();

    QMediaDevices m_devices;
    QAudioDevice m_device;
    QAudioFormat m_format;
    PcmFrameDecoder m_decoder;
    std::unique_ptr<QAudioSource> m_source;
    QIODevice *m_io = nullptr;
};

} // namespace vortella
