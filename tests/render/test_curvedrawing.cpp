/*
 * Checks the dimetric and orthogonal curve routines, each in a plain and a depth-ordered form, by
 * the pixels they leave on a canvas and by how often they pump messages and sleep. The tests fill
 * a Rig by hand (model arrays, modes, colours, curves shown) and pass its ctx to a routine, so no
 * layout or sampling runs first. The composition test writes its samples as text, which
 * buildSamples turns into points by inverting each projection. The pump tests hook rig.pump.onPump
 * to change flags in the middle of a drawing, so the counts in their tables depend on the exact
 * order of the pumps.
 */
#include "render/canvas.h"
#include "render/curvedrawing.h"
#include "render/offscreentarget.h"
#include "render/ortcurvedrawing.h"
#include "render/testrig.h"

#include <QtTest>

#include <cmath>

using namespace vortella;
using namespace vortella::test;

// QtTest runs the private slots as tests, and a slot ending in _data fills the table for its
// namesake. Columns are fetched by name and type, so a renamed or retyped column must change in
// both slots.
class TestCurveDrawing : public QObject
{
    Q_OBJECT

private slots:
    void testDepthComposition_data();
    void testDepthComposition();
    void testSqrt2ConstantPerMode_data();
    void testSqrt2ConstantPerMode();
    void testPumpPoints_data();
    void testPumpPoints();
    void testStepwiseSwitchedWhileDrawing_data();
    void testStepwiseSwitchedWhileDrawing();
    void testThickDotsAtBufferEdge();
};

namespace {

// Selects the projection that pointAt inverts, the arrays buildSamples fills and the routine
// drawDepth calls. All three must get the same value, or the routine reads arrays that hold no
// samples.
enum class Picture { Dimetric, Orthogonal };

// Side of the square picture in pixels. The orthogonal centre is kSize / 2 = 10, so a first
// component of 5 lands in column 10 - 5 = 5.
constexpr int kSize = 20;
constexpr int kNear = 8;  // nearX and nearY of the hand-made dimetric layout

// A curve point that lands on pixel (x, y) with depth d in the given picture.
PointF3 pointAt(Picture picture, int x, int y, float d)
{
    if (picture == Picture::Orthogonal)
        return {static_cast<float>(kSize / 2 - x), static_cast<float>(kSize / 2 - y), d};
    // Dimetric: the depth is the time offset x, which also shifts the point by x*q.
    const double q = std::sqrt(2.0) / 4;
    // The projection takes d * q off the column part and adds it to the row part, so the opposite
    // is applied here. For x = 5 and d = 1 the column part is 8 - 5 + 0.354 = 3.354; the routine
    // gets back 3 and paints column 8 - 3 = 5.
    return {d, static_cast<float>(kNear - x + d * q), static_cast<float>(kNear - y - d * q)};
}

// "a1@5,5:1 a3@5,5:1 | a1@6,6:1": samples separated by '|', each a list of curve@x,y:depth.
// Curves not named in a sample lie outside the picture.
void buildSamples(Rig &rig, Picture picture, const QString &text)
{
    // The arrays hold one point more than there are steps, so a text with a single sample gives a
    // step count of 0.
    const QStringList samples = text.split('|');
    rig.sizeArrays(static_cast<int>(samples.size()) - 1);
    // No layout runs in these tests, so the near origin must be set here to the value pointAt
    // counts from.
    rig.model.nearX = rig.model.nearY = kNear;
    PointArray *arrays[3] = {&rig.model.viewA1, &rig.model.viewA2, &rig.model.viewA3};
    if (picture == Picture::Dimetric) {
        arrays[0] = &rig.model.dimA1;
        arrays[1] = &rig.model.dimA2;
        arrays[2] = &rig.model.dimA3;
    }
    // Each curve is first put at pixel (-50, -50) with depth 0, then the named ones are
    // overwritten. That depth is nearer than those of most rows, so a routine that failed to skip
    // outside points would show up.
    for (qsizetype i = 0; i < samples.size(); ++i) {
        for (PointArray *a : arrays)
            (*a)[static_cast<size_t>(i)] = pointAt(picture, -50, -50, 0);
        for (const QString &entry : samples[i].split(' ', Qt::SkipEmptyParts)) {
            // In "a3@5,5:1" character 1 is the curve and the text from character 3, "5,5:1",
            // splits into column, row and depth. The curve digit indexes a three-element array and
            // must be 1 to 3. A curve named twice in one sample keeps its last entry.
            const int curve = entry.mid(1, 1).toInt() - 1;
            const QStringList pos = entry.mid(3).split(QRegularExpression("[,:]"));
            (*arrays[curve])[static_cast<size_t>(i)] =
                pointAt(picture, pos[0].toInt(), pos[1].toInt(), pos[2].toFloat());
        }
    }
}

// Both routines take the picture size from the caller and use it for the buffers and loops, so it
// has to match the canvas made in the test.
void drawDepth(Rig &rig, Picture picture, Canvas &canvas)
{
    ModelState &m = rig.model;
    if (picture == Picture::Orthogonal)
        drawOrtCurvesDepth(canvas, rig.ctx, m.viewA1, m.viewA2, m.viewA3, kSize, kSize);
    else
        drawCurvesDepth(canvas, rig.ctx, m.dimA1, m.dimA2, m.dimA3, kSize, kSize);
}

} // namespace

// Lets the enum travel through the data table as a QVariant. The macro specialises a Qt template
// and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Picture)

void TestCurveDrawing::testDepthComposition_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QString>("samples");
    QTest::addColumn<QString>("dot");      // "", "double" or "triple"
    // Three characters, '1' for a ticked box, in the order showCurves takes them.
    QTest::addColumn<QString>("shown");    // boxes a1, a2, a1 + a2
    // Components may lie outside 0..255. For 511 and 0 the mean 255.5 rounds to 256, whose low
    // byte is 0; 300 ends as 44 and -1 as 255.
    QTest::addColumn<QList<int>>("colors"); // A1, A2, A3 components
    QTest::addColumn<QString>("expect");   // x,y=r,g,b or x,y=area

    const QList<int> rgb{255, 0, 0, 0, 255, 0, 0, 0, 255};
    struct Row
    {
        const char *name;
        const char *samples;
        const char *dot;
        const char *shown;
        QList<int> colors;
        const char *expect;
    };
    // The last thick-dot rows tell two rules apart. With a1 at (5,5) and then (6,6), both at depth
    // 1, the second point finds its own cell already at 1 and writes nothing, so (7,7) stays
    // background. With a2 at (6,6) depth 1 and then (5,5) depth 3, the second block covers (6,6)
    // but must not raise it: a2 keeps 1 there and beats a1's 2, while at (5,5) a1's 2 beats a2's
    // 3.
    const Row rows[] = {
        {"nearest a1 wins", "a1@5,5:1 a2@5,5:2 a3@5,5:3", "", "111", rgb, "5,5=255,0,0"},
        {"nearest a3 wins", "a1@5,5:3 a2@5,5:2 a3@5,5:1", "", "111", rgb, "5,5=0,0,255"},
        {"a1 and a3 tie: mean, halves to even", "a1@5,5:0 a3@5,5:0", "", "111", rgb,
         "5,5=128,0,128"},
        {"tied pair shows its mean over a nearer third", "a1@5,5:2 a2@5,5:2 a3@5,5:1", "",
         "111", rgb, "5,5=128,128,0"},
        {"a2 and a3 tie behind nothing", "a2@5,5:4 a3@5,5:4", "", "111", rgb, "5,5=0,128,128"},
        {"all three tie", "a1@5,5:1 a2@5,5:1 a3@5,5:1", "", "111", rgb, "5,5=85,85,85"},
        {"means of 1 and 2, and of 2 and 3, give 2", "a1@5,5:1 a2@5,5:1", "", "111",
         {1, 2, 0, 2, 3, 0, 0, 0, 0}, "5,5=2,2,0"},
        {"mean on the full integers, then the low byte", "a1@5,5:1 a2@5,5:1", "", "111",
         {511, 300, -1, 0, 300, -1, 0, 0, 0}, "5,5=0,44,255"},
        {"unticked curve leaves its buffer empty", "a1@5,5:3 a2@5,5:1", "", "101", rgb,
         "5,5=255,0,0"},
        {"all boxes off paint the background", "a1@5,5:1 a2@6,6:1 a3@7,7:1", "", "000", rgb,
         "5,5=area 6,6=area 7,7=area 1,1=area 19,19=area"},
        {"double dot grows right and down", "a1@5,5:1", "double", "111", rgb,
         "5,5=255,0,0 6,5=255,0,0 5,6=255,0,0 6,6=255,0,0 7,7=area 4,4=area"},
        {"triple dot", "a3@5,5:1", "triple", "111", rgb,
         "7,7=0,0,255 5,7=0,0,255 7,5=0,0,255 8,8=area"},
        {"own cell not deeper: the block is left alone", "a1@5,5:1 | a1@6,6:1", "double", "111",
         rgb, "6,6=255,0,0 7,7=area 7,6=area"},
        {"a thick dot lowers only deeper cells", "a2@6,6:1 | a1@5,5:2 a2@5,5:3", "double",
         "111", rgb, "5,5=255,0,0 6,6=0,255,0 7,7=0,255,0"},
        {"points outside the picture are skipped", "a1@-1,5:1 a2@5,21:1 a3@25,25:1", "triple",
         "111", rgb, "1,5=area 5,19=area"},
    };
    // Samples are given in pixels, so one set of expectations holds for both projections; the
    // prefix keeps the row names distinct.
    for (Picture picture : {Picture::Orthogonal, Picture::Dimetric}) {
        const char *prefix = picture == Picture::Orthogonal ? "orthogonal: " : "dimetric: ";
        for (const Row &r : rows)
            QTest::newRow((QByteArray(prefix) + r.name).constData())
                << picture << r.samples << r.dot << r.shown << r.colors << r.expect;
    }
}

void TestCurveDrawing::testDepthComposition()
{
    QFETCH(Picture, picture);
    QFETCH(QString, samples);
    QFETCH(QString, dot);
    QFETCH(QString, shown);
    QFETCH(QList<int>, colors);
    QFETCH(QString, expect);

    Rig rig;
    rig.mode.doubleWidth = dot == "double";
    rig.mode.tripleWidth = dot == "triple";
    rig.showCurves(shown[0] == '1', shown[1] == '1', shown[2] == '1');
    rig.colors.colorA1 = {colors[0], colors[1], colors[2]};
    rig.colors.colorA2 = {colors[3], colors[4], colors[5]};
    rig.colors.colorA3 = {colors[6], colors[7], colors[8]};
    rig.colors.colorArea = {9, 9, 9};
    buildSamples(rig, picture, samples);
    // A canvas without a target, white at first. The final checks rely on that white to show that
    // column 0 and row 0 were not painted.
    Canvas canvas(QSize(kSize, kSize));
    drawDepth(rig, picture, canvas);

    for (const QString &check : expect.split(' ')) {
        const QStringList parts = check.split('=');
        const QStringList xy = parts[0].split(',');
        QRgb want = drawingColor(rig.colors.colorArea);
        if (parts[1] != "area") {
            const QStringList c = parts[1].split(',');
            want = qRgb(c[0].toInt(), c[1].toInt(), c[2].toInt());
        }
        const QRgb got = canvas.pixel(xy[0].toInt(), xy[1].toInt());
        // The comparison includes the alpha byte, while the message prints the low 24 bits, so a
        // difference in alpha alone would print two equal colours.
        QVERIFY2(got == want, qPrintable(QStringLiteral("pixel %1: %2 instead of %3")
                                             .arg(parts[0])
                                             .arg(got & 0xffffff, 6, 16, QChar('0'))
                                             .arg(want & 0xffffff, 6, 16, QChar('0'))));
    }
    // Column 0 and row 0 are left as they were.
    QCOMPARE(canvas.pixel(0, 5), qRgb(255, 255, 255));
    QCOMPARE(canvas.pixel(5, 0), qRgb(255, 255, 255));
}

void TestCurveDrawing::testSqrt2ConstantPerMode_data()
{
    QTest::addColumn<bool>("depth");
    QTest::addColumn<int>("column");
    // x = 1e6: x * 1.414214/4 is 353553.5 exactly (a tie, to even), x * sqrt(2)/4 is
    // 353553.39, so the two modes put the point one column apart.
    QTest::newRow("plain mode uses 1.414214") << false << 11;
    QTest::newRow("depth mode uses sqrt(2) in full") << true << 10;
}

void TestCurveDrawing::testSqrt2ConstantPerMode()
{
    QFETCH(bool, depth);
    QFETCH(int, column);
    Rig rig;
    rig.sizeArrays(1);
    // The time shift moves the point about 353553 columns, so the origin is moved back by as much.
    // Plain mode rounds 353553.5 to 353554 and gives 10 - 353553 + 353554 = 11; depth mode rounds
    // 353553.39 down and gives 10.
    rig.model.nearX = 10 - 353553;
    rig.model.nearY = 10;
    rig.model.dimA1[0] = {1e6f, 0, -353553};
    // Five units higher than the first point, with the same column, so both modes should paint
    // vertically.
    rig.model.dimA1[1] = {1e6f, 0, -353548};
    rig.showCurves(true, false, false);
    Canvas canvas(QSize(kSize, kSize));
    const ModelState &m = rig.model;
    if (depth)
        drawCurvesDepth(canvas, rig.ctx, m.dimA1, m.dimA2, m.dimA3, kSize, kSize);
    else
        drawCurves(canvas, rig.ctx, m.dimA1, m.dimA2, m.dimA3);
    const QRgb red = drawingColor(rig.colors.colorA1);
    QCOMPARE(canvas.pixel(column, 10), red);
    // Depth mode puts the second point's dot here, as 5.39 rounds to 5. Plain mode rounds 5.5 to 6
    // and draws a line to row 4, which passes row 5 and leaves its own end point out.
    QCOMPARE(canvas.pixel(column, 5), red);
    // 21 - column is the column the other mode would use: 10 for 11, and 11 for 10.
    QVERIFY(canvas.pixel(21 - column, 10) != red);
}

// The four routines under test. The plain dimetric one takes no picture size, the other three do.
enum class Routine { DimPlain, DimDepth, OrtPlain, OrtDepth };
Q_DECLARE_METATYPE(Routine)

void TestCurveDrawing::testPumpPoints_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("pumpMessages");
    QTest::addColumn<bool>("stepwise");
    QTest::addColumn<bool>("showA3");
    // Pumps are counted from 1, so 0 never matches and the drawing runs to its end.
    QTest::addColumn<int>("stopAt");  // the pump whose handlers set stopRequested, 0: none
    QTest::addColumn<int>("pumps");
    QTest::addColumn<int>("sleeps");

    // The widths fix the pumps of the depth passes: columns 0, 100, ... give 7 reset pumps for 688
    // and 3 for 297.
    const QSize dim(688, 414), ort(297, 139);
    // Plain: points 0, 5000, 10000 of each curve (dimetric), segments 5000, 10000 (orthogonal).
    QTest::newRow("dimetric plain") << Routine::DimPlain << 12000 << dim << true << false << true << 0 << 9 << 0;
    QTest::newRow("dimetric plain without PumpMessages") << Routine::DimPlain << 12000 << dim << false << false << true << 0 << 0 << 0;
    QTest::newRow("orthogonal plain") << Routine::OrtPlain << 12000 << ort << true << false << true << 0 << 6 << 0;
    // Stepwise: before every point (dimetric, 0..7) or segment (orthogonal, 1..7) of a1 + a2.
    QTest::newRow("dimetric stepwise") << Routine::DimPlain << 7 << dim << false << true << true << 0 << 8 << 8;
    // The three curves pump at their point 0 and a1 + a2 pumps again before each of its 8 points:
    // 3 + 8 = 11. Only the latter come with a sleep.
    QTest::newRow("dimetric stepwise and PumpMessages") << Routine::DimPlain << 7 << dim << true << true << true << 0 << 11 << 8;
    // Steps apply to a1 + a2 alone. With it hidden, the pumps at point 0 of a1 and a2 remain and
    // nothing sleeps.
    QTest::newRow("dimetric stepwise, a1 + a2 not shown") << Routine::DimPlain << 7 << dim << true << true << false << 0 << 2 << 0;
    QTest::newRow("orthogonal stepwise") << Routine::OrtPlain << 7 << ort << false << true << true << 0 << 7 << 7;
    // Depth: reset columns 0..600, once after the reset (dimetric only), points 0..12000 by
    // 1000, composition columns 100..600.
    QTest::newRow("dimetric depth") << Routine::DimDepth << 12000 << dim << false << false << true << 0 << 27 << 0;
    // 3 reset + 13 point + 2 composition pumps = 18, against 7 + 1 + 13 + 6 = 27 for the dimetric
    // row above. Stepwise is set here and still gives no sleeps: the depth routine does not step.
    QTest::newRow("orthogonal depth") << Routine::OrtDepth << 12000 << ort << false << true << true << 0 << 18 << 0;
    QTest::newRow("dimetric depth, picture of height 0") << Routine::DimDepth << 12000 << QSize(688, 0) << false << false << true << 0 << 14 << 0;
    // Stops.
    QTest::newRow("dimetric plain stop leaves each curve") << Routine::DimPlain << 12000 << dim << true << false << true << 1 << 3 << 0;
    // Without pumpMessages a1 and a2 do not pump, so pump 1 belongs to a1 + a2. Its sleep still
    // follows before the stop takes effect.
    QTest::newRow("dimetric stepwise stop") << Routine::DimPlain << 7 << dim << false << true << true << 1 << 1 << 1;
    QTest::newRow("orthogonal plain stop ends the drawing") << Routine::OrtPlain << 12000 << ort << true << false << true << 1 << 1 << 0;
    QTest::newRow("orthogonal stepwise ignores the stop") << Routine::OrtPlain << 7 << ort << false << true << true << 1 << 7 << 7;
    QTest::newRow("dimetric depth stop in the reset pass") << Routine::DimDepth << 12000 << dim << false << false << true << 2 << 2 << 0;
    // Pump 9 is point 0, after 7 reset pumps and the one behind them. The composition still starts
    // and pumps once more, at column 100, before it ends: 10 in all.
    QTest::newRow("dimetric depth stop in the point pass") << Routine::DimDepth << 12000 << dim << false << false << true << 9 << 10 << 0;
    // Pump 5 is point 1000, after 3 reset pumps and point 0. Unlike the dimetric routine, this one
    // does not go on to the composition.
    QTest::newRow("orthogonal depth stop in the point pass") << Routine::OrtDepth << 12000 << ort << false << false << true << 5 << 5 << 0;
    // 3 reset and 13 point pumps make 16, so pump 17 is the composition's check at column 100.
    QTest::newRow("orthogonal depth stop in the composition") << Routine::OrtDepth << 12000 << ort << false << false << true << 17 << 17 << 0;
}

void TestCurveDrawing::testPumpPoints()
{
    QFETCH(Routine, routine);
    QFETCH(int, steps);
    QFETCH(QSize, size);
    QFETCH(int, stopAt);
    QFETCH(bool, pumpMessages);
    QFETCH(bool, stepwise);
    QFETCH(bool, showA3);
    Rig rig;
    rig.sizeArrays(steps);
    rig.model.pumpMessages = pumpMessages;
    rig.mode.stepwise = stepwise;
    rig.mode.stepDelay = 3;
    rig.curves.showA3 = showA3;
    // Runs inside the pump, where real message handlers would run, so the routine can notice the
    // stop only by reading the flag again afterwards.
    rig.pump.onPump = [&](int n) {
        if (n == stopAt)
            rig.model.stopRequested = true;
    };
    OffscreenTarget target(size);
    Canvas canvas(size, &target);
    ModelState &m = rig.model;
    switch (routine) {
    case Routine::DimPlain: drawCurves(canvas, rig.ctx, m.dimA1, m.dimA2, m.dimA3); break;
    case Routine::DimDepth:
        drawCurvesDepth(canvas, rig.ctx, m.dimA1, m.dimA2, m.dimA3, size.width(), size.height());
        break;
    case Routine::OrtPlain:
        drawOrtCurves(canvas, rig.ctx, m.viewA1, m.viewA2, m.viewA3, size.width(), size.height());
        break;
    case Routine::OrtDepth:
        drawOrtCurvesDepth(canvas, rig.ctx, m.viewA1, m.viewA2, m.viewA3, size.width(),
                           size.height());
        break;
    }
    QTEST(rig.pump.pumps, "pumps");
    QTEST(int(rig.pump.sleeps.size()), "sleeps");
    for (int ms : rig.pump.sleeps)
        QCOMPARE(ms, 3);
    // What was drawn so far is shown before every pump.
    QCOMPARE(target.refreshCount(), rig.pump.pumps);
}

void TestCurveDrawing::testStepwiseSwitchedWhileDrawing_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<bool>("stepwise");  // at the start
    QTest::addColumn<int>("flipAt");     // the pump whose handlers tick or untick the box
    QTest::addColumn<int>("pumps");
    QTest::addColumn<int>("sleeps");

    // 10032 steps, a1 + a2 alone, pumpMessages set. Dimetric: pump 1 at point 0, then one
    // before each stepwise point; orthogonal: one before each stepwise segment. Unticked in the
    // pump before the 100th wait (which still follows): the rest in blocks, pumps at 5000 and
    // 10000 only.
    QTest::newRow("dimetric, unticked") << Routine::DimPlain << true << 101 << 103 << 100;
    // One pump per stepped segment up to 100, then those at 5000 and 10000: 102. The dimetric row
    // has one more, for point 0.
    QTest::newRow("orthogonal, unticked") << Routine::OrtPlain << true << 100 << 102 << 100;
    // Ticked in the pump at point or segment 10000: waits for 10000..10032.
    QTest::newRow("dimetric, ticked") << Routine::DimPlain << false << 3 << 36 << 33;
    // Points 10000 to 10032 make 33 stepped pumps and sleeps, on top of the 2 block pumps here and
    // the 3 of the dimetric row.
    QTest::newRow("orthogonal, ticked") << Routine::OrtPlain << false << 2 << 35 << 33;
}

void TestCurveDrawing::testStepwiseSwitchedWhileDrawing()
{
    QFETCH(Routine, routine);
    QFETCH(bool, stepwise);
    QFETCH(int, flipAt);
    const QSize size(400, 300);
    // Draws the same curve into a canvas of its own. The rig comes from the caller so that its
    // pump and sleep counts can be read afterwards.
    const auto draw = [&](bool withStepwise, int flip, Rig &rig) {
        rig.sizeArrays(10032);
        rig.showCurves(false, false, true);
        rig.model.nearX = 200;
        rig.model.nearY = 150;
        rig.model.pumpMessages = true;
        rig.mode.stepwise = withStepwise;
        for (std::size_t i = 0; i <= 10032; ++i) {
            const float t = static_cast<float>(i) * 0.01f;
            // Keeps the whole curve inside 400 x 300, so that no difference is lost by clipping.
            // In the dimetric picture t adds at most 100.32 * sqrt(2) / 4 = 35.5, giving 155.5 of
            // 200 columns and 125.5 of 150 rows.
            const PointF3 p{t, 120 * std::sin(t * 0.7f), 90 * std::cos(t * 1.1f)};
            rig.model.dimA3[i] = p;
            rig.model.viewA3[i] = p;
        }
        rig.pump.onPump = [&rig, flip](int n) {
            if (n == flip)
                rig.mode.stepwise = !rig.mode.stepwise;
        };
        auto canvas = std::make_unique<Canvas>(size);
        const ModelState &m = rig.model;
        if (routine == Routine::DimPlain)
            drawCurves(*canvas, rig.ctx, m.dimA1, m.dimA2, m.dimA3);
        else
            drawOrtCurves(*canvas, rig.ctx, m.viewA1, m.viewA2, m.viewA3, size.width(),
                          size.height());
        // The deduced return type is a QImage by value, so the picture outlives the canvas
        // destroyed here.
        return canvas->image();
    };
    Rig rig;
    const QImage image = draw(stepwise, flipAt, rig);
    QTEST(rig.pump.pumps, "pumps");
    QTEST(int(rig.pump.sleeps.size()), "sleeps");
    // The switch changes the pace, never the curve.
    Rig plain;
    // Flip 0 matches no pump, so the reference is drawn in blocks from start to end.
    QCOMPARE(image, draw(false, 0, plain));
}

void TestCurveDrawing::testThickDotsAtBufferEdge()
{
    // The last column and row of the smallest buffers; the 3x3 block reaches past them.
    Rig rig;
    rig.mode.tripleWidth = true;
    rig.sizeArrays(1);
    // The buffers need one column and one row more than the picture, so this size uses the minimum
    // exactly and leaves no spare cells behind the last one.
    const int w = DepthBuffers::kMinColumns - 1, h = DepthBuffers::kMinRows - 1;
    // The routine subtracts from w / 2 and h / 2, so this point lands on (w, h): the last cell of
    // the buffer, but just outside the canvas. The next one lands on (w - 1, h - 1), the last
    // visible pixel.
    rig.model.viewA1[0] = {static_cast<float>(w / 2 - w), static_cast<float>(h / 2 - h), 1};
    rig.model.viewA1[1] = {static_cast<float>(w / 2 - (w - 1)), static_cast<float>(h / 2 - (h - 1)), 1};
    Canvas canvas(QSize(w, h));
    const ModelState &m = rig.model;
    drawOrtCurvesDepth(canvas, rig.ctx, m.viewA1, m.viewA2, m.viewA3, w, h);
    // The buffers kept their minimum size, so the blocks really met the edge.
    QCOMPARE(rig.depth.columns(), w + 1);
    QCOMPARE(rig.depth.rows(), h + 1);
    QCOMPARE(rig.depth.curve(0)[rig.depth.cell(w, h)], 1.0f);
    QCOMPARE(canvas.pixel(w - 1, h - 1), drawingColor(rig.colors.colorA1));
}

QTEST_GUILESS_MAIN(TestCurveDrawing)
#include "test_curvedrawing.moc"
