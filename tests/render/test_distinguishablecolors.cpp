#include "render/colortable.h"

#include <QtTest>

#include <array>
#include <cmath>
#include <numbers>

using namespace vortella;

namespace {

// Colour arithmetic after the published formulas, written out here rather than taken from the
// program, so that the scheme is checked against an independent account of what people see.

struct Lab
{
    double L, a, b;
};

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009): simulation of dichromacy at full severity (1.0), on
// linear sRGB.
enum class Vision { Normal, Deuteranopia, Protanopia, Tritanopia };
constexpr std::array kVisions = {Vision::Normal, Vision::Deuteranopia, Vision::Protanopia,
                                 Vision::Tritanopia};
const Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                               {0.280085, 0.672501, 0.047413},
                               {-0.011820, 0.042940, 0.968881}}};
const Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                             {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}};
const Matrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                             {-0.078411, 0.930809, 0.147602},
                             {0.004733, 0.691367, 0.303900}}};

const char *visionName(Vision v)
{
    switch (v) {
    case Vision::Normal: return "normal vision";
    case Vision::Deuteranopia: return "deuteranopia";
    case Vision::Protanopia: return "protanopia";
    case Vision::Tritanopia: return "tritanopia";
    }
    return "";
}

double linear(int component)
{
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// sRGB (D65) as seen in the given vision, in CIE L*a*b*.
Lab labOf(QRgb rgb, Vision vision)
{
    std::array<double, 3> c = {linear(qRed(rgb)), linear(qGreen(rgb)), linear(qBlue(rgb))};
    if (vision != Vision::Normal) {
        const Matrix &m = vision == Vision::Deuteranopia ? kDeuteranopia
                          : vision == Vision::Protanopia ? kProtanopia
                                                         : kTritanopia;
        std::array<double, 3> s{};
        for (int i = 0; i < 3; ++i)
            s[i] = std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0, 1.0);
        c = s;
    }
    const double x = 0.4124564 * c[0] + 0.3575761 * c[1] + 0.1804375 * c[2];
    const double y = 0.2126729 * c[0] + 0.7151522 * c[1] + 0.0721750 * c[2];
    const double z = 0.0193339 * c[0] + 0.1191920 * c[1] + 0.9503041 * c[2];
    const auto f = [](double t) {
        constexpr double d = 6.0 / 29.0;
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
    };
    const double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double degrees(double rad) { return rad * 180 / std::numbers::pi; }
double radians(double deg) { return deg * std::numbers::pi / 180; }

// CIEDE2000 (CIE 142-2001), as set out by Sharma, Wu and Dalal (2005), kL = kC = kH = 1.
double ciede2000(const Lab &p, const Lab &q)
{
    const double c7 = std::pow((std::hypot(p.a, p.b) + std::hypot(q.a, q.b)) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
    const double c1 = std::hypot(a1, p.b), c2 = std::hypot(a2, q.b);
    const auto hue = [](double b, double a, double c) {
        return c == 0 ? 0.0 : std::fmod(degrees(std::atan2(b, a)) + 360, 360);
    };
    const double h1 = hue(p.b, a1, c1), h2 = hue(q.b, a2, c2);
    const bool grey = c1 * c2 == 0;
    double dh = h2 - h1;
    if (grey)
        dh = 0;
    else if (dh > 180)
        dh -= 360;
    else if (dh < -180)
        dh += 360;
    const double dL = q.L - p.L, dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(radians(dh / 2));
    const double lm = (p.L + q.L) / 2, cm = (c1 + c2) / 2;
    double hm = h1 + h2;
    if (!grey)
        hm = std::abs(h1 - h2) <= 180 ? hm / 2 : hm < 360 ? (hm + 360) / 2 : (hm - 360) / 2;
    const double t = 1 - 0.17 * std::cos(radians(hm - 30)) + 0.24 * std::cos(radians(2 * hm))
                     + 0.32 * std::cos(radians(3 * hm + 6))
                     - 0.20 * std::cos(radians(4 * hm - 63));
    const double theta = 30 * std::exp(-std::pow((hm - 275) / 25, 2));
    const double cm7 = std::pow(cm, 7);
    const double rc = 2 * std::sqrt(cm7 / (cm7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * (lm - 50) * (lm - 50) / std::sqrt(20 + (lm - 50) * (lm - 50));
    const double sc = 1 + 0.045 * cm, sh = 1 + 0.015 * cm * t;
    const double rt = -std::sin(radians(2 * theta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2)
                     + rt * (dC / sc) * (dH / sh));
}

double difference(QRgb x, QRgb y, Vision v) { return ciede2000(labOf(x, v), labOf(y, v)); }

// The depth-ordered drawing's mix of curves at equal depth: per component the mean of the stored
// integers, rounded to the nearest (halves to even), its low byte.
QRgb mixOf(std::initializer_list<ColorSlot> parts)
{
    double r = 0, g = 0, b = 0;
    for (const ColorSlot &s : parts) {
        r += s.R;
        g += s.G;
        b += s.B;
    }
    const auto n = static_cast<double>(parts.size());
    const auto low = [n](double sum) { return static_cast<int>(std::nearbyint(sum / n)) & 0xff; };
    return qRgb(low(r), low(g), low(b));
}

// Every distance the scheme must keep: (first, second, least CIEDE2000 in every vision).
struct Kept
{
    QString what;
    QRgb first, second;
    double least;
};

QList<Kept> keptDistances(const ColorTable &t)
{
    const std::array<std::pair<const char *, ColorSlot>, 3> curves = {
        {{"a1", t.colorA1}, {"a2", t.colorA2}, {"a1+a2", t.colorA3}}};
    QList<Kept> kept;
    for (size_t i = 0; i < curves.size(); ++i) {
        kept.append({QStringLiteral("%1 / background").arg(curves[i].first),
                     drawingColor(curves[i].second), drawingColor(t.colorArea), 20});
        for (size_t j = i + 1; j < curves.size(); ++j)
            kept.append({QStringLiteral("%1 / %2").arg(curves[i].first, curves[j].first),
                         drawingColor(curves[i].second), drawingColor(curves[j].second), 20});
    }
    const auto mixed = [&](const QString &name, std::initializer_list<int> parts) {
        QList<ColorSlot> partSlots;
        for (int p : parts)
            partSlots.append(curves[p].second);
        const QRgb mix = parts.size() == 2 ? mixOf({partSlots[0], partSlots[1]})
                                           : mixOf({partSlots[0], partSlots[1], partSlots[2]});
        for (int p : parts)
            kept.append({QStringLiteral("mix %1 / %2").arg(name, curves[p].first), mix,
                         drawingColor(curves[p].second), 10});
    };
    mixed(QStringLiteral("a1, a2"), {0, 1});
    mixed(QStringLiteral("a2, a1+a2"), {1, 2});
    mixed(QStringLiteral("a1, a1+a2"), {0, 2});
    mixed(QStringLiteral("of all three"), {0, 1, 2});
    return kept;
}

// The smallest distance of a kept pair over the four visions, with the vision that gives it.
std::pair<double, Vision> leastDifference(const Kept &k)
{
    std::pair<double, Vision> least{1e9, Vision::Normal};
    for (Vision v : kVisions)
        least = std::min(least, std::pair{difference(k.first, k.second, v), v});
    return least;
}

} // namespace

class TestDistinguishableColors : public QObject
{
    Q_OBJECT

private slots:
    // The colour arithmetic itself, against the published test data of CIEDE2000 (Sharma, Wu
    // and Dalal 2005, pairs 1, 4, 7, 9, 11, 13, 15 to 20: hue on either side of the wrap, the
    // grey axis, large differences) and white kept white by every simulation.
    void colourDifference_data()
    {
        QTest::addColumn<double>("L1");
        QTest::addColumn<double>("a1");
        QTest::addColumn<double>("b1");
        QTest::addColumn<double>("L2");
        QTest::addColumn<double>("a2");
        QTest::addColumn<double>("b2");
        QTest::addColumn<double>("expected");
        QTest::newRow("1") << 50.0 << 2.6772 << -79.7751 << 50.0 << 0.0 << -82.7485 << 2.0425;
        QTest::newRow("4") << 50.0 << -1.3802 << -84.2814 << 50.0 << 0.0 << -82.7485 << 1.0;
        QTest::newRow("7") << 50.0 << 0.0 << 0.0 << 50.0 << -1.0 << 2.0 << 2.3669;
        QTest::newRow("9") << 50.0 << 2.49 << -0.001 << 50.0 << -2.49 << 0.0009 << 7.1792;
        QTest::newRow("11") << 50.0 << 2.49 << -0.001 << 50.0 << -2.49 << 0.0011 << 7.2195;
        QTest::newRow("13") << 50.0 << -0.001 << 2.49 << 50.0 << 0.0009 << -2.49 << 4.8045;
        QTest::newRow("15") << 50.0 << -0.001 << 2.49 << 50.0 << 0.0011 << -2.49 << 4.7461;
        QTest::newRow("16") << 50.0 << 2.5 << 0.0 << 50.0 << 0.0 << -2.5 << 4.3065;
        QTest::newRow("17") << 50.0 << 2.5 << 0.0 << 73.0 << 25.0 << -18.0 << 27.1492;
        QTest::newRow("18") << 50.0 << 2.5 << 0.0 << 61.0 << -5.0 << 29.0 << 22.8977;
        QTest::newRow("19") << 50.0 << 2.5 << 0.0 << 56.0 << -27.0 << -3.0 << 31.9030;
        QTest::newRow("20") << 50.0 << 2.5 << 0.0 << 58.0 << 24.0 << 15.0 << 19.4535;
    }
    void colourDifference()
    {
        QFETCH(double, L1);
        QFETCH(double, a1);
        QFETCH(double, b1);
        QFETCH(double, L2);
        QFETCH(double, a2);
        QFETCH(double, b2);
        QFETCH(double, expected);
        const double there = ::ciede2000({L1, a1, b1}, {L2, a2, b2});
        QVERIFY2(std::abs(there - expected) < 5e-5, qPrintable(QString::number(there, 'f', 6)));
        QVERIFY(std::abs(::ciede2000({L2, a2, b2}, {L1, a1, b1}) - expected) < 5e-5);
        for (Vision v : kVisions)
            QVERIFY2(difference(qRgb(255, 255, 255), qRgb(255, 255, 255), v) < 1e-9
                         && labOf(qRgb(255, 255, 255), v).L > 99.99,
                     visionName(v));
    }

    // The second scheme: every pair of curve colours and each curve against the background
    // at least 20 apart, every mix of the depth-ordered drawing at least 10 from each of its
    // parts, in normal vision and under the three simulated dichromacies. The rest of the
    // table (axes, background, grid) is the default's.
    void distinguishableSchemeKeepsItsDistances()
    {
        const ColorTable scheme = ColorTable::distinguishable();
        const QList<Kept> kept = keptDistances(scheme);
        QCOMPARE(kept.size(), 6 + 9);
        for (const Kept &k : kept) {
            const auto [least, vision] = leastDifference(k);
            QVERIFY2(least >= k.least, qPrintable(QStringLiteral("%1: %2 under %3")
                                                      .arg(k.what)
                                                      .arg(least, 0, 'f', 2)
                                                      .arg(visionName(vision))));
        }
        for (auto slot : {ColorTable::Axes1, ColorTable::Axes2, ColorTable::AxesTime,
                          ColorTable::Area, ColorTable::Grid})
            QCOMPARE(scheme.slot(slot), ColorTable::defaultOf(slot));
    }

    // What the scheme mends: to a student with deuteranopia the default colours' red a1 and
    // green a2 come closer than the scheme allows.
    void defaultSchemeFailsRedGreenBlindness()
    {
        const ColorTable defaults;
        const QRgb red = drawingColor(defaults.colorA1), green = drawingColor(defaults.colorA2);
        QVERIFY(difference(red, green, Vision::Normal) > 80);
        QVERIFY(difference(red, green, Vision::Deuteranopia) < 20);
    }
};

QTEST_GUILESS_MAIN(TestDistinguishableColors)
#include "test_distinguishablecolors.moc"
