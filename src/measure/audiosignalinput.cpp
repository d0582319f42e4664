/*
 * Records stereo sound from a chosen input device and passes it on as interleaved float samples.
 * Starting picks the device and a format, which the source and the decoder share; after that
 * readyRead drives the reading, decoding and emitting. A running recording is one with m_source
 * set. Device errors and a device's removal both go through stop() first and report the failure
 * afterwards, so a handler of failed() finds the input already stopped.
 */
#include "measure/audiosignalinput.h"

#include <QAudioSource>
#include <QCoreApplication>
#include <QIODevice>

#include <utility>

namespace vortella {

AudioSignalInput::AudioSignalInput(QObject *parent) : SignalInput(parent)
{
    // Gives sampleRate() a usable answer before the first start, which may replace this format.
    m_format.setSampleRate(48000);
    m_format.setChannelCount(2);
    m_format.setSampleFormat(QAudioFormat::Int16);
    // A lost device is reported before the list is announced as changed.
    connect(&m_devices, &QMediaDevices::audioInputsChanged, this, [this] {
        checkDeviceStillThere();
        emit devicesChanged();
    });
}

AudioSignalInput::~AudioSignalInput()
{
    // Stopped here, while the members that stop() uses still exist.
    stop();
}

QList<SignalInput::Device> AudioSignalInput::devices() const
{
    // The system's default device goes first; the others keep the order Qt lists them in.
    QList<Device> out;
    const QAudioDevice preferred = QMediaDevices::defaultAudioInput();
    for (const QAudioDevice &d : QMediaDevices::audioInputs()) {
        const Device device{d.id(), d.description()};
        if (d.id() == preferred.id())
            out.prepend(device);
        else
            out.append(device);
    }
    return out;
}

bool AudioSignalInput::start(const QByteArray &deviceId)
{
    // Ends a running recording while m_decoder still matches its format; the decoder is replaced
    // further down.
    stop();
    // Cleared first, so that an unknown id leaves a null device and not the one used last.
    m_device = {};
    for (const QAudioDevice &d : QMediaDevices::audioInputs())
        if (d.id() == deviceId)
            m_device = d;
    if (m_device.isNull()) {
        emit failed(QCoreApplication::translate("AudioSignalInput", "Устройство записи не найдено"));
        return false;
    }
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!m_device.isFormatSupported(format)) {
        // The rate may now differ from 48000, so callers should read sampleRate() after the start.
        format = m_device.preferredFormat();
        format.setChannelCount(2);
    }
    m_format = format;
    m_decoder = PcmFrameDecoder(m_format);
    m_source = std::make_unique<QAudioSource>(m_device, m_format);
    // A block of 20 ms: the levels and the picture follow closely, the wake-ups stay few.
    m_source->setBufferSize(m_format.bytesForDuration(20000) * 4);
    connect(m_source.get(), &QAudioSource::stateChanged, this, &AudioSignalInput::stateChanged);
    m_io = m_source->start();
    if (!m_io || m_source->error() != QAudio::NoError) {
        m_source.reset();
        m_io = nullptr;
        emit failed(QCoreApplication::translate(
            "AudioSignalInput", "Устройство записи не открывается: нет доступа к нему, или его "
                                "заняла другая программа"));
        return false;
    }
    connect(m_io, &QIODevice::readyRead, this, &AudioSignalInput::readAvailable);
    return true;
}

void AudioSignalInput::stop()
{
    if (!m_source)
        return;
    // Stopped from here on, also for a handler of the last samples that starts again.
    const std::unique_ptr<QAudioSource> source = std::move(m_source);
    QIODevice *const io = std::exchange(m_io, nullptr);
    // Keeps the state change caused by source->stop() below from coming back into stateChanged().
    source->disconnect(this);
    if (io) {
        io->disconnect(this);
        // What the device still holds is the recording's end: it arrives before the stop.
        const std::vector<float> rest = m_decoder.decode(io->readAll());
        if (!rest.empty())
            emit samplesArrived(rest);
    }
    source->stop();
}

void AudioSignalInput::readAvailable()
{
    if (!m_io)
        return;
    const std::vector<float> interleaved = m_decoder.decode(m_io->readAll());
    if (!interleaved.empty())
        emit samplesArrived(interleaved);
}

void AudioSignalInput::stateChanged()
{
    if (!m_source)
        return;
    // Read before stop(), which empties m_source.
    const QAudio::Error error = m_source->error();
    // An underrun is only a gap in the data, so the recording goes on.
    if (error == QAudio::NoError || error == QAudio::UnderrunError)
        return;
    stop();
    emit failed(error == QAudio::OpenError
                    ? QCoreApplication::translate("AudioSignalInput",
                                                  "Устройство записи не открывается: нет доступа к "
                                                  "нему, или его заняла другая программа")
                    : QCoreApplication::translate("AudioSignalInput",
                                                  "Устройство записи перестало отвечать"));
}

void AudioSignalInput::checkDeviceStillThere()
{
    if (!m_source)
        return;
    for (const QAudioDevice &d : QMediaDevices::audioInputs())
        if (d.id() == m_device.id())
            return;
    stop();
    emit failed(QCoreApplication::translate("AudioSignalInput", "Устройство записи отключено"));
}

} // namespace vortella
