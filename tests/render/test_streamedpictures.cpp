// A picture of a streamed sampling, drawn a block at a time as it is sampled (on both cores
// where the points are many), is the picture drawn from the arrays, pixel for pixel and layout
// value for layout value: both views, plain at every kind of line width and depth-ordered with
// every dot, hidden curves, both scales, odd sizes and the samplings that test the running time
// and the extents' shortcut. The pictures that need every point at once take the arrays.

#include "model/samplestream.h"
#include "render/dimetricrenderer.h"
#include "render/offscreentarget.h"
#include "render/orthogonalrenderer.h"
#include "render/testrig.h"
#include "render/vectorscene.h"

#include <QtTest>

#include <cstring>
#include <numbers>

using namespace vortella;
using namespace vortella::test;

class TestStreamedPictures : public QObject
{
    Q_OBJECT

private slots:
    void testSameAsFromArrays_data();
    void testSameAsFromArrays();
    void testFewPointsFromArrays();
    void testRunningTimesAsSummed_data();
    void testRunningTimesAsSummed();
};

namespace {

enum class View { Dimetric, Orthogonal };

struct Sampling
{
    double A1 = 1.3, A2 = 0.8, w1 = 10.1, w2 = 7, fi1 = 0.3, fi2 = -0.2;
    double tmin = 0, tmax = 5, step = 0.0002;  // 25 001 points: both cores
};

struct Drawing
{
    View view;
    Sampling sampling = {};
    QSize size = QSize(301, 187);
    bool depth = false;
    bool doubleWidth = false;
    bool tripleWidth = false;
    int lineWidth = 1;
    bool showA1 = true, showA2 = true, showA3 = true;
    double alfa = 0.7, beta = 0.4;
    double r = 1;
    bool fixedScale = true;
    bool oscilloscope = false;
    bool wholeRun = false;  // the oscilloscope's every frame, not its last alone
    bool grid = false;
    double afterglow = 0.75;
    int dot = 3;
    bool vector = false;
    bool changedAfterSampling = false;  // a handler's new values, not sampled yet
};

void draw(Rig &rig, const Drawing &d, OffscreenTarget &target)
{
    rig.mode.depthOrdered = d.depth;
    rig.mode.doubleWidth = d.doubleWidth;
    rig.mode.tripleWidth = d.tripleWidth;
    rig.mode.oscilloscope = d.oscilloscope;
    rig.mode.lineWidth = d.lineWidth;
    rig.ctx.finalFramesOnly = !d.wholeRun;
    rig.mode.showGrid = d.grid;
    rig.mode.afterglowTime = d.afterglow;
    rig.mode.dotDiameter = d.dot;
    rig.model.period = 0.6;
    rig.showCurves(d.showA1, d.showA2, d.showA3);
    rig.model.R = d.r;
    const Sampling &s = d.sampling;
    rig.sample(s.A1, s.A2, s.w1, s.w2, s.fi1, s.fi2, s.tmin, s.tmax, s.step);
    if (d.changedAfterSampling) {
        rig.model.w1 = 3;
        rig.model.fi2 = 1;
        rig.model.step = 0.01;
    }
    if (d.view == View::Dimetric)
        drawDimetric(target, rig.ctx);
    else
        drawOrthogonal(target, rig.ctx, d.alfa, d.beta, d.fixedScale);
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

Q_DECLARE_METATYPE(Drawing)

void TestStreamedPictures::testSameAsFromArrays_data()
{
    QTest::addColumn<Drawing>("drawing");
    const View dim = View::Dimetric, ort = View::Orthogonal;
    for (const View view : {dim, ort}) {
        const QByteArray name = view == dim ? "dimetric " : "orthogonal ";
        const auto row = [&](const char *what) -> QTestData & {
            return QTest::newRow((name + what).constData());
        };
        row("plain") << Drawing{.view = view};
        row("wide lines") << Drawing{.view = view, .lineWidth = 4};
        row("widest lines, a1 + a2 alone")
            << Drawing{.view = view, .lineWidth = 50, .showA1 = false, .showA2 = false};
        row("a2 hidden, 7 wide") << Drawing{.view = view, .lineWidth = 7, .showA2 = false};
        row("a1 hidden") << Drawing{.view = view, .showA1 = false};
        row("nothing shown")
            << Drawing{.view = view, .showA1 = false, .showA2 = false, .showA3 = false};
        row("depth") << Drawing{.view = view, .depth = true};
        row("depth, double dots, a1 hidden")
            << Drawing{.view = view, .depth = true, .doubleWidth = true, .showA1 = false};
        row("depth, triple dots") << Drawing{.view = view, .depth = true, .tripleWidth = true};
        row("odd size") << Drawing{.view = view, .size = QSize(17, 203), .lineWidth = 3};
        row("one pixel") << Drawing{.view = view, .size = QSize(1, 1), .lineWidth = 2};
        row("few points") << Drawing{.view = view, .sampling = {.tmax = 0.05, .step = 0.004}};
        row("one point, wide") << Drawing{.view = view, .sampling = {.tmax = 0.003, .step = 0.004},
                                          .lineWidth = 6};
        row("equal times") << Drawing{.view = view, .sampling = {.tmax = 0, .step = 0.004}};
        // Time falling from tmin to tmax; negative times crossing zero, through many binades.
        row("falling time") << Drawing{.view = view,
                                       .sampling = {.tmin = 5, .tmax = 0, .step = -0.0002}};
        row("time through zero") << Drawing{.view = view,
                                            .sampling = {.tmin = -3, .tmax = 2.1, .step = 0.0002}};
        // A step of a power of two: sums that land on halves of their grid.
        row("step of a power of two")
            << Drawing{.view = view, .sampling = {.tmin = 0.75, .tmax = 8, .step = 0x1p-12}};
        row("zero amplitudes") << Drawing{.view = view, .sampling = {.A1 = 0, .A2 = 0}};
        row("huge amplitude") << Drawing{.view = view, .sampling = {.A1 = 1e300}};
        row("values changed since the sampling")
            << Drawing{.view = view, .changedAfterSampling = true};
    }
    // The orthogonal extents: no shortcut at the plane figure, one for most blocks at 45/45,
    // the variable scale, a figure past the picture's edges.
    QTest::newRow("orthogonal plane figure") << Drawing{.view = ort, .alfa = 0, .beta = 0};
    QTest::newRow("orthogonal 45/45") << Drawing{.view = ort, .alfa = std::numbers::pi / 4,
                                                 .beta = std::numbers::pi / 4};
    QTest::newRow("orthogonal edge on") << Drawing{.view = ort, .alfa = std::numbers::pi / 2,
                                                   .beta = -std::numbers::pi / 2};
    QTest::newRow("orthogonal variable scale, wide")
        << Drawing{.view = ort, .lineWidth = 3, .fixedScale = false};
    QTest::newRow("orthogonal beyond the edges, depth triple")
        << Drawing{.view = ort, .depth = true, .tripleWidth = true, .r = 1.9};
    QTest::newRow("orthogonal oscilloscope's last frame")
        << Drawing{.view = ort, .oscilloscope = true};
    QTest::newRow("orthogonal oscilloscope's last frame, grid, thick dot")
        << Drawing{.view = ort, .alfa = 0, .beta = 0, .oscilloscope = true, .grid = true,
                   .dot = 7};
    QTest::newRow("orthogonal oscilloscope's trail as long as the figure")
        << Drawing{.view = ort, .oscilloscope = true, .afterglow = 9};
    QTest::newRow("orthogonal oscilloscope's whole run")
        << Drawing{.view = ort, .sampling = {.tmax = 0.2, .step = 0.004}, .oscilloscope = true,
                   .wholeRun = true};
    QTest::newRow("orthogonal vector picture") << Drawing{.view = ort, .vector = true};
    QTest::newRow("dimetric vector picture") << Drawing{.view = dim, .vector = true};
}

void TestStreamedPictures::testSameAsFromArrays()
{
    QFETCH(Drawing, drawing);
    Rig arrays;
    arrays.model.keepWorkArrays = false;
    OffscreenTarget fromArrays(drawing.size);
    VectorScene arraysScene, streamedScene;
    if (drawing.vector)
        fromArrays.setVectorScene(&arraysScene);
    draw(arrays, drawing, fromArrays);

    Rig streamed;
    streamed.model.keepWorkArrays = false;
    streamed.model.streamCurves = true;
    streamed.model.streamFromPoints = 0;
    OffscreenTarget picture(drawing.size);
    if (drawing.vector)
        picture.setVectorScene(&streamedScene);
    draw(streamed, drawing, picture);

    QVERIFY(picture.image() && fromArrays.image());
    QVERIFY(*picture.image() == *fromArrays.image());
    const ModelState &m = streamed.model, &a = arrays.model;
    QCOMPARE(m.stepCount, a.stepCount);
    QVERIFY(sameBits(m.dimScale, a.dimScale));
    QVERIFY(sameBits(m.dimTimeScale, a.dimTimeScale));
    QVERIFY(sameBits(m.ortScale, a.ortScale));
    QVERIFY(sameBits(m.ortExtentX, a.ortExtentX));
    QVERIFY(sameBits(m.ortExtentY, a.ortExtentY));
    // Only a picture that needs every point at once gave the curves memory.
    const bool held = drawing.vector || drawing.wholeRun;
    QCOMPARE(m.curvesStreamed, !held);
    QCOMPARE(m.curveA3.size(), held ? a.curveA3.size() : std::size_t{0});
    if (drawing.vector)
        QCOMPARE(streamedScene.strokes.size(), arraysScene.strokes.size());
}

// Below streamFromPoints a sampling keeps its arrays, whose drawing is the faster there.
void TestStreamedPictures::testFewPointsFromArrays()
{
    Rig rig;
    rig.model.keepWorkArrays = false;
    rig.model.streamCurves = true;
    const auto from = static_cast<double>(rig.model.streamFromPoints);
    rig.sample(1, 1, 10.1, 10, 0, 0, 0, 1, 1 / (from - 2));
    QVERIFY(!rig.model.curvesStreamed);
    QCOMPARE(rig.model.curveA3.size(), std::size_t(rig.model.stepCount) + 1);
    Rig arrays;
    arrays.sample(1, 1, 10.1, 10, 0, 0, 0, 1, 1 / from);
    rig.sample(1, 1, 10.1, 10, 0, 0, 0, 1, 1 / from);
    QVERIFY(rig.model.curvesStreamed);
    // The running time after the last point, as the sampling into arrays leaves it.
    QVERIFY(sameBits(rig.model.sampleTime, arrays.model.sampleTime));
    QVERIFY(rig.model.pointsReady());
    QCOMPARE(rig.model.curveA3.capacity(), std::size_t{0});
}

void TestStreamedPictures::testRunningTimesAsSummed_data()
{
    QTest::addColumn<double>("t0");
    QTest::addColumn<double>("step");
    QTest::newRow("ordinary") << 0.0 << 0.004;
    QTest::newRow("rising through zero") << -1.3 << 0.0007;
    QTest::newRow("falling through zero") << 0.9 << -0.0013;
    // Each sum half a grid away from two neighbours: ties go to even, so the increments alternate.
    QTest::newRow("ties") << 1 + 0x1p-52 << 0x1.4p-51;
    QTest::newRow("ties falling") << -4 - 0x1p-50 << -0x1.4p-49;
    QTest::newRow("too small to move") << 1e6 << 1e-12;
    QTest::newRow("up to a binade's border") << 1.0 - 1000 * 0x1p-20 << 0x1p-20;
    QTest::newRow("a tiny start") << 1e-310 << 1e-300;
    QTest::newRow("towards overflow") << 1.7e308 << 1e292;
}

// The running times that jump within binades are the serial sums, bit for bit.
void TestStreamedPictures::testRunningTimesAsSummed()
{
    QFETCH(double, t0);
    QFETCH(double, step);
    constexpr std::size_t n = 5000;
    std::vector<double> filled(n);
    const double end = fillTimes(t0, step, filled.data(), n);
    double t = t0;
    for (std::size_t i = 0; i < n; ++i) {
        QVERIFY2(std::memcmp(&filled[i], &t, sizeof t) == 0, qPrintable(QString::number(i)));
        if (i % 997 == 0) {
            const double jumped = advanceTime(t0, step, i);
            QVERIFY(std::memcmp(&jumped, &t, sizeof t) == 0);
        }
        t += step;
    }
    QVERIFY(std::memcmp(&end, &t, sizeof t) == 0);
}

QTEST_GUILESS_MAIN(TestStreamedPictures)
#include "test_streamedpictures.moc"
