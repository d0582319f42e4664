// The detail of the turning picture: while the hand drags, frames come from as few points as
// keep them within the display's frame, never fewer than four per pixel column; at rest and on
// release the picture is whole. A picture whose frames cost a fixed part and a part per point
// on a clock moved by hand.

#include "shell/core/figureturn.h"
#include "shell/core/viewfields.h"

#include <QtTest>

#include <chrono>
#include <map>

using namespace vortella;
using namespace std::chrono_literals;

namespace {

constexpr std::int32_t kAllPoints = 600'001;
const QSize kPicture(300, 200);
constexpr std::int32_t kFewest = 300 * TurnDetail::kPointsPerColumn;

class Clock
{
public:
    std::chrono::nanoseconds now{1s};
};

class Ticker : public FrameTicker
{
public:
    explicit Ticker(Clock &clock) : m_clock(clock) {}
    void schedule() override { scheduled = true; }
    void cancel() override { scheduled = false; }
    std::chrono::nanoseconds now() const override { return m_clock.now; }
    bool scheduled = false;

private:
    Clock &m_clock;
};

class Bars : public ViewTurning
{
public:
    int barPosition(ViewControl control) const override { return positions.at(control); }
    bool barEnabled(ViewControl) const override { return true; }
    void moveBarWithoutDrawing(ViewControl control, int position) override
    {
        positions[control] = position;
    }
    bool drawsOnMove() const override { return true; }
    void offerLargerStepOnce(ViewControl) override {}
    void redrawOrthogonal() override {}

    std::map<ViewControl, int> positions{
        {ViewControl::Alfa, 45}, {ViewControl::Beta, 45}, {ViewControl::Scale, 100}};
};

// Each frame moves the clock by its cost; detailPoints of each frame drawn, 0 for whole.
class Picture : public TurnPicture
{
public:
    Picture(Clock &clock, std::chrono::nanoseconds fixed, double nsPerPoint)
        : m_clock(clock), m_fixed(fixed), m_nsPerPoint(nsPerPoint)
    {
    }
    QSize turnPictureSize() const override { return kPicture; }
    bool showsOrthogonal() const override { return true; }
    std::int32_t turnPointCount() const override { return kAllPoints; }
    void drawTurnFrame(std::int32_t detailPoints) override
    {
        frames << detailPoints;
        const double points = detailPoints ? detailPoints : kAllPoints;
        lastCost = m_fixed + std::chrono::nanoseconds(static_cast<std::int64_t>(points * m_nsPerPoint));
        m_clock.now += lastCost;
    }

    QList<std::int32_t> frames;
    std::chrono::nanoseconds lastCost{0};

private:
    Clock &m_clock;
    std::chrono::nanoseconds m_fixed;
    double m_nsPerPoint;
};

struct Hand
{
    Clock clock;
    Ticker ticker{clock};
    Bars bars;
    Picture picture;
    FigureTurn turn{bars, picture, ticker};
    QPoint at{150, 100};

    Hand(std::chrono::nanoseconds fixed, double nsPerPoint) : picture(clock, fixed, nsPerPoint) {}

    void frame()
    {
        if (ticker.scheduled) {
            ticker.scheduled = false;
            turn.tick();
        }
    }
    // A move of a few pixels, 8 ms later, then the display's frame.
    void moveOn()
    {
        clock.now += 8ms;
        at += QPoint(3, 1);
        turn.move(at, 4);
        frame();
    }
    // A press and a move past the drag distance, then the display's frame.
    void startDrag()
    {
        turn.press(at);
        clock.now += 8ms;
        at += QPoint(10, 0);
        turn.move(at, 4);
        frame();
    }
};

} // namespace

class TestTurnDetail : public QObject
{
    Q_OBJECT

private slots:
    void testMovingFrames_data();
    void testMovingFrames();
    void testRestAndRelease();
    void testWheelAndKeysDrawWhole();
};

void TestTurnDetail::testMovingFrames_data()
{
    QTest::addColumn<qint64>("fixedNs");
    QTest::addColumn<double>("nsPerPoint");
    QTest::addColumn<int>("points");  // drawn from at the tenth frame; -1: below all, above the fewest
    // A whole frame of 6 ms keeps within half the display's frame: whole throughout.
    QTest::newRow("fast") << qint64(0) << 10.0 << kAllPoints;
    // 60 ms a whole frame: as many points as 8 ms allow.
    QTest::newRow("slow") << qint64(1'000'000) << 100.0 << -1;
    // A fixed part beyond the display's frame: the fewest points.
    QTest::newRow("fixed part too slow") << qint64(20'000'000) << 100.0 << kFewest;
}

void TestTurnDetail::testMovingFrames()
{
    QFETCH(qint64, fixedNs);
    QFETCH(double, nsPerPoint);
    QFETCH(int, points);
    Hand hand(std::chrono::nanoseconds(fixedNs), nsPerPoint);
    hand.startDrag();
    // Nothing measured yet: the first frame is whole.
    QCOMPARE(hand.picture.frames, QList<std::int32_t>{0});
    for (int i = 0; i < 9; ++i)
        hand.moveOn();
    QCOMPARE(hand.picture.frames.size(), 10);
    const std::int32_t last = hand.picture.frames.last();
    if (points == kAllPoints) {
        QCOMPARE(last, 0);
        return;
    }
    QCOMPARE(hand.turn.lastFramePoints(), last);
    if (points > 0) {
        QCOMPARE(last, points);
        return;
    }
    QVERIFY(last > kFewest && last < kAllPoints);
    const auto half = std::chrono::nanoseconds(1'000'000'000 / 60 / 2);
    QVERIFY(hand.picture.lastCost <= half * 101 / 100);
    QVERIFY(hand.picture.lastCost > half * 9 / 10);
}

void TestTurnDetail::testRestAndRelease()
{
    Hand hand(1ms, 100.0);
    hand.startDrag();
    hand.moveOn();
    QVERIFY(hand.picture.frames.last() > 0);
    // The hand holds still: the frames watch, and the whole picture comes after the rest.
    QVERIFY(hand.ticker.scheduled);
    hand.clock.now += FigureTurn::kRestTime - 60ms;  // a frame's cost is counted too
    hand.frame();
    QVERIFY(hand.picture.frames.last() > 0);
    QVERIFY(hand.ticker.scheduled);
    hand.clock.now += 60ms;
    hand.frame();
    QCOMPARE(hand.picture.frames.last(), 0);
    QVERIFY(hand.turn.dragging());
    QVERIFY(!hand.ticker.scheduled);
    const auto framesAtRest = hand.picture.frames.size();
    hand.clock.now += 1s;
    hand.frame();
    QCOMPARE(hand.picture.frames.size(), framesAtRest);

    // Moving again: fewer points; let go: whole at once, nothing more to come.
    hand.moveOn();
    QVERIFY(hand.picture.frames.last() > 0);
    QVERIFY(hand.turn.release());
    QCOMPARE(hand.picture.frames.last(), 0);
    QVERIFY(!hand.ticker.scheduled);

    // Let go before the frame: the one frame drawn is whole.
    hand.turn.press(hand.at);
    hand.clock.now += 8ms;
    hand.at += QPoint(20, 0);
    hand.turn.move(hand.at, 4);
    hand.at += QPoint(3, 0);
    hand.turn.move(hand.at, 4);
    const auto before = hand.picture.frames.size();
    hand.turn.release();
    QCOMPARE(hand.picture.frames.size(), before + 1);
    QCOMPARE(hand.picture.frames.last(), 0);
}

void TestTurnDetail::testWheelAndKeysDrawWhole()
{
    Hand hand(1ms, 100.0);
    hand.startDrag();
    hand.moveOn();
    QVERIFY(hand.picture.frames.last() > 0);  // slow frames measured
    hand.turn.release();
    hand.picture.frames.clear();
    QVERIFY(hand.turn.wheel(120, false));
    hand.frame();
    QVERIFY(hand.turn.key(turn::Key::Left, false, false));
    hand.frame();
    QCOMPARE(hand.picture.frames, (QList<std::int32_t>{0, 0}));
}

QTEST_GUILESS_MAIN(TestTurnDetail)
#include "test_turndetail.moc"
