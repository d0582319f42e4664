// The sweep's widget-free rules: the value labels, the sliding interval, the pacing, and a
// whole run over a host without widgets, as a program writing the frames into a file has it.

#include "animation/core/framepacer.h"
#include "animation/core/offscreensweephost.h"
#include "animation/core/sweepfields.h"
#include "animation/core/sweephost.h"
#include "animation/core/sweeprun.h"
#include "animation/core/sweepstate.h"
#include "model/modelstate.h"
#include "base/inputerror.h"
#include "hosts/messagepump.h"
#include "hosts/scripteddialogs.h"
#include "render/depthbuffers.h"
#include "render/drawcontext.h"
#include "render/offscreentarget.h"
#include "render/colortable.h"
#include "render/drawingmode.h"

#include <QtTest>

#include <cmath>
#include <numbers>

using namespace vortella;
using namespace std::chrono_literals;

// Qt Test calls each slot ending in _data first and then the slot of the same name once per row,
// so a new case needs only a new row. The first three pairs call the label, interval and pacing
// functions directly. The other tests fill in a Scene, run it to its end in one call, and then
// check what the host, the model and the dialogs hold.
class TestSweepRules : public QObject
{
    Q_OBJECT

private slots:
    void testLabelTexts_data();
    void testLabelTexts();
    void testSlideTimeInterval_data();
    void testSlideTimeInterval();
    void testPacer_data();
    void testPacer();
    void testRunWithoutWindows();
    void testIntervalExhausted();
    void testFileTakesOnePicture_data();
    void testFileTakesOnePicture();
};

namespace {

// Everything a run needs, without a widget. ctx is built from the members declared above it, so
// keep it below them. The onFrame callback holds this, so a Scene must not be copied or moved once
// it is built.
struct Scene
{
    ModelState model;
    DrawingMode mode;
    ColorTable colors;
    CurveSwitches curves;
    DepthBuffers depth;
    NullPump pump;
    ScriptedDialogs dialogs;
    DrawContext ctx{model, mode, colors, curves, depth, pump, &dialogs};
    SweepState sweep;
    OffscreenSweepHost host;
    QList<int> drawn;
    FramePacer pacer;

    Scene()
    {
        model.A1 = model.A2 = 1;
        // Differs from the 10 that testRunWithoutWindows sweeps from, so that test can tell a w1
        // left at the sweep's start value from one the run never touched.
        model.w1 = 10.1;
        model.w2 = 10;
        model.period = 2 * std::numbers::pi / 10.1;
        model.tmax = model.period;
        model.step = model.period / 100;
        model.alfa = model.beta = std::numbers::pi / 4;
        model.R = 1;
        host.onFrame = [this](int n, const OffscreenTarget &, const OffscreenTarget &) {
            drawn << n;
        };
    }
    void run() { SweepRun(host, sweep, ctx, dialogs, pacer).run(); }
};

class StepClock : public SweepClock
{
public:
    std::chrono::nanoseconds now() override { return t; }
    void runMessagesFor(std::chrono::nanoseconds d) override
    {
        waited = d;
        t += d;
    }
    std::chrono::nanoseconds t{0};
    // Stays at -1 until a wait is asked for, which keeps "no wait at all" apart from a wait of
    // zero length. Only the last wait is kept.
    std::chrono::nanoseconds waited{-1};
};

} // namespace

void TestSweepRules::testLabelTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("phase");
    QTest::addColumn<QString>("text");
    QTest::newRow("10,005 from repeated additions") << 10.0 + 0.005 << false << "10,005";
    QTest::newRow("half a millionth goes to the even 0") << 0.0000005 << false << "0";
    QTest::newRow("one and a half millionths go to 2E-6") << 0.0000015 << false << "2E-6";
    QTest::newRow("seven decimals cut to six") << 1.2345674 << false << "1,234567";
    QTest::newRow("negative") << -2.5 << false << "-2,5";
    // The upper end must come out in plain digits, although a value as small as 0.0000015 is
    // written with an exponent.
    QTest::newRow("limit") << 1e9 << false << "1000000000";
    QTest::newRow("pi/4 in degrees") << std::numbers::pi / 4 << true << "45";
    // The value is in radians, as a typed angle is after multiplying by pi/180. The way back to
    // degrees must give 90 again, with no tail of decimals from the two roundings.
    QTest::newRow("90 degrees typed") << 90 * (std::numbers::pi / 180) << true << "90";
    QTest::newRow("-30 degrees typed") << -30 * (std::numbers::pi / 180) << true << "-30";
}

void TestSweepRules::testLabelTexts()
{
    QFETCH(double, value);
    QFETCH(bool, phase);
    QFETCH(QString, text);
    QCOMPARE(phase ? sweepfields::phaseText(value) : sweepfields::valueText(value), text);
}

void TestSweepRules::testSlideTimeInterval_data()
{
    QTest::addColumn<double>("tmin");
    QTest::addColumn<double>("tmax");
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<double>("newTmin");
    QTest::newRow("one period on") << 0.0 << 0.5 << 0.01 << true << 0.5;
    QTest::newRow("negative start") << -2.0 << -1.0 << 0.1 << true << -1.0;
    // Beyond 2^53 a second's addition is lost: the interval would close.
    QTest::newRow("additions no longer exact")
        << 9007199254740991.0 << 9007199254740992.0 << 0.01 << false << 9007199254740991.0;
    // The interval is 0.5e308 long, so the next end would be 2e308. That is above the largest
    // double, about 1.8e308, and would become infinite.
    QTest::newRow("overflow") << 1e308 << 1.5e308 << 1e306 << false << 1e308;
    // 1e9 / 1e-3 is 1e12 steps, while a 32-bit int ends at 2147483647.
    QTest::newRow("too many steps for a count") << 0.0 << 1e9 << 1e-3 << false << 0.0;
}

// A refused slide must leave the model as it was, so the refused rows expect their own tmin back.
// In the row at 2^53 the new start would be 2^53, and the new end 2^53 + 1 rounds to 2^53 as well,
// so both ends would meet.
void TestSweepRules::testSlideTimeInterval()
{
    QFETCH(double, tmin);
    QFETCH(double, tmax);
    QFETCH(double, step);
    QFETCH(bool, moves);
    QFETCH(double, newTmin);
    ModelState m;
    m.tmin = tmin;
    m.tmax = tmax;
    m.step = step;
    QCOMPARE(SweepRun::slideTimeInterval(m, tmax - tmin), moves);
    QCOMPARE(m.tmin, newTmin);
    QVERIFY(m.tmin < m.tmax);
}

void TestSweepRules::testPacer_data()
{
    QTest::addColumn<int>("frameUs");
    QTest::addColumn<qint64>("waitNs");
    // 1/60 s is 16'666'666.67 ns, cut to whole nanoseconds.
    QTest::newRow("instant frame waits a whole 1/60 s") << 0 << qint64(16'666'666);
    QTest::newRow("5 ms frame") << 5000 << qint64(11'666'666);
    // 16667 us is 16'667'000 ns, 334 ns more than the frame time, so nothing is left to wait for
    // and the clock keeps its -1.
    QTest::newRow("frame of exactly 1/60 s") << 16667 << qint64(-1);
    QTest::newRow("20 ms frame: no wait") << 20000 << qint64(-1);
}

void TestSweepRules::testPacer()
{
    QFETCH(int, frameUs);
    QFETCH(qint64, waitNs);
    StepClock clock;
    FramePacer pacer(&clock);
    // The wait is what remains of the frame time since frameStarted: after 5 ms, 16'666'666 -
    // 5'000'000 = 11'666'666 ns. The clock moves only by the line that adds frameUs, so the result
    // is exact.
    pacer.frameStarted();
    clock.t += std::chrono::microseconds(frameUs);
    pacer.waitForNextFrame();
    QCOMPARE(clock.waited.count(), waitNs);
}

void TestSweepRules::testRunWithoutWindows()
{
    Scene s;
    s.host.rows[2].start = "10";
    s.host.rows[2].end = "12";
    s.host.frameCount = "4";
    s.host.rows[2].ticked = true;
    s.run();
    QCOMPARE(s.drawn, (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(s.host.shownValues().size(), 5);
    // The first index is the frame, the second the label: 2 is w1 and 6 the frame number. Frame 2
    // shows 10 + 2 * 0.5 = 11.
    QCOMPARE(s.host.shownValues()[2][2], QStringLiteral("11"));
    QCOMPARE(s.host.shownValues()[4][6], QStringLiteral("4"));
    QVERIFY(s.host.dimetric().image() && s.host.orthogonal().image());
    QVERIFY(!s.host.isRunning());
    QCOMPARE(s.model.w1, 10.0);
    QCOMPARE(s.sweep.ranges[2].increment, 0.5);
    QVERIFY(s.dialogs.questions().isEmpty() && s.dialogs.messages().isEmpty());
}

void TestSweepRules::testIntervalExhausted()
{
    // One second an interval at 2^53 - 2: the second slide would close it.
    Scene s;
    s.mode.oscilloscope = true;
    s.model.tmin = 9007199254740990.0;
    s.model.tmax = 9007199254740991.0;
    s.model.step = 0.01;
    s.host.frameCount = "1000000";
    s.dialogs.setDefaultAnswer(false);
    s.run();
    // Frame 0 covers 2^53 - 2 to 2^53 - 1 and frame 1 covers 2^53 - 1 to 2^53. The next interval
    // would start and end at 2^53, so the run stops there, long before its 1000000 frames, and
    // puts the first interval back.
    QCOMPARE(s.drawn, (QList<int>{0, 1}));
    QCOMPARE(s.dialogs.messages(), QStringList{SweepRun::kIntervalExhaustedMessage});
    QCOMPARE(s.model.tmin, 9007199254740990.0);
    QCOMPARE(s.model.tmax, 9007199254740991.0);
    QVERIFY(!s.host.isRunning() && s.model.stopRequested);
}

void TestSweepRules::testFileTakesOnePicture_data()
{
    QTest::addColumn<bool>("dimetric");
    QTest::addColumn<bool>("depth");
    QTest::newRow("dimetric") << true << false;
    QTest::newRow("orthogonal") << false << false;
    QTest::newRow("orthogonal depth-ordered") << false << true;
}

// A program that writes one picture into a file draws only that one, without work arrays;
// each frame is the picture the windows' run draws.
void TestSweepRules::testFileTakesOnePicture()
{
    QFETCH(bool, dimetric);
    QFETCH(bool, depth);
    Scene both, one;
    one.model.keepWorkArrays = false;
    one.depth = DepthBuffers(DepthBuffers::Sizing::ToPicture);
    one.host.needsDimetric = dimetric;
    one.host.needsOrthogonal = !dimetric;
    QList<QImage> expected, frames;
    // Both scenes get the same sweep and differ only in how they are set up to draw. The pointer
    // is captured as "into = into" because a structured binding cannot be captured by its plain
    // name before C++20.
    for (auto [scene, into] : {std::pair{&both, &expected}, std::pair{&one, &frames}}) {
        scene->mode.depthOrdered = depth;
        scene->host.rows[0].start = "1";
        scene->host.rows[0].end = "2";
        scene->host.frameCount = "3";
        scene->host.rows[0].ticked = true;
        scene->host.onFrame = [dimetric, into = into](int, const OffscreenTarget &d,
                                                     const OffscreenTarget &o) {
            const OffscreenTarget &t = dimetric ? d : o;
            *into << (t.image() ? *t.image() : QImage());
        };
        scene->run();
    }
    // Three increments make four frames. The count is checked first because two empty lists would
    // compare equal too.
    QCOMPARE(frames.size(), 4);
    QVERIFY(frames == expected);
    QVERIFY(!(dimetric ? one.host.orthogonal() : one.host.dimetric()).image());
}

QTEST_MAIN(TestSweepRules)
#include "test_sweeprules.moc"
