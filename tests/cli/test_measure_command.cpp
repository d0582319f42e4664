// vortella-render --measure: the readouts of the examples as JSON against formulas written
// here from the lesson file's own numbers, the text form in both languages, and the command
// lines it refuses.

#include "cli/renderrun.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <numbers>

namespace {

// Compares the program's readouts with values computed independently. For an example lesson,
// oscillationsOf reads the raw numbers from the file, testExamples converts them to SI units and
// works out the expected readouts, and near() compares them with the JSON the program prints for
// the same lesson. The text form is checked by fixed lines in both languages, and the remaining
// cases cover measuring together with drawing and the refused command lines. Each run is a
// separate process, so nothing carries over between them.
constexpr double kPi = std::numbers::pi;

using Run = RenderRun;

Run render(const QStringList &arguments)
{
    return runRender(arguments);
}

QString example(const QString &name)
{
    return QStringLiteral(VORTELLA_EXAMPLES "/") + name;
}

// The [Oscillations] values of a lesson file as numbers (the examples give w in rad/s, phases
// in degrees and times in periods).
std::map<QString, double> oscillationsOf(const QString &path)
{
    // A lesson that cannot be opened gives an empty map, whose lookups in testExamples then read
    // as 0.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::map<QString, double> values;
    // Tracks whether the current line belongs to [Oscillations]. Each section header sets it anew,
    // so keys of the same name in other sections are not picked up.
    bool inside = false;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        // Trimming also drops the carriage return left at the end of a line by "\r\n" files, which
        // would otherwise keep the header from matching.
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inside = line == QLatin1String("[Oscillations]");
        else if (inside && line.contains(QLatin1Char('=')))
            values[line.section(QLatin1Char('='), 0, 0)] =
                line.section(QLatin1Char('='), 1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }
    return values;
}

// Equality to one part in 10^9 of the larger value. Where the exact answer may be 0, a relative
// test is too strict: 0 against 1e-12 fails. Passing a scale of 1 allows an absolute error of
// 1e-9, and that pair passes.
bool near(double a, double b, double scale = 0)
{
    return std::fabs(a - b) <= 1e-9 * std::max({std::fabs(a), std::fabs(b), scale});
}

} // namespace

class TestMeasureCommand : public QObject
{
    Q_OBJECT

private slots:
    void testExamples_data();
    void testExamples();
    void testTextInBothLanguages();
    void testCommandLines();
};

void TestMeasureCommand::testExamples_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("q");
    QTest::newRow("beats") << "01-beats.vortella" << "turning" << 1 << 1;
    QTest::newRow("circle") << "02-circle.vortella" << "circle" << 1 << 1;
    QTest::newRow("line") << "03-line.vortella" << "line" << 1 << 1;
    QTest::newRow("ellipse") << "04-ellipse.vortella" << "ellipse" << 1 << 1;
    QTest::newRow("1 : 2") << "05-ratio-1-2.vortella" << "figure" << 1 << 2;
    QTest::newRow("2 : 3") << "06-ratio-2-3.vortella" << "figure" << 2 << 3;
    QTest::newRow("3 : 4") << "07-ratio-3-4.vortella" << "figure" << 3 << 4;
    QTest::newRow("unequal amplitudes") << "08-unequal-amplitudes.vortella" << "turning" << 1 << 1;
    QTest::newRow("heard beats") << "09-heard-beats.vortella" << "turning" << 1 << 1;
    QTest::newRow("ellipse at 60") << "10-ellipse-60.vortella" << "ellipse" << 1 << 1;
    // The ratio is still reported as 2 : 3, but the frequencies miss it slightly, so the shape is
    // "turning" where the exact ratio above gives "figure".
    QTest::newRow("nearly 2 : 3") << "11-nearly-2-3.vortella" << "turning" << 2 << 3;
}

void TestMeasureCommand::testExamples()
{
    QFETCH(QString, file);
    QFETCH(QString, shape);
    QFETCH(int, p);
    QFETCH(int, q);
    const Run run = render({QStringLiteral("--measure=json"), QStringLiteral("--lesson"), example(file)});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QVERIFY(!json.isEmpty());

    // The lesson's numbers in SI: hertz, radians, seconds of the build's period (the slower
    // oscillation's for positive frequencies).
    auto v = oscillationsOf(example(file));
    // The lookups use operator[], which inserts 0 for a key the lesson does not have; that is why
    // v is not const. Dividing w by 2π turns rad/s into hertz.
    const double A1 = v["A1"], A2 = v["A2"], f1 = v["w1"] / (2 * kPi), f2 = v["w2"] / (2 * kPi);
    const double fi1 = v["fi1"] * kPi / 180, fi2 = v["fi2"] * kPi / 180;
    // The smaller w has the longer period, and the lesson's times count in it. With w of 20 and 30
    // rad/s it is 2π / 20 = 0.314159 s, so a tmax of 2 means 0.628319 s.
    const double period = 2 * kPi / std::fabs(v["w1"] > v["w2"] ? v["w2"] : v["w1"]);
    const double tmin = v["tmin"] * period, tmax = v["tmax"] * period;
    const QJsonObject in = json["inputs"].toObject();
    QVERIFY(near(in["A1"].toDouble(), A1) && near(in["A2"].toDouble(), A2));
    QVERIFY(near(in["f1"].toDouble(), f1) && near(in["f2"].toDouble(), f2));
    // The phases and tmin may be 0, hence the scale of 1.
    QVERIFY(near(in["fi1"].toDouble(), fi1, 1) && near(in["fi2"].toDouble(), fi2, 1));
    QVERIFY(near(in["tmin"].toDouble(), tmin, 1) && near(in["tmax"].toDouble(), tmax));

    const QJsonObject f = json["perpendicular"].toObject();
    QCOMPARE(f["shape"].toString(), shape);
    QCOMPARE(f["ratio"]["p"].toInt(), p);
    QCOMPARE(f["ratio"]["q"].toInt(), q);
    // The figure repeats after q swings of the second oscillation. For 2 : 3 with w of 20 and 30
    // rad/s that is 3 / 4.7746 Hz = 0.628319 s.
    QVERIFY(near(f["figurePeriod"].toDouble(), q / f2));
    // How fast the phases slip from the exact ratio p : q. It is 0 when q * f1 equals p * f2; with
    // 2 : 3 and frequencies of 2 and 3.03 Hz it is 0.06 turns per second.
    const double drift = std::fabs(q * f1 - p * f2) * 2 * kPi;  // rad/s
    // The figure counts as closed while the slip over the whole time shown stays below a hundredth
    // of a turn. The slip rate alone does not decide it, as a longer window can open the same
    // figure.
    QCOMPARE(f["closes"].toBool(), drift * (tmax - tmin) / (2 * kPi) < 0.01);
    if (drift > 0)
        QVERIFY(near(f["driftPeriod"].toDouble(), 2 * kPi / drift));

    const QJsonObject s = json["parallel"].toObject();
    // An exact comparison works here, since equal w in the file go through the same division and
    // give identical doubles.
    if (f1 == f2) {
        // remainder() brings the difference into -π to π with both ends included. The step after
        // it moves -π to π, so opposite phases have one form: fi1 = 180° and fi2 = 0° give π.
        double delta = std::remainder(fi2 - fi1, 2 * kPi);
        if (delta <= -kPi)
            delta += 2 * kPi;
        const QJsonObject e = f["ellipse"].toObject();
        QVERIFY(near(e["deltaPhi"].toDouble(), delta, 1));
        // The chord is 0 when the ellipse narrows to a line, so it is compared with a scale.
        QVERIFY(near(e["chord"].toDouble(), std::fabs(A1 * std::sin(delta)), 1));
        // Two sines of one frequency add like vectors at the angle delta: amplitudes 1 and 1 at
        // 90° give √2, and at 180° they cancel to 0.
        QVERIFY(near(s["amplitude"].toDouble(),
                     std::sqrt(A1 * A1 + A2 * A2 + 2 * A1 * A2 * std::cos(delta)), 1));
        QCOMPARE(s["kind"].toString(), QStringLiteral("equal"));
    } else {
        QCOMPARE(s["kind"].toString(), QStringLiteral("beats"));
        QVERIFY(near(s["beatFrequency"].toDouble(), std::fabs(f1 - f2)));
        QVERIFY(near(s["beatPeriod"].toDouble(), 1 / std::fabs(f1 - f2)));
        QVERIFY(near(s["carrier"].toDouble(), (f1 + f2) / 2));
        // Equal amplitudes bring the envelope down to 0, which needs the scale; the maximum A1 +
        // A2 does not.
        QVERIFY(near(s["envelopeMin"].toDouble(), std::fabs(A1 - A2), 1));
        QVERIFY(near(s["envelopeMax"].toDouble(), A1 + A2));
        // The count need not be whole: it is the time shown times the beat frequency, so 3 s at
        // 2.5 Hz gives 7.5.
        QVERIFY(near(s["beatsShown"].toDouble(), (tmax - tmin) * std::fabs(f1 - f2)));
    }
}

void TestMeasureCommand::testTextInBothLanguages()
{
    const QString lesson = example(QStringLiteral("06-ratio-2-3.vortella"));
    const Run ru = render({QStringLiteral("--measure"), QStringLiteral("--lesson"), lesson});
    QCOMPARE(ru.status, 0);
    const QString text = QString::fromUtf8(ru.out);
    // The line breaks in the pattern tie it to a complete line, so extra text after 2 : 3, such as
    // a drift remark, would fail.
    QVERIFY2(text.contains(QStringLiteral("\n  Отношение частот w1 : w2: 2 : 3\n")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("  Период фигуры: 2 пер. (0,628319 с)\n")));
    QVERIFY(text.startsWith(QStringLiteral("Перпендикулярное сложение")));
    const Run en = render({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--measure"),
                           QStringLiteral("--lesson"), lesson, QStringLiteral("--seconds")});
    QCOMPARE(en.status, 0);
    const QString english = QString::fromUtf8(en.out);
    QVERIFY2(english.contains(QStringLiteral("\n  Frequency ratio w1 : w2: 2 : 3\n")), qPrintable(english));
    // --seconds: the times in seconds first, the periods beside them.
    QVERIFY(english.contains(QStringLiteral("  Period of the figure: 0.628319 s (2 periods)\n")));
    QVERIFY(english.contains(QStringLiteral("Parallel addition")));
}

void TestMeasureCommand::testCommandLines()
{
    QTemporaryDir dir;
    // With an OUTPUT the picture is drawn besides.
    const QString picture = dir.filePath(QStringLiteral("figure.png"));
    // w of 20 and 30 reduce to 2 : 3, so p is 2. The JSON must still parse whole, which shows that
    // drawing adds nothing to the standard output.
    const Run both = render({QStringLiteral("--measure=json"), QStringLiteral("--w1"), QStringLiteral("20"),
                             QStringLiteral("--w2"), QStringLiteral("30"), picture});
    QCOMPARE(both.status, 0);
    QVERIFY(QFile::exists(picture));
    QCOMPARE(QJsonDocument::fromJson(both.out)["perpendicular"]["ratio"]["p"].toInt(), 2);
    // Refused: an unknown form, the standard output taken twice, a refused value.
    QCOMPARE(render({QStringLiteral("--measure=xml")}).status, 2);
    // "-" as OUTPUT sends the picture to the standard output, which the readouts already occupy.
    QCOMPARE(render({QStringLiteral("--measure"), QStringLiteral("-")}).status, 2);
    // The value is refused before any readout is printed, and without --lang the message is in
    // Russian.
    const Run refused = render({QStringLiteral("--measure"), QStringLiteral("--a1"), QStringLiteral("x")});
    QCOMPARE(refused.status, 2);
    QVERIFY(refused.out.isEmpty());
    QVERIFY(refused.err.contains(QStringLiteral("Ошибка ввода числа")));
}

QTEST_GUILESS_MAIN(TestMeasureCommand)
#include "test_measure_command.moc"
