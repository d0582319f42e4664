#include "sound/soundplayer.h"

#include "base/inputerror.h"
#include "sound/core/soundchecks.h"
#include "sound/core/tonedevice.h"
#include "sound/core/tonegenerator.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace vortella {

namespace {

// A fifth of a second in the output: "Стоп" is heard soon, and a machine busy on every core
// still keeps it fed.
constexpr int kBufferMs = 200;
// An output that has not played out its fade this long after "Стоп" is stopped hard.
constexpr int kStopGuardMs = 2000;

} // namespace

// One sound: the generator, the stream over it and the output reading the stream, ended
// together. The output goes first, since it reads the stream to its last moment.
class SoundPlayer::Playback : public QObject
{
public:
    Playback(const Oscillations &oscillations, const ToneSettings &settings, QObject *parent)
        : QObject(parent), generator(oscillations, settings), device(generator)
    {
    }
    ~Playback() override
    {
        // Deleting the output below may run the event loop; a deletion of this playback still
        // queued from end() must not run inside it a second time.
        QCoreApplication::removePostedEvents(this, QEvent::DeferredDelete);
        if (sink) {
            sink->disconnect();
            sink->stop();
        }
        delete sink;
    }

    ToneGenerator generator;
    ToneDevice device;
    QAudioSink *sink = nullptr;
    // What the output had taken at the end watch's last look, once the stream was at its end.
    qint64 takenAtEnd = -1;
    int stillLooks = 0;
};

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent)
{
    m_stopGuard = new QTimer(this);
    m_stopGuard->setSingleShot(true);
    m_stopGuard->setInterval(kStopGuardMs);
    connect(m_stopGuard, &QTimer::timeout, this, [this] { end(QString()); });
    m_endWatch = new QTimer(this);
    m_endWatch->setInterval(kBufferMs);
    connect(m_endWatch, &QTimer::timeout, this, &SoundPlayer::checkPlayedOut);
}

SoundPlayer::~SoundPlayer()
{
    // Deleting an output may run the event loop while it drains: done here, while the player
    // is still whole, and with its timer quiet, no queued signal reaches a half-destroyed one.
    m_stopGuard->stop();
    m_endWatch->stop();
    delete std::exchange(m_playback, nullptr);
}

void SoundPlayer::start(const Oscillations &oscillations, const ToneSettings &settings)
{
    end(QString());
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        throw InputError(soundchecks::noSoundDeviceMessage());

    auto *playback = new Playback(oscillations, settings, this);
    QAudioFormat format;
    format.setSampleRate(ToneGenerator::kSampleRate);
    format.setChannelCount(playback->generator.channelCount());
    format.setSampleFormat(QAudioFormat::Int16);
    if (!output.isFormatSupported(format)) {
        delete playback;
        throw InputError(soundchecks::soundFailedMessage());
    }
    playback->sink = new QAudioSink(output, format);
    playback->sink->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
    m_playback = playback;
    connect(playback->sink, &QAudioSink::stateChanged, this, &SoundPlayer::sinkStateChanged);
    playback->sink->start(&playback->device);
    if (playback->sink->error() != QAudio::NoError) {
        end(QString());
        throw InputError(soundchecks::soundFailedMessage());
    }
    m_endWatch->start();
}

void SoundPlayer::stop()
{
    if (!m_playback)
        return;
    m_playback->generator.requestStop();
    m_stopGuard->start();
}

double SoundPlayer::positionSeconds() const
{
    if (!m_playback)
        return 0;
    // What the output has taken, never past what was computed.
    const double taken = static_cast<double>(m_playback->sink->processedUSecs()) / 1e6;
    const double computed = static_cast<double>(m_playback->generator.position())
                            / ToneGenerator::kSampleRate;
    return std::min(taken, computed);
}

std::optional<ToneGenerator::Moment> SoundPlayer::moment() const
{
    if (!m_playback)
        return std::nullopt;
    return m_playback->generator.momentAt(positionSeconds());
}

void SoundPlayer::stopAndWait()
{
    if (!m_playback)
        return;
    stop();
    // The output is fed from this thread's events: they run, the user's input excepted, until
    // the sound has ended or the stop guard has ended it. Not an event loop of its own: after
    // the program's loop was told to quit, a new one would return at once.
    while (m_playback)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                        | QEventLoop::WaitForMoreEvents);
}

void SoundPlayer::setVolume(double volume)
{
    if (m_playback)
        m_playback->generator.setVolume(volume);
}

void SoundPlayer::switchTo(const Oscillations &oscillations)
{
    if (m_playback)
        m_playback->generator.switchTo(oscillations);
}

void SoundPlayer::sinkStateChanged()
{
    if (!m_playback)
        return;
    const QAudioSink &sink = *m_playback->sink;
    const QAudio::Error error = sink.error();
    switch (sink.state()) {
    case QAudio::IdleState:
        // Idle with nothing more to come: the sound and its silence have been played out.
        if (m_playback->device.atEnd())
            end(QString());
        break;
    case QAudio::StoppedState:
        end(error == QAudio::NoError ? QString() : soundchecks::soundFailedMessage());
        break;
    default:
        if (error == QAudio::OpenError || error == QAudio::FatalError)
            end(soundchecks::soundFailedMessage());
        break;
    }
}

// An output that went idle while a busy machine left its stream short may not say so again
// when the stream ends, and some never go idle: once the stream is at its end and the output
// has taken nothing more for two looks (two buffers' time), the sound has been played out.
void SoundPlayer::checkPlayedOut()
{
    if (!m_playback || !m_playback->device.atEnd())
        return;
    const qint64 taken = m_playback->sink->processedUSecs();
    if (m_playback->sink->state() == QAudio::IdleState) {
        end(QString());
        return;
    }
    m_playback->stillLooks = taken == m_playback->takenAtEnd ? m_playback->stillLooks + 1 : 0;
    m_playback->takenAtEnd = taken;
    if (m_playback->stillLooks >= 2)
        end(QString());
}

void SoundPlayer::end(const QString &failure)
{
    if (!m_playback)
        return;
    m_stopGuard->stop();
    m_endWatch->stop();
    // Stopped now, deleted later: this may run inside the output's own signal.
    Playback *playback = std::exchange(m_playback, nullptr);
    playback->sink->disconnect(this);
    playback->sink->stop();
    playback->deleteLater();
    emit finished(failure);
}

} // namespace vortella
