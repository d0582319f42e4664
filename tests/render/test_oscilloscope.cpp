// The oscilloscope emulation: screen grid, trail length and colours, the frames it runs, the
// notice of a trail longer than the figure, stopping, nested handlers and the view-control lock.

#include "hosts/scripteddialogs.h"
#include "render/offscreentarget.h"
#include "render/orthogonalrenderer.h"
#include "render/oscilloscope.h"
#include "render/pixelround.h"
#include "render/testrig.h"
#include "render/viewcontrolslock.h"

#include <QtTest>

#include <numbers>
#include <optional>

using namespace vortella;
using namespace vortella::test;

Q_DECLARE_METATYPE(vortella::ColorSlot)

class TestOscilloscope : public QObject
{
    Q_OBJECT

private slots:
    void testGrid_data();
    void testGrid();
    void testGridOnAnEmptyPicture();
    void testTrailLengthAndFrames_data();
    void testTrailLengthAndFrames();
    void testTrailAsLongAsTheFigure_data();
    void testTrailAsLongAsTheFigure();
    void testTrailColours_data();
    void testTrailColours();
    void testStopAndLock_data();
    void testStopAndLock();
    void testNestedResampleEndsTheRun_data();
    void testNestedResampleEndsTheRun();
    void testAfterglowChangedDuringTheRun_data();
    void testAfterglowChangedDuringTheRun();
    void testDrawnByTheOrthogonalPicture();
    void testLastFrameAtOnce_data();
    void testLastFrameAtOnce();
};

namespace {

// Records what the emulation asks of the view controls.
class RecordingLock : public ViewControlsLock
{
public:
    void setViewControlsEnabled(bool enabled) override
    {
        calls << enabled;
        this->enabled = enabled;
    }

    QList<bool> calls;
    bool enabled = true;
};

// A rig with hand-made points: Period 1, the given step and afterglow, the axes all at the
// centre, a one-pixel trace, and the notices recorded.
struct Scope
{
    Rig rig;
    ScriptedDialogs dialogs;
    RecordingLock lock;

    Scope(int stepCount, double step, double afterglow)
    {
        rig.sizeArrays(stepCount);
        rig.model.period = 1;
        rig.model.step = step;
        rig.mode.afterglowTime = afterglow;
        rig.mode.dotDiameter = 1;
        rig.ctx.dialogs = &dialogs;
        rig.ctx.viewControls = &lock;
    }

    // Sample i at pixel (x0 + dx * i, y) of a width x height picture.
    void row(int width, int height, int x0, int dx, int y)
    {
        for (size_t i = 0; i < rig.model.viewA3.size(); ++i)
            rig.model.viewA3[i] = {float(width / 2.0 - (x0 + dx * double(i))),
                                   float(height / 2.0 - y), 0.0f};
    }

    void draw(Canvas &canvas)
    {
        ModelState &m = rig.model;
        drawOscilloscope(canvas, rig.ctx, m.viewA1, m.viewA2, m.viewA3, canvas.width(),
                         canvas.height());
    }
};

QRgb opaque(QRgb c)
{
    return c | 0xff000000u;
}

const QString kAfterglowNotice = QStringLiteral(
    "Время \"послесвечения\" не должно превышать периода отображения: tmax - tmin = ");

} // namespace

void TestOscilloscope::testGrid_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("alfa");
    QTest::addColumn<double>("beta");
    QTest::addColumn<bool>("showGrid");
    QTest::addColumn<QList<int>>("rows");     // grid rows inside the frame's band
    QTest::addColumn<QList<int>>("columns");  // grid columns inside the frame's band

    const QList<int> rows300 = {25, 50, 75, 100, 125};
    const QList<int> columns300 = {25, 50, 75, 100, 125, 150, 175, 200, 225, 250, 275};
    QTest::newRow("300 x 150, cells of 25") << QSize(300, 150) << 0.0 << 0.0 << true << rows300
                                            << columns300;
    // Cells of 25,17; the centre 150,5 and 75,5 goes to the even pixel 150 and 76.
    QTest::newRow("301 x 151, halves to even")
        << QSize(301, 151) << 0.0 << 0.0 << true << QList<int>{25, 50, 76, 101, 126}
        << QList<int>{25, 50, 75, 100, 125, 150, 176, 201, 226, 251, 276};
    QTest::newRow("grid off") << QSize(300, 150) << 0.0 << 0.0 << false << QList<int>()
                              << QList<int>();
    QTest::newRow("alfa not zero") << QSize(300, 150) << 1e-9 << 0.0 << true << QList<int>()
                                   << QList<int>();
    QTest::newRow("beta not zero") << QSize(300, 150) << 0.0 << -0.5 << true << QList<int>()
                                   << QList<int>();
}

void TestOscilloscope::testGrid()
{
    QFETCH(QSize, size);
    QFETCH(double, alfa);
    QFETCH(double, beta);
    QFETCH(bool, showGrid);
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, columns);
    // Trail and axes collapse into the centre, off the scanned row and column.
    Scope s(10, 0.25, 0.25);
    s.rig.model.alfa = alfa;
    s.rig.model.beta = beta;
    s.rig.mode.showGrid = showGrid;
    s.rig.colors.colorGrid = {1, 2, 3};
    Canvas canvas(size);
    s.draw(canvas);

    const QRgb grid = opaque(qRgb(1, 2, 3)), area = opaque(qRgb(255, 255, 255));
    const int W = size.width(), H = size.height();
    for (int y = 4; y < H - 4; ++y)
        QCOMPARE(canvas.pixel(10, y), rows.contains(y) ? grid : area);
    for (int x = 4; x < W - 4; ++x)
        QCOMPARE(canvas.pixel(x, 10), columns.contains(x) ? grid : area);
    // The frame of width 6 along the border.
    const bool framed = !rows.isEmpty();
    for (const QPoint p : {QPoint(10, 1), QPoint(10, 2), QPoint(1, 10), QPoint(2, 10),
                           QPoint(10, H - 2), QPoint(W - 2, 10)})
        QCOMPARE(canvas.pixel(p.x(), p.y()), framed ? grid : area);
}

void TestOscilloscope::testGridOnAnEmptyPicture()
{
    // A window shrunk to no width: cells of 0 pixels would make the line count endless.
    Scope s(10, 0.25, 0.25);
    s.rig.mode.showGrid = true;
    Canvas canvas({0, 20});
    s.draw(canvas);
    QCOMPARE(s.rig.pump.pumps, 10 + 1);
}

void TestOscilloscope::testTrailLengthAndFrames_data()
{
    QTest::addColumn<double>("period");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("afterglow");
    QTest::addColumn<double>("trailLength");
    QTest::addColumn<int>("pumps");  // one after every frame, one more before frames 0, 100, ...

    const double period = 2 * std::numbers::pi / 3;
    // nearest(93,75) - 1; frames 0..206.
    QTest::newRow("0,75 periods at a step of 0,008 periods")
        << period << 0.008 * period << 0.75 << 93.0 << 207 + 3;
    QTest::newRow("2,5 goes to 2") << 1.0 << 0.25 << 0.625 << 1.0 << 299 + 3;
    QTest::newRow("3,5 goes to 4") << 1.0 << 0.25 << 0.875 << 3.0 << 297 + 3;
    // No segment at all: the head runs on to frame 300.
    QTest::newRow("below half a step") << 1.0 << 0.5 << 0.2 << -1.0 << 301 + 4;
}

void TestOscilloscope::testTrailLengthAndFrames()
{
    QFETCH(double, period);
    QFETCH(double, step);
    QFETCH(double, afterglow);
    QFETCH(double, trailLength);
    QFETCH(int, pumps);
    Scope s(300, step, afterglow);
    s.rig.model.period = period;
    Canvas canvas({40, 30});
    s.draw(canvas);
    QCOMPARE(s.rig.model.trailLength, trailLength);
    QCOMPARE(s.rig.pump.pumps, pumps);
    QVERIFY(s.dialogs.messages().isEmpty());
}

void TestOscilloscope::testTrailAsLongAsTheFigure_data()
{
    QTest::addColumn<double>("afterglow");
    QTest::addColumn<double>("trailLength");
    QTest::addColumn<bool>("notice");
    QTest::newRow("99 of 100: one frame to the last sample") << 1.0 << 99.0 << false;
    QTest::newRow("100 of 100: the notice") << 1.01 << 100.0 << true;
}

void TestOscilloscope::testTrailAsLongAsTheFigure()
{
    QFETCH(double, afterglow);
    QFETCH(double, trailLength);
    QFETCH(bool, notice);
    Scope s(100, 0.01, afterglow);
    s.rig.model.tmin = 0;
    s.rig.model.tmax = 0.5;
    s.rig.model.period = 0.4;
    s.rig.model.step = 0.004;
    // Sample i at x = 10 + i on row 10: segment j paints pixel 10 + j.
    s.row(120, 40, 10, 1, 10);
    Canvas canvas({120, 40});
    s.draw(canvas);

    QCOMPARE(s.rig.model.trailLength, trailLength);
    QCOMPARE(s.rig.pump.pumps, 2);  // frame 0 only
    const QRgb area = opaque(qRgb(255, 255, 255)), head = opaque(qRgb(0, 0, 255));
    if (notice) {
        QCOMPARE(s.dialogs.messages(), QStringList{kAfterglowNotice + QStringLiteral("1,25")});
        QCOMPARE(countColor(canvas.image(), head), 0);
        for (int x = 0; x < 120; ++x)
            QCOMPARE(canvas.pixel(x, 10), area);
    } else {
        QVERIFY(s.dialogs.messages().isEmpty());
        QCOMPARE(canvas.pixel(10, 10), area);  // the oldest segment in the screen colour
        QVERIFY(canvas.pixel(11, 10) != area);
        QCOMPARE(canvas.pixel(109, 10), head);  // the newest, up to the last sample
        QCOMPARE(canvas.pixel(110, 10), area);
    }
}

void TestOscilloscope::testTrailColours_data()
{
    QTest::addColumn<ColorSlot>("area");
    QTest::addColumn<ColorSlot>("head");
    QTest::addColumn<double>("afterglow");  // periods; the step is a quarter period
    QTest::addColumn<QList<QRgb>>("colours");  // the last frame's segments, the oldest first

    const ColorSlot white{255, 255, 255}, blue{0, 0, 255};
    QTest::newRow("white to blue, 5 segments")
        << white << blue << 1.25
        << QList<QRgb>{qRgb(255, 255, 255), qRgb(191, 191, 255), qRgb(127, 127, 255),
                       qRgb(64, 64, 255), qRgb(0, 0, 255)};
    // The steps are taken on the slots' own integers (300 - 75 = 225, not 44 + 53 = 97), the
    // low 8 bits only of the result.
    QTest::newRow("slots outside 0..255")
        << ColorSlot{300, 0, -1} << ColorSlot{-1, 255, 0} << 1.25
        << QList<QRgb>{qRgb(44, 0, 255), qRgb(225, 64, 255), qRgb(150, 128, 255),
                       qRgb(74, 191, 0), qRgb(255, 255, 0)};
    QTest::newRow("one segment is the head") << white << blue << 0.25
                                             << QList<QRgb>{qRgb(0, 0, 255)};
    QTest::newRow("no segment") << white << blue << 0.1 << QList<QRgb>();
}

void TestOscilloscope::testTrailColours()
{
    QFETCH(ColorSlot, area);
    QFETCH(ColorSlot, head);
    QFETCH(double, afterglow);
    QFETCH(QList<QRgb>, colours);
    constexpr int n = 10;
    Scope s(n, 0.25, afterglow);
    s.rig.colors.colorArea = area;
    s.rig.colors.colorA3 = head;
    // Sample i at x = 10 + 20 i: segment k (from sample k) shows at x = 20 + 20 k.
    s.row(240, 40, 10, 20, 10);
    Canvas canvas({240, 40});
    s.draw(canvas);

    const auto segment = [&](int k) { return canvas.pixel(20 + 20 * k, 10); };
    const int first = n - int(colours.size());
    for (int k = 0; k < first; ++k)
        QCOMPARE(segment(k), opaque(drawingColor(area)));
    for (int j = 0; j < colours.size(); ++j)
        QCOMPARE(segment(first + j), opaque(colours[j]));
}

void TestOscilloscope::testStopAndLock_data()
{
    QTest::addColumn<bool>("locks");
    QTest::addColumn<bool>("sweepTakesOver");  // the flag is cleared during the run
    QTest::addColumn<QList<bool>>("calls");
    QTest::newRow("locked, opened after the stop") << true << false << QList<bool>{false, true};
    QTest::newRow("not locked") << false << false << QList<bool>();
    QTest::newRow("a sweep takes the controls over") << true << true << QList<bool>{false};
}

void TestOscilloscope::testStopAndLock()
{
    QFETCH(bool, locks);
    QFETCH(bool, sweepTakesOver);
    QFETCH(QList<bool>, calls);
    Scope s(300, 0.008, 0.75);  // a trail of 94 segments
    s.rig.model.oscLocksViewControls = locks;
    s.row(320, 30, 10, 1, 10);
    QList<bool> enabledDuringPumps;
    // Pumps 1 and 2 around frame 0, then one after each frame: 5 ends frame 3.
    s.rig.pump.onPump = [&](int n) {
        enabledDuringPumps << s.lock.enabled;
        if (n == 3 && sweepTakesOver)
            s.rig.model.oscLocksViewControls = false;
        if (n == 5)
            s.rig.model.stopRequested = true;
    };
    Canvas canvas({320, 30});
    s.draw(canvas);

    QCOMPARE(s.rig.pump.pumps, 5);
    QCOMPARE(s.lock.calls, calls);
    QCOMPARE(enabledDuringPumps, QList<bool>(5, !locks));
    // Frame 3 stays: its head runs from sample 96 to 97.
    QCOMPARE(canvas.pixel(106, 10), opaque(qRgb(0, 0, 255)));
    QCOMPARE(canvas.pixel(107, 10), opaque(qRgb(255, 255, 255)));
}

void TestOscilloscope::testNestedResampleEndsTheRun_data()
{
    QTest::addColumn<int>("pump");
    QTest::newRow("after a frame") << 3;
    QTest::newRow("before frame 100") << 102;
}

void TestOscilloscope::testNestedResampleEndsTheRun()
{
    QFETCH(int, pump);
    Scope s(300, 0.008, 0.75);
    s.row(320, 30, 10, 1, 10);
    // The handler samples a far shorter interval: 11 points remain. Reading the old indices
    // would be caught by the sanitizer build.
    s.rig.pump.onPump = [&](int n) {
        if (n == pump)
            s.rig.sample(1, 1, 1, 2, 0.3, 0.4, 0, 0.1, 0.01);
    };
    Canvas canvas({320, 30});
    s.draw(canvas);
    QCOMPARE(s.rig.pump.pumps, pump);
    QCOMPARE(s.rig.model.stepCount, 10);
    QCOMPARE(s.lock.calls, (QList<bool>{false, true}));
}

void TestOscilloscope::testAfterglowChangedDuringTheRun_data()
{
    QTest::addColumn<double>("afterglow");
    QTest::addColumn<double>("trailLength");
    QTest::addColumn<bool>("notice");
    QTest::addColumn<QRgb>("lastSegment");
    // After frame 197 (pump 200) the trail grows: frame 198 would reach sample 388 of 300.
    // Its segments up to the last sample are drawn, segment 101 of 189 the newest.
    QTest::newRow("longer trail") << 1.52 << 189.0 << false << qRgb(119, 119, 255);
    QTest::newRow("longer than the figure") << 3.0 << 374.0 << true << qRgb(255, 255, 255);
}

void TestOscilloscope::testAfterglowChangedDuringTheRun()
{
    QFETCH(double, afterglow);
    QFETCH(double, trailLength);
    QFETCH(bool, notice);
    QFETCH(QRgb, lastSegment);
    Scope s(300, 0.008, 0.75);
    s.row(320, 30, 10, 1, 10);
    s.rig.pump.onPump = [&](int n) {
        if (n == 200)
            s.rig.mode.afterglowTime = afterglow;
    };
    Canvas canvas({320, 30});
    s.draw(canvas);
    QCOMPARE(s.rig.pump.pumps, 201);  // frame 198 is the last
    QCOMPARE(s.rig.model.trailLength, trailLength);
    QCOMPARE(s.dialogs.messages().size(), notice ? 1 : 0);
    QCOMPARE(canvas.pixel(309, 10), opaque(lastSegment));
}

void TestOscilloscope::testDrawnByTheOrthogonalPicture()
{
    Rig rig;
    const double period = 2 * std::numbers::pi;
    // One period of an ellipse; the last sample lies on the near a1 axis.
    rig.sample(1, 1, 1, 1, 0.3, 0, 0, period, 0.008 * period);
    rig.model.period = period;
    rig.model.R = 1;
    rig.mode.oscilloscope = true;
    rig.colors.colorAxes1 = {10, 20, 30};
    OffscreenTarget target({300, 200});
    drawOrthogonal(target, rig.ctx, 0, 0, true);

    const ModelState &m = rig.model;
    QCOMPARE(m.stepCount, 125);
    QCOMPARE(m.trailLength, 93.0);
    QCOMPARE(rig.pump.pumps, 32 + 1);
    const QImage &image = *target.image();
    QCOMPARE(countColor(image, rgbOf(rig.colors.colorA1)), 0);
    QCOMPARE(countColor(image, rgbOf(rig.colors.colorA2)), 0);
    QVERIFY(countColor(image, rgbOf(rig.colors.colorAxes1)) > 0);
    // The head ends on the axis row and stays on top: no near system over the trace.
    const PointF3 &last = m.viewA3[size_t(m.stepCount)];
    const int x = nearestPixel(150.0L - last[0]), y = nearestPixel(100.0L - last[1]);
    QCOMPARE(y, nearestPixel(100.0L - m.ortAxesPx[0].y));
    QCOMPARE(image.pixel(x, y), rgbOf(rig.colors.colorA3));
}

// The frame drawn at once is the frame the whole run leaves: pixels, trail length, notices.
void TestOscilloscope::testLastFrameAtOnce_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("alfa");  // degrees; beta the same
    QTest::addColumn<bool>("grid");
    QTest::addColumn<double>("afterglow");  // periods; the step is 0,008 periods
    QTest::addColumn<int>("dot");
    QTest::addColumn<double>("trailLength");
    QTest::addColumn<bool>("notice");

    // 1,5 periods: 188 steps (187,5 to even).
    QTest::newRow("grid, 94 segments") << QSize(300, 150) << 0.0 << true << 0.75 << 3 << 93.0
                                       << false;
    QTest::newRow("odd size, wide dot") << QSize(301, 151) << 0.0 << true << 0.2 << 9 << 24.0
                                        << false;
    QTest::newRow("turned: no grid") << QSize(200, 160) << 30.0 << true << 0.75 << 2 << 93.0
                                     << false;
    QTest::newRow("one segment") << QSize(120, 90) << 0.0 << true << 0.008 << 1 << 0.0 << false;
    QTest::newRow("no segment") << QSize(120, 90) << 0.0 << true << 0.003 << 3 << -1.0 << false;
    QTest::newRow("trail to the first sample")
        << QSize(120, 90) << 0.0 << false << 1.503 << 3 << 187.0 << false;
    QTest::newRow("trail as long as the figure")
        << QSize(120, 90) << 0.0 << true << 1.513 << 3 << 188.0 << true;
}

void TestOscilloscope::testLastFrameAtOnce()
{
    QFETCH(QSize, size);
    QFETCH(double, alfa);
    QFETCH(bool, grid);
    QFETCH(double, afterglow);
    QFETCH(int, dot);
    QFETCH(double, trailLength);
    QFETCH(bool, notice);

    struct Drawn
    {
        QImage image;
        double trailLength;
        QStringList messages;
        int pumps;
    };
    const auto draw = [&](bool lastFrameOnly) {
        Rig rig;
        ScriptedDialogs dialogs;
        rig.ctx.dialogs = &dialogs;
        rig.ctx.finalFramesOnly = lastFrameOnly;
        const double period = 2 * std::numbers::pi / 3;
        rig.sample(1, 0.7, 3, 6, 0.2, 1.1, 0, 1.5 * period, 0.008 * period);
        rig.model.period = period;
        rig.model.R = 1;
        rig.mode.oscilloscope = true;
        rig.mode.showGrid = grid;
        rig.mode.afterglowTime = afterglow;
        rig.mode.dotDiameter = dot;
        rig.colors.colorArea = {250, 240, 200};
        rig.colors.colorA3 = {300, -20, 90};
        rig.colors.colorGrid = {60, 70, 80};
        OffscreenTarget target(size);
        const double angle = alfa * std::numbers::pi / 180;
        drawOrthogonal(target, rig.ctx, angle, angle, true);
        return Drawn{*target.image(), rig.model.trailLength, dialogs.messages(), rig.pump.pumps};
    };
    const Drawn run = draw(false);
    const Drawn once = draw(true);

    QCOMPARE(run.trailLength, trailLength);
    QCOMPARE(run.messages.size(), notice ? 1 : 0);
    QCOMPARE(once.trailLength, run.trailLength);
    QCOMPARE(once.messages, run.messages);
    QCOMPARE(once.image, run.image);
    QCOMPARE(once.pumps, 0);
}

QTEST_GUILESS_MAIN(TestOscilloscope)
#include "test_oscilloscope.moc"
