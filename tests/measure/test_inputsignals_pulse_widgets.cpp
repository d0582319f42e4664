// End to end through a sound server: a WAV of known values written by vortella-render --audio
// is played by PulseAudio into a sink whose monitor (remapped into a source, which Qt lists) is
// the input of «Сигналы с входа», over the real sound input; the window fits the values the sound was made of.
// The input stopped keeps the recording's end.

#include "measure/audiosignalinput.h"
#include "measure/inputsignalswindow.h"
#include "sound/pulsefixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cmath>

using namespace vortella;
using namespace vortella::testing;

class TestInputSignalsPulse : public QObject
{
    Q_OBJECT

public:
    TestInputSignalsPulse(PulseServer &server, QString unavailable)
        : m_server(server), m_unavailable(std::move(unavailable))
    {
    }

private slots:
    void fitsWhatIsPlayed()
    {
        if (!m_unavailable.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no audio server for the test: ") + m_unavailable));
        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("lab.wav"));
        QCOMPARE(QProcess::execute(QStringLiteral(VORTELLA_RENDER),
                                   {"--audio", wav, "--w1", "2", "--w2", "3", "--fi2", "90", "--tmin",
                                    "0", "--pitch", "600", "--duration", "12"}),
                 0);

        AudioSignalInput input;
        InputSignalsWindow window(input, [] { return measure::DisplayUnits{false, false, false, 0}; },
                                  [] { return ColorTable{}; });
        // The server's devices are listed once its answer has come.
        QTest::qWaitFor([&] { return window.deviceBox()->findData(QByteArray("lab")) >= 0; },
                        5'000);
        const int monitor = window.deviceBox()->findData(QByteArray("lab"));
        QStringList ids;
        for (int i = 0; i < window.deviceBox()->count(); ++i)
            ids << window.deviceBox()->itemData(i).toString() + QStringLiteral(" = ") + window.deviceBox()->itemText(i);
        QVERIFY2(monitor >= 0, qPrintable(QStringLiteral("the inputs: ") + ids.join(QStringLiteral("; "))));
        window.deviceBox()->setCurrentIndex(monitor);
        window.show();

        QProcess player;
        player.setProcessEnvironment(m_server.clientEnvironment());
        player.start(QStringLiteral("paplay"), {QStringLiteral("--device=vortella"), wav});
        QVERIFY(player.waitForStarted(10'000));
        // Recording begins inside the sound, past its fade-in; it then needs 2 s of it.
        QTest::qWait(1000);
        window.startButton()->click();
        QVERIFY(input.running());
        bool fitted = false;
        for (int i = 0; i < 600 && !fitted && input.running(); ++i) {
            QTest::qWait(100);
            window.analyse();
            const auto &fit = window.lastFit();
            fitted = fit && fit->duration == measure::kAnalysisSeconds && fit->readouts;
        }
        QVERIFY2(fitted, qPrintable(window.findChild<QLabel *>(QStringLiteral("Status"))->text()));
        const measure::StereoFit fit = *window.lastFit();
        window.close();
        QVERIFY(!input.running());
        player.kill();
        player.waitForFinished(10'000);

        QCOMPARE(fit.left.status, measure::ChannelFit::Status::Sine);
        QCOMPARE(fit.right.status, measure::ChannelFit::Status::Sine);
        QVERIFY2(std::fabs(fit.left.sine->frequency - 400) <= 400e-4,
                 qPrintable(QString::number(fit.left.sine->frequency, 'g', 10)));
        QVERIFY2(std::fabs(fit.right.sine->frequency - 600) <= 600e-4,
                 qPrintable(QString::number(fit.right.sine->frequency, 'g', 10)));
        QVERIFY(std::fabs(fit.left.sine->amplitude - 0.8) <= 0.02);
        QVERIFY(std::fabs(fit.right.sine->amplitude - 0.8) <= 0.02);
        QCOMPARE(fit.readouts->perpendicular.ratio, (measure::Ratio{2, 3}));
        qInfo("played 400 Hz and 600 Hz; fitted %.7f Hz and %.7f Hz", fit.left.sine->frequency,
              fit.right.sine->frequency);
    }

    // What the device still holds when recording stops is the recording's end: it arrives
    // before the stop returns, not lost with the device.
    void stopKeepsTheEnd()
    {
        if (!m_unavailable.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no audio server for the test: ") + m_unavailable));
        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("tone.wav"));
        QCOMPARE(QProcess::execute(QStringLiteral(VORTELLA_RENDER),
                                   {"--audio", wav, "--w1", "2", "--w2", "3", "--tmin", "0",
                                    "--pitch", "600", "--duration", "10"}),
                 0);
        QProcess player;
        player.setProcessEnvironment(m_server.clientEnvironment());
        player.start(QStringLiteral("paplay"), {QStringLiteral("--device=vortella"), wav});
        QVERIFY(player.waitForStarted(10'000));

        AudioSignalInput input;
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const SignalInput::Device &d : input.devices())
                    if (d.id == "lab")
                        return true;
                return false;
            },
            5'000));
        bool stopping = false;
        qsizetype frames = 0, framesInStop = 0;
        connect(&input, &SignalInput::samplesArrived, this, [&](const std::vector<float> &block) {
            frames += qsizetype(block.size() / 2);
            if (stopping)
                framesInStop += qsizetype(block.size() / 2);
        });
        QVERIFY(input.start("lab"));
        QVERIFY(QTest::qWaitFor([&] { return frames > 0; }, 10'000));
        // The recording goes on while this thread handles no event: its end waits in the device.
        QThread::msleep(500);
        stopping = true;
        input.stop();
        stopping = false;
        player.kill();
        player.waitForFinished(10'000);
        QVERIFY(!input.running());
        QVERIFY2(framesInStop > 0, qPrintable(QStringLiteral("%1 frames before the stop").arg(frames)));
        // Nothing after the stop.
        const qsizetype stopped = frames;
        QTest::qWait(200);
        QCOMPARE(frames, stopped);
    }

private:
    PulseServer &m_server;
    QString m_unavailable;
};

int main(int argc, char *argv[])
{
    // The server first: the application's audio connects to it once.
    PulseServer server;
    QString unavailable = server.start();
    // Qt lists no monitor as an input: the sink's monitor is remapped into a source of its own.
    if (unavailable.isEmpty()) {
        QProcess remap;
        remap.setProcessEnvironment(server.clientEnvironment());
        remap.start(QStringLiteral("pactl"),
                    {QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                     QStringLiteral("master=vortella.monitor"), QStringLiteral("source_name=lab")});
        if (!remap.waitForFinished(10'000) || remap.exitCode() != 0)
            unavailable = QStringLiteral("module-remap-source did not load");
    }
    QApplication app(argc, argv);
    TestInputSignalsPulse test(server, unavailable);
    return QTest::qExec(&test, argc, argv);
}

#include "test_inputsignals_pulse_widgets.moc"
