#pragma once

// A PulseAudio server of the test's own, without hardware: one sink at 48 kHz that writes all it
// plays into a pipe, paced by the system clock as a sound card would be, so a test hears what
// really reached the sink, from a stream's very first frame (a null sink's monitor loses the
// start of a stream). A reader empties the pipe into a file from before the server starts.
// Started in a temporary folder before the application connects to it (Qt's audio connects
// once a process).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace vortella::testing {

class PulseServer
{
public:
    // Starts the server and points this process at it; why not, when it cannot run here.
    QString start()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (daemon.isEmpty())
            return QStringLiteral("pulseaudio is not installed (scripts/deps.sh)");
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        const QString dir = m_dir.path();
        QDir().mkpath(dir + QStringLiteral("/pulse"));
        QFile config(dir + QStringLiteral("/client.conf"));
        if (!config.open(QIODevice::WriteOnly) || config.write("autospawn = no\n") < 0)
            return QStringLiteral("cannot write the client configuration");
        config.close();
        m_server = QStringLiteral("unix:") + dir + QStringLiteral("/native");

        // The reader waits for the sink to open the pipe, and takes every byte from the first.
        const QString pipe = dir + QStringLiteral("/sink.pipe");
        m_sound.setFileName(dir + QStringLiteral("/sink.raw"));
        if (QProcess::execute(QStringLiteral("mkfifo"), {pipe}) != 0)
            return QStringLiteral("mkfifo failed");
        m_reader.setStandardOutputFile(m_sound.fileName());
        m_reader.start(QStringLiteral("cat"), {pipe});
        if (!m_reader.waitForStarted(10'000) || !m_sound.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return QStringLiteral("the pipe's reader did not start");

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir);
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir + QStringLiteral("/pulse"));
        env.remove(QStringLiteral("PULSE_SERVER"));
        // The server's own allocations are not ours to check.
        env.remove(QStringLiteral("LD_PRELOAD"));
        m_daemon.setProcessEnvironment(env);
        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        m_daemon.start(daemon,
                       {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                        QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
                        QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-target=stderr"),
                        QStringLiteral("-L"),
                        QStringLiteral("module-pipe-sink sink_name=vortella file=") + pipe
                            + QStringLiteral(" format=s16le rate=48000 channels=2"
                                             " use_system_clock_for_timing=yes"),
                        QStringLiteral("-L"),
                        QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=")
                            + dir + QStringLiteral("/native")});
        if (!m_daemon.waitForStarted(10'000))
            return QStringLiteral("pulseaudio did not start: ") + m_daemon.errorString();
        // Ready once its socket answers; a generous limit for a busy machine.
        for (int attempt = 0; attempt < 100; ++attempt) {
            QProcess info;
            info.setProcessEnvironment(clientEnvironment());
            info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
            if (info.waitForFinished(10'000) && info.exitCode() == 0) {
                qputenv("PULSE_SERVER", m_server.toUtf8());
                qputenv("PULSE_CLIENTCONFIG", (dir + QStringLiteral("/client.conf")).toUtf8());
                return QString();
            }
            if (m_daemon.state() == QProcess::NotRunning)
                break;
            m_daemon.waitForFinished(200);
        }
        return QStringLiteral("pulseaudio did not come up: ")
               + QString::fromLocal8Bit(m_daemon.readAll()).right(600);
    }

    ~PulseServer()
    {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(10'000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(10'000);
        }
        m_reader.kill();
        m_reader.waitForFinished(10'000);
    }

    QProcessEnvironment clientEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), m_server);
        env.insert(QStringLiteral("PULSE_CLIENTCONFIG"), m_dir.path() + QStringLiteral("/client.conf"));
        env.remove(QStringLiteral("LD_PRELOAD"));
        return env;
    }

    // Records what the sink plays, 16-bit stereo at 48 kHz, from now on.
    bool startRecording()
    {
        if (!m_sound.isOpen())
            return false;
        // Whole frames: the file is the sink's output from its first byte.
        m_sound.seek(m_sound.size() - m_sound.size() % 4);
        m_recorded.clear();
        return true;
    }
    // What the sink played since, read on.
    const QByteArray &recorded()
    {
        m_recorded += m_sound.readAll();
        return m_recorded;
    }

private:
    QTemporaryDir m_dir;
    QString m_server;
    QProcess m_daemon;
    QProcess m_reader;  // the pipe into m_sound
    QFile m_sound;
    QByteArray m_recorded;
};

} // namespace vortella::testing
