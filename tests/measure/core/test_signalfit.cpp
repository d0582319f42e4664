// The fit of recorded signals against synthetic ones made here: 200 random stereo pairs at
// 48 kHz, 16 bits, with white noise 40 dB below each sine (ratios p : q up to 7, equal
// frequencies with random phases, near-equal ones that beat), and the inputs it must name
// instead of fitting (silence, clipping, noise, a window too short).

#include "measure/core/readouts.h"
#include "measure/core/dominantfrequency.h"
#include "measure/core/stereofit.h"

#include <QtTest>

#include <cmath>
#include <numbers>
#include <numeric>
#include <random>
#include <vector>

using namespace vortella;
using namespace vortella::measure;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRate = 48000;
constexpr double kDegree = kPi / 180;

// mt19937 is the same sequence everywhere; the doubles are made from it here, not by a
// distribution whose algorithm each library chooses.
class Dice
{
public:
    double uniform(double lo, double hi) { return lo + (hi - lo) * (m_engine() / 4294967296.0); }
    int integer(int lo, int hi) { return lo + static_cast<int>(m_engine() % (hi - lo + 1)); }
    // Box-Muller.
    double gaussian()
    {
        // The + 1 keeps u above 0, where the logarithm would be infinite. Each value takes two
        // numbers from the engine, and none exceeds about 6.7 in size.
        const double u = (m_engine() + 1.0) / 4294967297.0, v = m_engine() / 4294967296.0;
        return std::sqrt(-2 * std::log(u)) * std::cos(2 * kPi * v);
    }

private:
    std::mt19937 m_engine{20270102};
};

// Amplitude as a part of full scale, frequency in hertz, phase in radians at the first sample.
struct Tone
{
    double amplitude = 0, frequency = 0, phase = 0;
};

// A tone as a 16-bit card records it over `seconds`: white noise at snrDb below the sine's
// power (none for infinity), rounded to the 16-bit codes and clamped to them as a card clips.
std::vector<float> recorded(const Tone &tone, double seconds, Dice &dice, double snrDb = 40)
{
    const auto count = static_cast<std::size_t>(seconds * kRate);
    // The noise's standard deviation: the sine's RMS, A/√2, lowered by snrDb. For A = 0.5 and 40
    // dB it is 0.3536 / 100 = 0.0035.
    const double noise = std::isinf(snrDb) ? 0 : tone.amplitude / std::sqrt(2.0) * std::pow(10, -snrDb / 20);
    std::vector<float> samples(count);
    for (std::size_t n = 0; n < count; ++n) {
        const double t = n / kRate;
        double v = tone.amplitude * std::sin(2 * kPi * tone.frequency * t + tone.phase);
        // A tone without noise, or of amplitude 0, takes nothing from the dice.
        if (noise > 0)
            v += noise * dice.gaussian();
        // The codes run from -32768 to 32767, so the highest sample is 32767/32768 and not 1. Each
        // code divided by 32768 fits a float exactly.
        samples[n] = static_cast<float>(std::clamp(std::nearbyint(v * 32768), -32768.0, 32767.0) / 32768);
    }
    return samples;
}

double angleError(double a, double b)
{
    // The difference is reduced before its size is taken: 3.1 and -3.1 are 6.2 apart as numbers
    // but only 0.083 rad apart on the circle.
    return std::fabs(reducedAngle(a - b));
}

} // namespace

class TestSignalFit : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before the other slots, and a skip here skips them all.
    void initTestCase()
    {
        if (!spectrumAvailable())
            QSKIP("this build has no FFT");
    }

    void randomPairs()
    {
        Dice dice;
        double worstFrequency = 0, worstPhase = 0, worstBeat = 0;
        for (int i = 0; i < 200; ++i) {
            const int kind = i % 4;  // 0, 1: p : q; 2: equal; 3: near-equal
            // Amplitudes stop at 0.9 so that the noise on top, at most about 0.042, cannot reach
            // full scale and turn a Sine status into Clipped.
            Tone x{dice.uniform(0.05, 0.9), 0, dice.uniform(-kPi, kPi)};
            Tone y{dice.uniform(0.05, 0.9), 0, dice.uniform(-kPi, kPi)};
            int p = 1, q = 1;
            if (kind <= 1) {
                // Equal frequencies are left to kind 2, so p = q is drawn again here.
                do {
                    p = dice.integer(1, 7);
                    q = dice.integer(1, 7);
                } while (std::gcd(p, q) != 1 || p == q);
                // Keeps both tones between 20 and 2000 Hz: for 1 : 7 the base runs from 20 to
                // 285.7 Hz.
                const double base = dice.uniform(20.0 / std::min(p, q), 2000.0 / std::max(p, q));
                x.frequency = base * p;
                y.frequency = base * q;
            } else {
                x.frequency = dice.uniform(20, 1990);
                // The near-equal tone is always the higher one, which lets the beat check below
                // subtract without taking a magnitude.
                y.frequency = kind == 2 ? x.frequency : x.frequency + dice.uniform(0.5, 10);
            }
            // Both channels draw from the same dice one after the other, so their noises differ.
            const std::vector<float> left = recorded(x, kAnalysisSeconds, dice);
            const std::vector<float> right = recorded(y, kAnalysisSeconds, dice);
            const StereoFit fit = fitStereo(left, right, kRate);
            const QByteArray where = QStringLiteral("pair %1: %2 Hz, %3 Hz")
                                         .arg(i).arg(x.frequency, 0, 'g', 9)
                                         .arg(y.frequency, 0, 'g', 9).toUtf8();
            // Checked before anything is dereferenced; the status checks that follow do the same
            // for the two sines.
            QVERIFY2(fit.readouts, where);
            QCOMPARE(fit.left.status, ChannelFit::Status::Sine);
            QCOMPARE(fit.right.status, ChannelFit::Status::Sine);
            const SineFit &fx = *fit.left.sine, &fy = *fit.right.sine;
            for (const auto &[fitted, tone] : {std::pair{fx, x}, std::pair{fy, y}}) {
                const double error = std::fabs(fitted.frequency - tone.frequency);
                worstFrequency = std::max(worstFrequency, error / tone.frequency);
                QVERIFY2(error <= 1e-4 * tone.frequency, where);
                QVERIFY2(std::fabs(fitted.amplitude - tone.amplitude) <= 0.005 * tone.amplitude, where);
                // The uncertainties the residuals give are honest: the errors lie within them.
                QVERIFY2(error <= 6 * fitted.frequencySigma, where);
                // The phase is compared on the circle, since the fit may give an angle on the
                // other side of ±π. Too small a sigma fails here even when the fit itself is good.
                QVERIFY2(angleError(fitted.phase, tone.phase) <= 6 * fitted.phaseSigma, where);
            }
            // The two fitted phases can be subtracted only if they refer to the same moment in
            // both channels.
            const double phaseError = angleError(fy.phase - fx.phase, y.phase - x.phase);
            worstPhase = std::max(worstPhase, phaseError);
            QVERIFY2(phaseError <= 0.5 * kDegree, where);

            const Readouts &r = *fit.readouts;
            if (kind <= 2) {
                // The fitted frequencies miss p : q by their noise, so the ratio has to be
                // recognised within a tolerance.
                QVERIFY2(r.perpendicular.ratio, where);
                QCOMPARE(*r.perpendicular.ratio, (Ratio{p, q}));
            }
            if (kind == 2) {
                QVERIFY2(r.perpendicular.ellipse, where);
                QVERIFY2(angleError(r.perpendicular.ellipse->deltaPhi, y.phase - x.phase)
                             <= 0.5 * kDegree, where);
                // The uncertainty must be present and smaller than the error the test itself
                // allows.
                QVERIFY(fit.sigma.deltaPhi > 0 && fit.sigma.deltaPhi < 0.5 * kDegree);
            }
            if (kind == 3) {
                QCOMPARE(r.parallel.kind, Parallel::Kind::Beats);
                const double beatError = std::fabs(r.parallel.beatFrequency - (y.frequency - x.frequency));
                worstBeat = std::max(worstBeat, beatError);
                QVERIFY2(beatError <= 0.02, where);
                QVERIFY(fit.sigma.beatFrequency > 0);
            }
        }
        qInfo("worst: frequency %.3g (relative), phase difference %.3g°, beat frequency %.3g Hz",
              worstFrequency, worstPhase / kDegree, worstBeat);
    }

    // What the fit names instead of fitting, channel by channel.
    void namedInputs_data()
    {
        QTest::addColumn<double>("amplitude");
        QTest::addColumn<double>("snrDb");
        QTest::addColumn<double>("offset");
        QTest::addColumn<int>("status");
        const double clean = INFINITY;
        QTest::newRow("zeros") << 0.0 << clean << 0.0 << int(ChannelFit::Status::Silent);
        // 5e-4 of full scale is -66 dB.
        QTest::newRow("hum below -60 dB") << 5e-4 << clean << 0.0 << int(ChannelFit::Status::Silent);
        QTest::newRow("a DC offset alone") << 0.0 << clean << 0.3 << int(ChannelFit::Status::Silent);
        // Peaks of 1.4 are cut flat by the clamp in recorded(). The channel is named Clipped and
        // still gets a sine.
        QTest::newRow("driven past full scale") << 1.4 << 40.0 << 0.0 << int(ChannelFit::Status::Clipped);
        QTest::newRow("noise as loud as the sine") << 0.3 << 0.0 << 0.0 << int(ChannelFit::Status::Noise);
        QTest::newRow("quiet but clean") << 0.01 << 40.0 << 0.0 << int(ChannelFit::Status::Sine);
        QTest::newRow("with an offset") << 0.4 << 40.0 << -0.2 << int(ChannelFit::Status::Sine);
    }

    void namedInputs()
    {
        QFETCH(double, amplitude);
        QFETCH(double, snrDb);
        QFETCH(double, offset);
        QFETCH(int, status);
        Dice dice;
        const Tone tone{amplitude, 440, 0.3};
        std::vector<float> left = recorded(tone, 0.5, dice, snrDb);
        // The offset is added after the tone is recorded, so the sum is clamped again to the range
        // of the 16-bit codes.
        for (float &v : left)
            v = std::clamp(v + static_cast<float>(offset), -1.0f, 32767 / 32768.0f);
        // The right channel is a good tone in every row, so its status must not change with the
        // left one, and the readouts depend on the left alone.
        const std::vector<float> right = recorded({0.5, 660, 0}, 0.5, dice);
        const StereoFit fit = fitStereo(left, right, kRate);
        QCOMPARE(int(fit.left.status), status);
        QCOMPARE(fit.right.status, ChannelFit::Status::Sine);
        // Silent and Noise leave the channel without a sine, and then there are no readouts for
        // the pair.
        const bool fitted = status == int(ChannelFit::Status::Sine) || status == int(ChannelFit::Status::Clipped);
        QCOMPARE(fit.left.sine.has_value(), fitted);
        QCOMPARE(fit.readouts.has_value(), fitted);
        if (status == int(ChannelFit::Status::Clipped))
            QVERIFY(std::fabs(fit.left.sine->frequency - 440) < 0.01);  // still its frequency
        if (status == int(ChannelFit::Status::Sine))
            QVERIFY(std::fabs(fit.left.sine->offset - offset) < 1e-3);
    }

    void tooShortOrEmpty()
    {
        Dice dice;
        // 0.01 s is 480 samples, about four periods of the tone: too few to fit.
        const std::vector<float> tone = recorded({0.5, 440, 0}, 0.01, dice);
        const StereoFit fit = fitStereo(tone, tone, kRate);
        QCOMPARE(fit.duration, 0.0);
        QVERIFY(!fit.left.sine && !fit.readouts);
        QVERIFY(!fitStereo({}, {}, kRate).readouts);
        QVERIFY(!fitStereo(tone, tone, 0).readouts);
    }
};

QTEST_GUILESS_MAIN(TestSignalFit)
#include "test_signalfit.moc"
