// The picture control repaints a growing drawing at most once a display frame: a new drawing
// and its end show at once, a refresh within the frame of the last repaint waits for the
// frame's end and then shows, one past it shows at once, a whole frame of a turn shows once.

#include "hosts/widgets/imagecontrol.h"

#include <QSignalSpy>
#include <QtTest>

#include <chrono>
#include <memory>

using namespace vortella;
using namespace std::chrono_literals;

class TestImageControl : public QObject
{
    Q_OBJECT

private slots:
    void testRepaintsPacedByFrames();
    void testHeldRefreshShownByThePump();
    void testWholeFrameShownOnce();
};

namespace {

struct Fixture
{
    ImageControl control;
    std::chrono::nanoseconds now = 1s;
    QSignalSpy shown{&control, &ImageControl::shown};
    std::shared_ptr<QImage> image = std::make_shared<QImage>(20, 10, QImage::Format_RGB32);

    Fixture()
    {
        control.setRepaintClock([this] { return now; });
        control.resize(20, 10);
        control.show();
    }
};

} // namespace

void TestImageControl::testRepaintsPacedByFrames()
{
    Fixture f;
    f.control.attach(f.image);
    QCOMPARE(f.shown.count(), 1);
    // Pumps within the frame: held, however many.
    f.now += 1ms;
    f.control.refresh();
    f.control.refresh();
    QCOMPARE(f.shown.count(), 1);
    QVERIFY(f.control.repaintHeld());
    // The end shows at once, and nothing is left waiting.
    f.control.drawingEnded(f.image, true);
    QCOMPARE(f.shown.count(), 2);
    QVERIFY(!f.control.repaintHeld());
    QVERIFY(f.control.drawnWhole());
    // A refresh a frame or more after the last repaint shows at once.
    f.control.attach(f.image);
    QCOMPARE(f.shown.count(), 3);
    f.now += 1s;
    f.control.refresh();
    QCOMPARE(f.shown.count(), 4);
    QVERIFY(!f.control.repaintHeld());
}

void TestImageControl::testHeldRefreshShownByThePump()
{
    Fixture f;
    f.control.attach(f.image);
    f.control.refresh();
    QVERIFY(f.control.repaintHeld());
    // The drawing's next pumps let the frame's end come: the held refresh shows then.
    QTRY_VERIFY(!f.control.repaintHeld());
    QCOMPARE(f.shown.count(), 2);
}

void TestImageControl::testWholeFrameShownOnce()
{
    Fixture f;
    f.control.attach(f.image);
    {
        const ImageControl::WholeFrame whole(f.control);
        f.now += 1s;
        f.control.attach(f.image);
        f.control.refresh();
        f.control.drawingEnded(f.image, true);
        QCOMPARE(f.shown.count(), 1);
    }
    QCOMPARE(f.shown.count(), 2);
    QVERIFY(!f.control.repaintHeld());
}

QTEST_MAIN(TestImageControl)
#include "test_imagecontrol_widgets.moc"
