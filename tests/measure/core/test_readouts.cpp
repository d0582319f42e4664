// The readouts of a figure against formulas written here anew: 200 random sets (rational and
// near-rational ratios, equal frequencies with random phases, frequencies typed in hertz and
// in rad/s, negative amplitudes and frequencies), a table of the named shapes, the rows in both
// unit systems, and the JSON's keys.

#include "measure/core/readoutjson.h"
#include "measure/core/readouts.h"
#include "measure/core/readouttable.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <complex>
#include <cmath>
#include <numbers>
#include <numeric>
#include <random>

using namespace vortella;
using namespace vortella::measure;

namespace {

constexpr double kPi = std::numbers::pi;

// mt19937 is the same sequence everywhere; the doubles are made from it here, not by a
// distribution whose algorithm each library chooses.
class Dice
{
public:
    // The engine's 32 bits divided by 2^32 lie in [0, 1), so lo can come out and hi is the open
    // end. One call takes one number from the engine.
    double uniform(double lo, double hi) { return lo + (hi - lo) * (m_engine() / 4294967296.0); }
    // Both ends can come out: integer(1, 20) takes the engine's number modulo 20 and adds 1. Needs
    // hi >= lo, since hi = lo - 1 would divide by zero.
    int integer(int lo, int hi) { return lo + static_cast<int>(m_engine() % (hi - lo + 1)); }
    double sign() { return m_engine() % 2 ? 1.0 : -1.0; }

private:
    // A fixed seed, so a new Dice restarts the same sequence and a failing case number can be run
    // again. A draw added or moved in randomCase changes the cases after it.
    std::mt19937 m_engine{20270102};
};

// Relative tolerance of 1e-9 with a floor: scale is the natural size of the quantity, for results
// that may cancel to almost 0. With scale 0 the check is purely relative. A NaN on either side
// fails, because the comparison is then false.
bool near(double actual, double expected, double scale)
{
    return std::fabs(actual - expected) <= 1e-9 * std::max(std::fabs(expected), scale);
}

// Needs a variable named index in the calling scope for the message. QVERIFY2 returns from the
// enclosing function on failure, so the first miss ends the test. The arguments appear more than
// once in the expansion and must have no side effects.
#define CHECK_NEAR(actual, expected, scale)                                                      \
    QVERIFY2(near((actual), (expected), (scale)),                                                \
             qPrintable(QStringLiteral("%1 = %2, expected %3 (case %4)")                         \
                            .arg(QLatin1String(#actual))                                         \
                            .arg(double(actual), 0, 'g', 17)                                     \
                            .arg(double(expected), 0, 'g', 17)                                   \
                            .arg(index)))

// The oscillation A·sin(w·t + fi) as the phasor z with A·sin(w·t + fi) = Im(z·e^{i|w|t}).
std::complex<double> phasor(double A, double w, double fi)
{
    // For w < 0, A·sin(-|w|t + fi) = -A·sin(|w|t - fi), hence the flipped sign and the conjugate
    // angle. A = 1, w = -1, fi = 0 gives z = -1, an oscillation in antiphase. A stays outside
    // std::polar because its magnitude argument must not be negative, and A may be.
    return w >= 0 ? A * std::polar(1.0, fi) : -A * std::polar(1.0, -fi);
}

// How |w1| relates to |w2|: p : q up to rounding, p : q missed by a few millionths, the same
// magnitude, or two independent draws.
enum class Kind { Rational, NearRational, Equal, Any };

struct Case
{
    Kind kind;
    Oscillations o;
    // The reduced ratio |w1| : |w2| the readouts should find. Both stay 0 for Kind::Any, where no
    // ratio is expected or checked.
    int p = 0, q = 0;
};

// Frequencies typed in hertz or in rad/s, phases in degrees or radians, as a user types them.
Case randomCase(Dice &dice, Kind kind)
{
    Case c{kind, {}};
    const bool hertz = dice.integer(0, 1) == 1;
    const double typed2 = dice.uniform(0.2, 50) * dice.sign();
    // A value typed in hertz becomes rad/s here, so the multiplication by 2π leaves its rounding
    // in the frequencies, as it would for a user's input.
    const double w2 = hertz ? typed2 * 2 * kPi : typed2;
    double w1 = 0;
    switch (kind) {
    case Kind::Rational:
    case Kind::NearRational:
        // Only reduced pairs are kept, since 2 : 4 would have to be read as 1 : 2 and the
        // comparison with p and q would fail. 1 : 1 passes the test, so a rational case can also
        // have equal frequencies.
        do {
            c.p = dice.integer(1, 20);
            c.q = dice.integer(1, 20);
        } while (std::gcd(c.p, c.q) != 1);
        // Magnitudes are in the ratio p : q and the sign is drawn apart: w2 = 6 with 2 : 3 gives
        // w1 = 4 or -4. The division rounds, so the ratio of the doubles may be off in the last
        // bits.
        w1 = std::fabs(w2) * c.p / c.q * dice.sign();
        if (kind == Kind::NearRational)
            w1 *= 1 + dice.sign() * dice.uniform(1e-6, 1e-5);
        break;
    case Kind::Equal:
        c.p = c.q = 1;
        // Only the sign can differ, so the magnitudes are equal to the last bit.
        w1 = w2 * dice.sign();
        break;
    case Kind::Any:
        w1 = dice.uniform(0.2, 50) * dice.sign() * (hertz ? 2 * kPi : 1);
        break;
    }
    const bool degrees = dice.integer(0, 1) == 1;
    const double unit = degrees ? kPi / 180 : 1;
    // Up to two turns either way (12 rad is a little less than 4π), so the phase differences need
    // reducing before they can be compared.
    const double range = degrees ? 720 : 12;
    c.o.A1 = dice.uniform(0.1, 10) * dice.sign();
    c.o.A2 = dice.uniform(0.1, 10) * dice.sign();
    c.o.w1 = w1;
    c.o.w2 = w2;
    c.o.fi1 = dice.uniform(-range, range) * unit;
    c.o.fi2 = dice.uniform(-range, range) * unit;
    const double period2 = 2 * kPi / std::fabs(w2);
    // The interval starts up to five periods after zero, so a readout that took tmin for 0 would
    // be caught.
    c.o.tmin = dice.uniform(0, 5) * period2;
    double span = dice.uniform(1, 5) * period2;
    if (kind == Kind::Rational)
        span = dice.integer(1, 4) * period2 * c.q;  // whole figure periods
    if (kind == Kind::NearRational) {
        // Between 0.05 and 3 cycles of drift over the interval.
        const double rate = std::fabs(c.q * std::fabs(w1) - c.p * std::fabs(w2));
        span = dice.uniform(0.05, 3) * 2 * kPi / rate;
    }
    c.o.tmax = c.o.tmin + span;
    return c;
}

} // namespace

// Lets Oscillations be a column of a QTest data table. The macro has to stand outside any
// namespace, hence its place after the anonymous one.
Q_DECLARE_METATYPE(vortella::Oscillations)

class TestReadouts : public QObject
{
    Q_OBJECT

private slots:
    void testRandomSets();
    void testShapes_data();
    void testShapes();
    void testRowsInBothUnitSystems();
    void testShownAsRead_data();
    void testShownAsRead();
    void testJson();
};

// Takes the four kinds in turn, 50 cases of each, from a single Dice. The perpendicular readouts
// are checked first, then those that depend on whether the frequencies are equal: an ellipse and
// one summed oscillation, or beats.
void TestReadouts::testRandomSets()
{
    Dice dice;
    const Kind kinds[] = {Kind::Rational, Kind::NearRational, Kind::Equal, Kind::Any};
    for (int index = 0; index < 200; ++index) {
        const Case c = randomCase(dice, kinds[index % 4]);
        const Oscillations &o = c.o;
        const Readouts r = readoutsOf(o);
        const Perpendicular &f = r.perpendicular;
        const Parallel &s = r.parallel;
        // The expected values use magnitudes only; the signs of amplitudes and frequencies enter
        // through the phasors below.
        const double w1 = std::fabs(o.w1), w2 = std::fabs(o.w2);
        const double a1 = std::fabs(o.A1), a2 = std::fabs(o.A2);
        const double span = o.tmax - o.tmin;
        const double amplitudes = std::max(a1, a2);

        if (c.kind != Kind::Any) {
            QVERIFY2(f.ratio && f.ratio->p == c.p && f.ratio->q == c.q,
                     qPrintable(QStringLiteral("case %1: %2 : %3 expected").arg(index).arg(c.p).arg(c.q)));
            // The figure repeats after q cycles of the second oscillation, in which the first
            // makes p.
            CHECK_NEAR(f.figurePeriod, 2 * kPi * c.q / w2, 0);
            CHECK_NEAR(f.periodsShown, span * w2 / (2 * kPi * c.q), 0);
        }
        if (c.kind == Kind::Rational || c.kind == Kind::Equal) {
            QVERIFY2(f.closes, qPrintable(QString::number(index)));
            // The frequencies of these kinds are off by rounding at most, so the drift has to stay
            // under the closing threshold over the whole interval.
            QVERIFY(f.driftOverInterval < kClosingDrift);
        }
        if (c.kind == Kind::NearRational) {
            const double rate = std::fabs(c.q * w1 - c.p * w2);
            QVERIFY2(!f.closes && f.shape == Shape::Turning, qPrintable(QString::number(index)));
            QVERIFY(f.driftPeriod);
            // One drift cycle is complete when q·w1 - p·w2 has gained 2π; the share of that gained
            // over the interval is the drift checked next.
            CHECK_NEAR(*f.driftPeriod, 2 * kPi / rate, 0);
            CHECK_NEAR(f.driftOverInterval, rate * span / (2 * kPi), 0);
        }

        const std::complex<double> z1 = phasor(o.A1, o.w1, o.fi1), z2 = phasor(o.A2, o.w2, o.fi2);
        // A rational case that drew 1 : 1 belongs here too. A near-rational 1 : 1 does not: its
        // frequencies differ, so it has beats and no ellipse.
        const bool equal = c.kind == Kind::Equal || (c.kind == Kind::Rational && c.p == 1 && c.q == 1);
        if (equal) {
            QVERIFY(f.ellipse);
            const EllipseReadout &e = *f.ellipse;
            // The argument of the quotient is the phase of the second oscillation minus that of
            // the first, already within ±π and with negative amplitudes and frequencies accounted
            // for.
            const double delta = std::arg(z2 / z1);
            CHECK_NEAR(e.deltaPhi, delta, kPi);
            // The sense from the figure itself: a1·a2' − a2·a1' > 0 is anticlockwise with a1
            // to the right and a2 up.
            const double t = o.tmin;
            // For equal frequencies the cross product x·y' - y·x' is -a1·a2·w·sin(delta) at every
            // moment, so tmin serves as well as any other time. At delta = 90° it is negative:
            // clockwise.
            const double x = o.A1 * std::sin(o.w1 * t + o.fi1), dx = o.A1 * o.w1 * std::cos(o.w1 * t + o.fi1);
            const double y = o.A2 * std::sin(o.w2 * t + o.fi2), dy = o.A2 * o.w2 * std::cos(o.w2 * t + o.fi2);
            QVERIFY(e.clockwise);
            QCOMPARE(*e.clockwise, x * dy - y * dx < 0);
            // On the picture the sense must be the reverse of the one in the a1, a2 plane.
            QCOMPARE(*e.clockwiseOnPicture(), x * dy - y * dx > 0);
            const double sum = a1 * a1 + a2 * a2;
            // The squares of the semi-axes add up to a1² + a2² and multiply to (a1·a2·sin delta)²,
            // so they are the roots of a quadratic. With a1 = a2 = 1 and delta = 60°, sum = 2 and
            // root = 1, giving semi-axes of 1.2247 and 0.7071.
            const double root = std::sqrt(sum * sum - 4 * a1 * a1 * a2 * a2 * std::pow(std::sin(delta), 2));
            CHECK_NEAR(e.semiMajor, std::sqrt((sum + root) / 2), amplitudes);
            // The minor axis is checked through the product, because (sum - root) / 2 loses its
            // digits when the ellipse is narrow.
            CHECK_NEAR(e.semiMinor * e.semiMajor, a1 * a2 * std::fabs(std::sin(delta)), amplitudes * amplitudes);
            QVERIFY(e.tilt);
            // The major axis' direction u makes |(x, y)·u| largest; its angle from tan 2θ.
            double tilt = std::atan(2 * a1 * a2 * std::cos(delta) / (a1 * a1 - a2 * a2)) / 2;
            // Half an arctangent covers only ±45°, the right branch when a1 is larger. Otherwise
            // the major axis lies nearer a2 and a quarter turn is added. For a1 = 1, a2 = 2, delta
            // = 0 the formula gives -26.57°, and +90° makes it 63.43°, the direction of the line y
            // = 2x.
            if (a1 < a2)
                tilt += tilt <= 0 ? kPi / 2 : -kPi / 2;
            CHECK_NEAR(*e.tilt, tilt, kPi);
            // Where the second oscillation passes zero, the first stands at ±a1·sin(delta).
            CHECK_NEAR(e.chord, a1 * std::fabs(std::sin(delta)), amplitudes);
            CHECK_NEAR(e.chordMax, a1, 0);

            QCOMPARE(s.kind, Parallel::Kind::Equal);
            // Oscillations of one frequency add as phasors. The same amplitude is then checked by
            // the law of cosines, which does not go through the complex sum.
            CHECK_NEAR(s.amplitude, std::abs(z1 + z2), amplitudes);
            CHECK_NEAR(s.amplitude,
                       std::sqrt(a1 * a1 + a2 * a2 + 2 * a1 * a2 * std::cos(delta)), amplitudes);
            CHECK_NEAR(s.phase, std::arg(z1 + z2), kPi);
        } else {
            QVERIFY(!f.ellipse);
            QCOMPARE(s.kind, Parallel::Kind::Beats);
            const double f1 = w1 / (2 * kPi), f2 = w2 / (2 * kPi);
            // Near 1 : 1 the frequencies differ by as little as a millionth of their size, so the
            // subtraction costs about six digits. What is left still meets the relative 1e-9.
            CHECK_NEAR(s.beatFrequency, std::fabs(f1 - f2), 0);
            CHECK_NEAR(s.beatPeriod, 1 / std::fabs(f1 - f2), 0);
            CHECK_NEAR(s.carrier, (f1 + f2) / 2, 0);
            CHECK_NEAR(s.envelopeMin, std::fabs(a1 - a2), amplitudes);
            CHECK_NEAR(s.envelopeMax, a1 + a2, 0);
            CHECK_NEAR(s.beatsShown, span * std::fabs(f1 - f2), 0);
        }
    }
}

// The shape travels as an int. Rows with p = q = 0 expect no ratio: testShapes puts Ratio{} in
// place of an absent one before comparing.
void TestReadouts::testShapes_data()
{
    QTest::addColumn<Oscillations>("o");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("q");
    constexpr double deg = kPi / 180;
    const double T = 2 * kPi;  // the period of w = 1
    auto o = [](double A1, double A2, double w1, double w2, double fi1, double fi2, double tmin,
                double tmax) { return Oscillations{A1, A2, w1, w2, fi1, fi2, tmin, tmax}; };
    // The drift is 0.1 rad/s over 31.4 s, half a cycle: enough to turn, though the ratio is still
    // read as 1 : 1.
    QTest::newRow("start-up: beats, turning 1 : 1")
        << o(1, 1, 10.1, 10, 0, 0, 0, 50 * 2 * kPi / 10) << int(Shape::Turning) << 1 << 1;
    QTest::newRow("circle") << o(2, 2, 1, 1, 0, 90 * deg, 0, T) << int(Shape::Circle) << 1 << 1;
    // The negative A2 turns +90° into -90°, which is the same circle run the other way.
    QTest::newRow("circle in antiphase amplitudes")
        << o(2, -2, 1, 1, 0, 90 * deg, 0, T) << int(Shape::Circle) << 1 << 1;
    QTest::newRow("line in phase") << o(1, 3, 1, 1, 0, 0, 0, T) << int(Shape::Line) << 1 << 1;
    // sin(-t - 30°) = -sin(t + 30°), so the second oscillation is the first one negated and the
    // figure is the line y = -x.
    QTest::newRow("line, frequencies of opposite signs")
        << o(1, 1, 1, -1, 30 * deg, -30 * deg, 0, T) << int(Shape::Line) << 1 << 1;
    QTest::newRow("ellipse at 60") << o(1, 1, 5, 5, 0, 60 * deg, 0, T) << int(Shape::Ellipse) << 1 << 1;
    QTest::newRow("2 : 3") << o(1, 1, 2, 3, 0, 30 * deg, 0, 2 * T) << int(Shape::Figure) << 2 << 3;
    // x = sin t and y = cos 2t = 1 - 2x², an arc run forth and back rather than a loop.
    QTest::newRow("1 : 2 parabola") << o(1, 1, 1, 2, 0, 90 * deg, 0, T) << int(Shape::OpenCurve) << 1 << 2;
    // At t = 30° both oscillations are at an extreme (3t = 90°, 2t + 30° = 90°), so the point
    // stops and returns along its own path. The 2 : 3 row above has the same phase but no such
    // moment.
    QTest::newRow("3 : 2 at 30 is traced back") << o(1, 1, 3, 2, 0, 30 * deg, 0, T) << int(Shape::OpenCurve) << 3 << 2;
    // 2·1.5003 - 3 = 0.0006, which over 100 periods makes 0.06 of a cycle of drift.
    QTest::newRow("near 3 : 2 turns") << o(1, 1, 1.5003, 1, 0, 0, 0, 100 * T) << int(Shape::Turning) << 3 << 2;
    QTest::newRow("root of 2 does not close")
        << o(1, 1, std::sqrt(2.0), 1, 0, 0, 0, 10 * T) << int(Shape::NotClosing) << 0 << 0;
    QTest::newRow("20 : 1 closes") << o(1, 1, 20, 1, 0, 0, 0, T) << int(Shape::Figure) << 20 << 1;
    QTest::newRow("1 : 20 closes") << o(1, 1, 1, 20, 0, 0, 0, T) << int(Shape::Figure) << 1 << 20;
    // Terms above 20: too many touching points to count.
    QTest::newRow("20 : 21 reads as near 1 : 1")
        << o(1, 1, 10, 10.5, 0, 0, 0, 50 * T) << int(Shape::Turning) << 1 << 1;
    QTest::newRow("50 : 1 does not close") << o(1, 1, 50, 1, 0, 0, 0, T) << int(Shape::NotClosing) << 0 << 0;
    // With one oscillation missing no ratio is expected, although the frequencies typed here are 1
    // : 2.
    QTest::newRow("A2 = 0: an axis line") << o(1, 0, 1, 2, 0, 0, 0, T) << int(Shape::AxisLine) << 0 << 0;
    QTest::newRow("w1 = 0: an axis line") << o(1, 1, 0, 2, 0, 0, 0, T) << int(Shape::AxisLine) << 0 << 0;
    QTest::newRow("both still: a point") << o(1, 1, 0, 0, 0, 0, 0, T) << int(Shape::Point) << 0 << 0;
}

void TestReadouts::testShapes()
{
    QFETCH(Oscillations, o);
    QFETCH(int, shape);
    QFETCH(int, p);
    QFETCH(int, q);
    const Readouts r = readoutsOf(o);
    QCOMPARE(int(r.perpendicular.shape), shape);
    QCOMPARE(r.perpendicular.ratio.value_or(Ratio{}), (Ratio{p, q}));
    // The tolerance of the special shapes: the ellipse's minor axis of a line is 0, a circle
    // has no tilt.
    if (shape == int(Shape::Line))
        QVERIFY(r.perpendicular.ellipse->semiMinor < 1e-12 && !r.perpendicular.ellipse->clockwise);
    if (shape == int(Shape::Circle))
        QVERIFY(!r.perpendicular.ellipse->tilt);
}

void TestReadouts::testRowsInBothUnitSystems()
{
    // The start-up values: beats of 0.1 rad/s, in the interface's units and the other ones.
    const Readouts r = readoutsOf({1, 1, 10.1, 10, 0, 0, 0, 50 * 2 * kPi / 10});
    const double period = 2 * kPi / 10;
    // Returns a copy of the first row with the key. A missing key gives an empty row, so the text
    // comparisons fail instead of reading past the end.
    auto row = [](const std::vector<ReadoutRow> &rows, const char *key) {
        for (const ReadoutRow &row : rows)
            if (row.key == QLatin1String(key))
                return row;
        return ReadoutRow{};
    };
    // These options put rad/s and periods first, with hertz and seconds as the other units. The
    // beat period is 2π / 0.1 = 62.8319 s, or 100 periods of 2π / 10 s.
    const auto window = ReadoutTable::rows(r, {true, false, true, period});
    QCOMPARE(row(window, "beatFrequency").value, QStringLiteral("0,1 рад/с"));
    QCOMPARE(row(window, "beatFrequency").other, QStringLiteral("0,0159155 Гц"));
    QCOMPARE(row(window, "beatPeriod").value, QStringLiteral("100 пер."));
    QCOMPARE(row(window, "beatPeriod").other, QStringLiteral("62,8319 с"));
    QCOMPARE(row(window, "beatsShown").value, QStringLiteral("0,5"));
    QCOMPARE(row(window, "ratio").value, QStringLiteral("около 1 : 1"));
    QCOMPARE(row(window, "envelope").value, QStringLiteral("0 … 2"));
    const auto other = ReadoutTable::rows(r, {false, true, false, period});
    QCOMPARE(row(other, "beatFrequency").value, QStringLiteral("0,0159155 Гц"));
    QCOMPARE(row(other, "beatPeriod").value, QStringLiteral("62,8319 с"));
    QCOMPARE(row(other, "beatPeriod").other, QStringLiteral("100 пер."));
    // Without a period the times are in seconds only.
    QVERIFY(row(ReadoutTable::rows(r, {}), "beatPeriod").other.isEmpty());
    for (const ReadoutRow &each : window)
        QVERIFY2(!each.formula.isEmpty(), qPrintable(each.key));

    const Readouts ellipse = readoutsOf({1, 1, 10, 10, 0, -60 * kPi / 180, 0, 2 * kPi / 10});
    const auto rows = ReadoutTable::rows(ellipse, {true, false, true, 2 * kPi / 10});
    QCOMPARE(row(rows, "deltaPhi").value, QStringLiteral("-60 град."));
    QCOMPARE(row(rows, "deltaPhi").other, QStringLiteral("-1,0472 рад"));
    // With the phase difference at -60° the motion in the a1, a2 plane is anticlockwise, so the
    // row's "clockwise" is the sense seen on the picture.
    QCOMPARE(row(rows, "clockwise").value, QStringLiteral("по часовой стрелке"));
    QCOMPARE(row(rows, "tilt").value, QStringLiteral("45 град."));
    QVERIFY(ReadoutTable::text(ellipse, {}).contains(QStringLiteral("  Фигура: эллипс\n")));
}

void TestReadouts::testShownAsRead_data()
{
    // The table shows what a student should read: sin(π) and the eigenvalues of a singular
    // matrix come out near 1e-16, not 0; counts of cycles read as Russian counts them.
    QTest::addColumn<Oscillations>("oscillations");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    const double period = 2 * kPi / 10;
    QTest::newRow("antiphase: a segment") << Oscillations{1, 1, 10, 10, 0, kPi, 0, period}
                                          << "semiAxes" << "1,41421; 0";
    QTest::newRow("antiphase: no chord") << Oscillations{1, 1, 10, 10, 0, kPi, 0, period}
                                         << "chord" << "X0 = 0; Xmax = 1";
    // sin(-10t) = -sin(10t), so the sign of the frequency alone makes the phase difference π.
    QTest::newRow("a negative w1 is antiphase") << Oscillations{1, 1, -10, 10, 0, 0, 0, period}
                                                << "chord" << "X0 = 0; Xmax = 1";
    QTest::newRow("upright ellipse: no tilt") << Oscillations{3, 1, 10, 10, 0, kPi / 2, 0, period}
                                              << "tilt" << "0 град.";
    // A small value that is no noise keeps its digits.
    QTest::newRow("small amplitude") << Oscillations{1e-6, 1, 10, 10, 0, kPi / 6, 0, period}
                                     << "chord" << "X0 = 5E-7; Xmax = 1E-6";
    // Whole cycles of drift in their Russian form; a part of a cycle is "цикла".
    const double span = 2 * kPi / 0.1;  // 0.1 rad/s drift: one cycle a span
    QTest::newRow("0 cycles") << Oscillations{1, 1, 10, 10, 0, 0, 0, period} << "driftOverInterval"
                              << "0 циклов";
    QTest::newRow("1 cycle") << Oscillations{1, 1, 10.1, 10, 0, 0, 0, span} << "driftOverInterval"
                             << "1 цикл";
    QTest::newRow("2 cycles") << Oscillations{1, 1, 10.1, 10, 0, 0, 0, 2 * span}
                              << "driftOverInterval" << "2 цикла";
    QTest::newRow("5 cycles") << Oscillations{1, 1, 10.1, 10, 0, 0, 0, 5 * span}
                              << "driftOverInterval" << "5 циклов";
    QTest::newRow("half a cycle") << Oscillations{1, 1, 10.1, 10, 0, 0, 0, span / 2}
                                  << "driftOverInterval" << "0,5 цикла";
    // A ratio missed only by rounding (a sweep's sum of steps) reads as the exact one typed.
    const Oscillations exact{1, 1, 10.5, 30, 0, 0, 0, 12 * 2 * kPi / 30};
    // 5e-14 on 10.5 is a few dozen steps of the last bit. The three rows below must read the same
    // for both inputs.
    Oscillations rounded = exact;
    rounded.w1 += 5e-14;
    for (const auto &[name, o] : {std::pair{"exact", exact}, std::pair{"rounded", rounded}}) {
        QTest::addRow("%s 7 : 20: shape", name) << o << "shape" << "замкнутая кривая 7 : 20";
        QTest::addRow("%s 7 : 20: drift period", name) << o << "driftPeriod"
                                                        << "нет: отношение точное";
        QTest::addRow("%s 7 : 20: drift", name) << o << "driftOverInterval" << "0 циклов";
    }
    // A drift of 1e-7 of the frequencies is a slow turn, not rounding.
    Oscillations slow = exact;
    // The rate is 20·10.5·1e-7 = 2.1e-5 rad/s, and 2π divided by it gives the 299199 s expected.
    slow.w1 *= 1 + 1e-7;
    QTest::newRow("slow drift has a period") << slow << "driftPeriod" << "299199 с";
}

void TestReadouts::testShownAsRead()
{
    QFETCH(Oscillations, oscillations);
    QFETCH(QString, key);
    QFETCH(QString, value);
    // Looks for the row by its key and compares only its value, in the default units. Reaching the
    // end is a failure, so a renamed or dropped key cannot pass unnoticed.
    for (const ReadoutRow &row : ReadoutTable::rows(readoutsOf(oscillations), {}))
        if (row.key == key) {
            QCOMPARE(row.value, value);
            return;
        }
    QFAIL("no such row");
}

void TestReadouts::testJson()
{
    const QJsonObject beats = readoutsJson(readoutsOf({1, 0.5, 10.1, 10, 0, 0, 0, 31.4}));
    QCOMPARE(beats["perpendicular"]["shape"].toString(), QStringLiteral("turning"));
    QCOMPARE(beats["perpendicular"]["ratio"]["q"].toInt(), 1);
    QVERIFY(beats["perpendicular"]["ellipse"].isNull());
    QCOMPARE(beats["parallel"]["kind"].toString(), QStringLiteral("beats"));
    // The JSON gives hertz, hence the 2π. 10.1 - 10 is not exactly 0.1 in doubles; QCOMPARE allows
    // for such a rounding difference.
    QCOMPARE(beats["parallel"]["beatFrequency"].toDouble(), 0.1 / (2 * kPi));
    QCOMPARE(beats["parallel"]["envelopeMin"].toDouble(), 0.5);
    // A summed amplitude exists only for equal frequencies, so in beats the key holds null.
    QVERIFY(beats["parallel"]["amplitude"].isNull());
    QCOMPARE(beats["inputs"]["f1"].toDouble(), 10.1 / (2 * kPi));

    // An exact ratio has no drift period; a circle no tilt: null, never a made-up number.
    const QJsonObject circle = readoutsJson(readoutsOf({1, 1, 3, 3, 0, kPi / 2, 0, 10}));
    QVERIFY(circle["perpendicular"]["driftPeriod"].isNull());
    QVERIFY(circle["perpendicular"]["ellipse"]["tilt"].isNull());
    // At +90° the motion is clockwise in the a1, a2 plane and so anticlockwise on the picture.
    QCOMPARE(circle["perpendicular"]["ellipse"]["clockwiseOnPicture"].toBool(), false);
    QCOMPARE(circle["parallel"]["kind"].toString(), QStringLiteral("equal"));
    QCOMPARE(circle["parallel"]["amplitude"].toDouble(), std::sqrt(2.0));
}

// Runs the tests without a GUI application. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestReadouts)
#include "test_readouts.moc"
