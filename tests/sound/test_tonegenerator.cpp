// The sound's samples against the formulas: frequencies and their ratio, phases, the shared
// gain, the fades, the 16-bit range at the extremes of the inputs, the stream an audio output
// pulls, and the sound window's number checks.

#include "base/inputerror.h"
#include "sound/core/soundchecks.h"
#include "sound/core/tonedevice.h"
#include "sound/core/tonegenerator.h"

#include <QtTest>

#include <cmath>
#include <numbers>
#include <vector>

using namespace vortella;

class TestToneGenerator : public QObject
{
    Q_OBJECT

private slots:
    void testFrequencies_data();
    void testFrequencies();
    void testSamplesFollowTheFormula_data();
    void testSamplesFollowTheFormula();
    void testGainAndNoClipping_data();
    void testGainAndNoClipping();
    void testFades();
    void testStopFadesOut();
    void testVolumeGlides();
    void testSwitchFadesOver();
    void testDeviceStream();
    void testChecks_data();
    void testChecks();
};

namespace {

constexpr double kPi = std::numbers::pi;
using Frames = std::vector<std::int16_t>;

Frames renderAll(ToneGenerator &g)
{
    Frames all(static_cast<size_t>(g.totalFrames() * g.channelCount()));
    const std::int64_t done = g.render(all.data(), g.totalFrames());
    all.resize(static_cast<size_t>(done * g.channelCount()));
    return all;
}

} // namespace

void TestToneGenerator::testFrequencies_data()
{
    QTest::addColumn<double>("w1");
    QTest::addColumn<double>("w2");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<double>("f1");
    QTest::addColumn<double>("f2");
    QTest::addColumn<double>("timeScale");  // model seconds per sound second

    // The start-up example: w1 is the higher and sounds at the pitch; beats at 440/101 Hz.
    QTest::newRow("beats") << 10.1 << 10.0 << 440.0 << 440.0 << 440.0 * 10 / 10.1
                           << 2 * kPi * 440 / 10.1;
    QTest::newRow("second higher") << 2.0 << 3.0 << 300.0 << 200.0 << 300.0 << 2 * kPi * 100;
    QTest::newRow("negative w keeps |w|") << -6.0 << 2.0 << 600.0 << 600.0 << 200.0
                                          << 2 * kPi * 100;
    QTest::newRow("lowest pitch") << 1e6 << 1.0 << 20.0 << 20.0 << 2e-5 << 2 * kPi * 20 / 1e6;
    QTest::newRow("highest pitch, equal") << 1.0 << 1.0 << 4000.0 << 4000.0 << 4000.0
                                          << 2 * kPi * 4000;
}

void TestToneGenerator::testFrequencies()
{
    QFETCH(double, w1);
    QFETCH(double, w2);
    QFETCH(double, pitch);
    QFETCH(double, f1);
    QFETCH(double, f2);
    QFETCH(double, timeScale);
    Oscillations osc;
    osc.w1 = w1;
    osc.w2 = w2;
    ToneSettings settings;
    settings.pitchHz = pitch;
    const ToneGenerator g(osc, settings);
    QCOMPARE(g.frequency1Hz(), f1);
    QCOMPARE(g.frequency2Hz(), f2);
    QCOMPARE(g.timeScale(), timeScale);
    // The ratio is the drawing's ratio.
    QCOMPARE(g.frequency1Hz() / g.frequency2Hz(), std::abs(w1 / w2));
    QCOMPARE(g.modelTimeAt(0.5), osc.tmin + timeScale * 0.5);
}

void TestToneGenerator::testSamplesFollowTheFormula_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<double>("A1");
    QTest::addColumn<double>("A2");
    QTest::addColumn<double>("fi1");
    QTest::addColumn<double>("fi2");
    QTest::addColumn<double>("tmin");

    const int stereo = int(SoundChannels::Stereo), sum = int(SoundChannels::Sum);
    QTest::newRow("stereo, phases as typed") << stereo << 1.0 << 0.5 << 0.0 << kPi / 2 << 0.0;
    QTest::newRow("stereo, negative phase and amplitude")
        << stereo << -2.0 << 3.0 << -kPi / 3 << 1.0 << 0.0;
    QTest::newRow("sum") << sum << 1.0 << 1.0 << 0.3 << 2.0 << 0.0;
    QTest::newRow("a1 only") << int(SoundChannels::A1) << 4.0 << 1.0 << 1.0 << 0.0 << 0.0;
    QTest::newRow("a2 only") << int(SoundChannels::A2) << 4.0 << 1.0 << 0.0 << -1.0 << 0.0;
    // The sound starts where the picture starts: at tmin, a large one included.
    QTest::newRow("from tmin") << stereo << 1.0 << 1.0 << 0.2 << 0.1 << 12345.678;
}

// Every frame after the fade-in equals round(gain * A_i*sin(w_i*(tmin + k*tau) + fi_i)).
void TestToneGenerator::testSamplesFollowTheFormula()
{
    QFETCH(int, channels);
    QFETCH(double, A1);
    QFETCH(double, A2);
    QFETCH(double, fi1);
    QFETCH(double, fi2);
    QFETCH(double, tmin);
    const Oscillations osc{A1, A2, 10.1, 10, fi1, fi2, tmin, tmin + 1};
    ToneSettings settings;
    settings.channels = SoundChannels(channels);
    settings.seconds = 0.1;
    settings.volume = 0.5;
    ToneGenerator g(osc, settings);
    const Frames samples = renderAll(g);
    QCOMPARE(std::int64_t(samples.size()), 4800 * g.channelCount());

    const double peak = channels == int(SoundChannels::Stereo)  ? std::max(std::abs(A1), std::abs(A2))
                        : channels == int(SoundChannels::Sum) ? std::abs(A1) + std::abs(A2)
                        : channels == int(SoundChannels::A1)  ? std::abs(A1)
                                                              : std::abs(A2);
    const double gain = 0.5 * 32767 / peak;
    QCOMPARE(g.gain(), gain);
    for (std::int64_t n = 480; n < 4800 - 481; n += 7) {
        const long double t = tmin + static_cast<long double>(g.timeScale()) * n / 48000;
        const double a1 = A1 * double(std::sin(10.1L * t + fi1));
        const double a2 = A2 * double(std::sin(10.0L * t + fi2));
        std::vector<double> expected;
        switch (SoundChannels(channels)) {
        case SoundChannels::Stereo: expected = {a1, a2}; break;
        case SoundChannels::Sum: expected = {a1 + a2}; break;
        case SoundChannels::A1: expected = {a1}; break;
        case SoundChannels::A2: expected = {a2}; break;
        }
        for (int c = 0; c < g.channelCount(); ++c) {
            const auto got = samples[size_t(n * g.channelCount() + c)];
            // Within one step of 16 bits; a large tmin loses a little of t's precision.
            if (std::abs(got - gain * expected[size_t(c)]) > (tmin > 0 ? 2 : 0.5 + 1e-6))
                QFAIL(qPrintable(QStringLiteral("frame %1 channel %2: %3, formula %4")
                                     .arg(n).arg(c).arg(got).arg(gain * expected[size_t(c)])));
        }
    }
}

void TestToneGenerator::testGainAndNoClipping_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<double>("A1");
    QTest::addColumn<double>("A2");
    QTest::addColumn<double>("w1");
    QTest::addColumn<double>("w2");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<double>("volume");
    QTest::addColumn<int>("expectedPeak1");  // largest |sample| of each channel
    QTest::addColumn<int>("expectedPeak2");

    const int stereo = int(SoundChannels::Stereo), sum = int(SoundChannels::Sum);
    // The louder channel reaches the volume, the other keeps its share.
    QTest::newRow("stereo, full volume, 4000 Hz")
        << stereo << 1e9 << 5e8 << 1.0 << 1.0 << 4000.0 << 1.0 << 32767 << 16384;
    QTest::newRow("stereo, largest amplitudes, 20 Hz")
        << stereo << -1e9 << 1e9 << 1e6 << -1e6 << 20.0 << 1.0 << 32767 << 32767;
    QTest::newRow("stereo, one silent") << stereo << 0.0 << 3.0 << 2.0 << 1.0 << 440.0 << 0.5
                                        << 0 << 16384;
    // In phase and of one frequency the sum reaches A1 + A2.
    QTest::newRow("sum, in phase") << sum << 1.0 << 3.0 << 5.0 << 5.0 << 4000.0 << 1.0
                                   << 32767 << -1;
    QTest::newRow("a2 alone, tiny amplitude") << int(SoundChannels::A2) << 1e9 << 1e-9 << 1.0
                                              << 2.0 << 440.0 << 0.8 << 26214 << -1;
    QTest::newRow("silent volume") << stereo << 1.0 << 1.0 << 1.0 << 2.0 << 440.0 << 0.0 << 0
                                   << 0;
}

void TestToneGenerator::testGainAndNoClipping()
{
    QFETCH(int, channels);
    QFETCH(double, A1);
    QFETCH(double, A2);
    QFETCH(double, w1);
    QFETCH(double, w2);
    QFETCH(double, pitch);
    QFETCH(double, volume);
    QFETCH(int, expectedPeak1);
    QFETCH(int, expectedPeak2);
    // fi = pi/2 puts a crest on a sample at every period of an equal frequency.
    const Oscillations osc{A1, A2, w1, w2, kPi / 2, kPi / 2, 0, 1};
    ToneSettings settings;
    settings.channels = SoundChannels(channels);
    settings.pitchHz = pitch;
    settings.seconds = 1;
    settings.volume = volume;
    ToneGenerator g(osc, settings);
    const Frames samples = renderAll(g);
    int peaks[2] = {0, 0};
    for (size_t i = 0; i < samples.size(); ++i) {
        QVERIFY(samples[i] >= -32767);  // never the one value without a positive twin
        peaks[i % size_t(g.channelCount())] =
            std::max(peaks[i % size_t(g.channelCount())], std::abs(int(samples[i])));
    }
    QVERIFY2(std::abs(peaks[0] - expectedPeak1) <= 1, qPrintable(QString::number(peaks[0])));
    if (expectedPeak2 >= 0)
        QVERIFY2(std::abs(peaks[1] - expectedPeak2) <= 1, qPrintable(QString::number(peaks[1])));
}

// 10 ms in, 10 ms out: the envelope rises over 480 frames from 0 and falls to 0 at the end.
void TestToneGenerator::testFades()
{
    ToneSettings settings;
    settings.seconds = 0.1;
    const ToneGenerator g(Oscillations{}, settings);
    QCOMPARE(ToneGenerator::kFadeFrames, 480);
    QCOMPARE(g.totalFrames(), 4800);
    QCOMPARE(g.envelope(0), 0.0);
    QCOMPARE(g.envelope(240), 0.5);
    QCOMPARE(g.envelope(480), 1.0);
    QCOMPARE(g.envelope(2400), 1.0);
    QCOMPARE(g.envelope(4799 - 480), 1.0);
    QCOMPARE(g.envelope(4799 - 240), 0.5);
    QCOMPARE(g.envelope(4799), 0.0);
    for (std::int64_t n = 1; n < 4800; ++n)
        QVERIFY(std::abs(g.envelope(n) - g.envelope(n - 1)) <= 1.0 / 480 + 1e-12);
}

// A stop, looping or not, fades out over 10 ms from the next frame and then ends the stream.
void TestToneGenerator::testStopFadesOut()
{
    for (const std::optional<double> seconds : {std::optional<double>(), std::optional(600.0)}) {
        ToneSettings settings;
        settings.seconds = seconds;
        ToneGenerator g(Oscillations{}, settings);
        QCOMPARE(g.totalFrames(), seconds ? 28'800'000 : -1);
        Frames out(2 * 10'000);
        QCOMPARE(g.render(out.data(), 10'000), 10'000);
        g.requestStop();
        QCOMPARE(g.totalFrames(), 10'000 + 480 + 1);
        QCOMPARE(g.envelope(10'000), 1.0);
        QCOMPARE(g.render(out.data(), 10'000), 481);
        QCOMPARE(out[2 * 480], 0);  // the last frame is silent
        QVERIFY(g.finished());
        QCOMPARE(g.render(out.data(), 10'000), 0);
        // A second stop changes nothing.
        g.requestStop();
        QCOMPARE(g.totalFrames(), 10'000 + 480 + 1);
    }
}

// A volume changed while the sound plays takes effect from the next frame written, gliding
// there over 20 ms: no step a click would make, and the frames already written stay.
void TestToneGenerator::testVolumeGlides()
{
    ToneSettings settings;
    settings.seconds.reset();
    settings.volume = 0.8;
    ToneGenerator g(Oscillations{}, settings);
    ToneGenerator steady(Oscillations{}, settings);
    Frames out(2 * 10'000), reference(2 * 10'000);
    QCOMPARE(g.render(out.data(), 10'000), 10'000);
    QCOMPARE(steady.render(reference.data(), 10'000), 10'000);
    QCOMPARE(out, reference);

    const double gain = g.gain();
    g.setVolume(0.2);
    QCOMPARE(g.gain(), gain / 4);
    // Half way through the glide, half way between the two volumes.
    const double formula = g.value(0, 10'000 + 480) / g.envelope(10'000 + 480);
    const double before = steady.value(0, 10'000 + 480) / steady.envelope(10'000 + 480);
    QVERIFY(std::abs(formula - before * (0.8 + 0.2) / 2 / 0.8) < 1e-9);
    QCOMPARE(g.render(out.data(), 10'000), 10'000);
    // After the glide a quarter of the steady sound, to the rounding.
    for (std::int64_t n = 960; n < 10'000; n += 13)
        QVERIFY(std::abs(g.value(0, 10'000 + n) - steady.value(0, 10'000 + n) / 4) < 1e-9);
    // No step larger than the sound itself makes: 440 Hz at 80 % moves at most
    // 2*pi*440/48000 * 26214 ~ 1510 units a frame.
    int largest = 0;
    for (size_t i = 2; i < out.size(); i += 2)
        largest = std::max(largest, std::abs(out[i] - out[i - 2]));
    QVERIFY2(largest < 1600, qPrintable(QString::number(largest)));

    // A new volume starts from where the sound stands.
    g.setVolume(1);
    QCOMPARE(g.gain(), gain / 0.8);
    QVERIFY(std::abs(g.value(0, 20'000) / g.envelope(20'000)
                     - steady.value(0, 20'000) / steady.envelope(20'000) / 4) < 1e-9);
}

// Other oscillations while the sound plays: the sound fades out over 10 ms from the next frame,
// the new one fades in after it from its own tmin, and each moment of the sound knows which
// oscillations it plays and the model time it stands for.
void TestToneGenerator::testSwitchFadesOver()
{
    ToneSettings settings;
    settings.seconds = 1;
    const Oscillations first{1, 1, 10.1, 10, 0, 0, 0, 30};
    const Oscillations second{2, 0.5, 3, 2, 0.4, 1.1, 5, 20};
    ToneGenerator g(first, settings);
    Frames out(2 * 48'000);
    QCOMPARE(g.render(out.data(), 10'000), 10'000);
    g.switchTo(second);
    const std::int64_t start = 10'000 + 480 + 1;
    QCOMPARE(g.envelope(10'000), 1.0);
    QCOMPARE(g.envelope(start - 1), 0.0);
    QCOMPARE(g.envelope(start), 0.0);
    QCOMPARE(g.envelope(start + 240), 0.5);
    QCOMPARE(g.envelope(start + 480), 1.0);
    for (std::int64_t n = 10'001; n < start + 960; ++n)
        QVERIFY(std::abs(g.envelope(n) - g.envelope(n - 1)) <= 1.0 / 480 + 1e-12);
    // The length stays, and the new oscillations play with their own gain and ratio.
    QCOMPARE(g.totalFrames(), 48'000);
    QCOMPARE(g.frequency1Hz(), 440.0);
    QCOMPARE(g.frequency2Hz(), 440.0 * 2 / 3);
    QCOMPARE(g.render(out.data() + 2 * 10'000, 48'000), 38'000);

    ToneGenerator alone(second, settings);
    for (std::int64_t n = 480; n < 20'000; n += 11)
        for (int c = 0; c < 2; ++c)
            QCOMPARE(g.value(c, start + n), alone.value(c, n));

    // Where the sound stands: the first oscillations up to the switch, then the second from
    // their tmin.
    const auto before = g.momentAt(10'000.0 / 48'000);
    QVERIFY(before.oscillations == first);
    QCOMPARE(before.modelTime, g.modelTimeAt(10'000.0 / 48'000));
    QVERIFY(std::abs(before.modelTime - 2 * kPi * 440 / 10.1 * 10'000 / 48'000) < 1e-9);
    const auto after = g.momentAt(double(start + 4800) / 48'000);
    QVERIFY(after.oscillations == second);
    QVERIFY(std::abs(after.modelTime - (5 + g.timeScale() * 0.1)) < 1e-9);

    // A second switch during the fade takes the first one's place.
    ToneGenerator twice(first, settings);
    QCOMPARE(twice.render(out.data(), 10'000), 10'000);
    twice.switchTo(second);
    QCOMPARE(twice.render(out.data(), 100), 100);
    twice.switchTo(first);
    const auto restarted = twice.momentAt(double(start + 48) / 48'000);
    QVERIFY(restarted.oscillations == first);
    QVERIFY(std::abs(restarted.modelTime - twice.timeScale() * 0.001) < 1e-9);
}

// The stream an output pulls: whole frames, odd buffer addresses, the end at the sound's end.
void TestToneGenerator::testDeviceStream()
{
    ToneSettings settings;
    settings.seconds = 0.1;
    ToneGenerator reference(Oscillations{}, settings);
    const Frames expected = renderAll(reference);
    ToneGenerator g(Oscillations{}, settings);
    ToneDevice device(g);
    QVERIFY(device.isOpen());
    QCOMPARE(device.bytesAvailable(), (4800 + ToneDevice::kTailFrames) * 4);
    QByteArray got;
    std::vector<char> buffer(1001);
    while (true) {
        // One byte in: a buffer that is not aligned for samples.
        const qint64 n = device.read(buffer.data() + 1, 999);
        if (n <= 0)
            break;
        QCOMPARE(n % 4, 0);
        got.append(buffer.data() + 1, n);
    }
    QVERIFY(device.atEnd());
    // The sound, then a quarter of a second of silence.
    QCOMPARE(got.size(), qsizetype(expected.size() * 2 + ToneDevice::kTailFrames * 4));
    QVERIFY(std::memcmp(got.constData(), expected.data(), expected.size() * 2) == 0);
    QCOMPARE(got.mid(qsizetype(expected.size() * 2)),
             QByteArray(qsizetype(ToneDevice::kTailFrames * 4), '\0'));

    // Without an end it always has more.
    settings.seconds.reset();
    ToneGenerator endless(Oscillations{}, settings);
    ToneDevice stream(endless);
    QVERIFY(stream.bytesAvailable() > 0);
    QVERIFY(!stream.atEnd());
}

void TestToneGenerator::testChecks_data()
{
    QTest::addColumn<int>("field");  // 0 pitch, 1 seconds, 2 volume percent
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");  // NaN: refused
    QTest::addColumn<QString>("message");

    const double no = std::nan("");
    const QString pitchRange = QStringLiteral(
        "Внимание! Высота звука задаётся числом от 20 до 4000 Гц\r(дробная часть через запятую)!");
    const QString secondsRange = QStringLiteral(
        "Внимание! Длительность задаётся числом от 0,1 до 600 секунд\r(дробная часть через "
        "запятую)!");
    QTest::newRow("pitch default") << 0 << "440" << 440.0 << "";
    QTest::newRow("pitch low bound, blanks") << 0 << " 20 " << 20.0 << "";
    QTest::newRow("pitch high bound") << 0 << "4000" << 4000.0 << "";
    QTest::newRow("pitch comma") << 0 << "261,63" << 261.63 << "";
    QTest::newRow("pitch below") << 0 << "19,99" << no << pitchRange;
    QTest::newRow("pitch above") << 0 << "4000,01" << no << pitchRange;
    QTest::newRow("pitch point") << 0 << "261.63" << no << pitchRange;
    QTest::newRow("pitch empty") << 0 << "" << no
                                 << "Внимание! Необходимо ввести данные в поле \"Высота звука\"!";
    QTest::newRow("seconds low bound") << 1 << "0,1" << 0.1 << "";
    QTest::newRow("seconds high bound") << 1 << "600" << 600.0 << "";
    QTest::newRow("seconds below") << 1 << "0,09" << no << secondsRange;
    QTest::newRow("seconds above") << 1 << "6E2,1" << no << secondsRange;
    QTest::newRow("seconds empty") << 1 << "" << no
                                   << "Внимание! Необходимо ввести данные в поле \"Длительность\"!";
    QTest::newRow("volume") << 2 << "50" << 0.5 << "";
    QTest::newRow("volume above") << 2 << "101" << no
                                  << "Внимание! Громкость задаётся числом от 0 до 100 процентов!";
}

void TestToneGenerator::testChecks()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(QString, message);
    auto read = [&] {
        switch (field) {
        case 0: return soundchecks::readPitch(text);
        case 1: return soundchecks::readSeconds(text);
        default: return soundchecks::readVolumePercent(text);
        }
    };
    try {
        const double got = read();
        QVERIFY2(!std::isnan(value), "accepted a refused text");
        QCOMPARE(got, value);
    } catch (const InputError &e) {
        QVERIFY2(std::isnan(value), qPrintable(e.message()));
        QCOMPARE(e.message(), message);
    }
}

QTEST_GUILESS_MAIN(TestToneGenerator)
#include "test_tonegenerator.moc"
