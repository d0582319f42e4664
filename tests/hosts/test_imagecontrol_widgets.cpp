// The picture control repaints a growing drawing at most once a display frame: a new drawing
// and its end show at once, a refresh within the frame of the last repaint waits for the
// frame's end and then shows, one past it shows at once, a whole frame of a turn shows once.
// A picture drawn over in place repaints what its drawings cleared and painted.

#include "hosts/widgets/imagecontrol.h"

#include <QPaintEvent>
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
    void testDrawnOverRepaintsWhatChanged();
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

namespace {

// The area of every paint event of a widget.
class PaintAreas : public QObject
{
public:
    explicit PaintAreas(QWidget &w) { w.installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

} // namespace

void TestImageControl::testDrawnOverRepaintsWhatChanged()
{
    // Frames of a turn as a canvas draws them: the image handed back, what the last frame
    // painted cleared, the new area told at the end.
    ImageControl control;
    control.resize(200, 100);
    control.setRedrawsInPlace(true);
    control.show();
    control.setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(&control));
    PaintAreas paints(control);
    const auto frame = [&](QRect area) {
        const ImageControl::WholeFrame whole(control);
        QRect drawn;
        std::shared_ptr<QImage> image = control.imageToRedraw(QSize(200, 100), drawn);
        if (!image) {
            image = std::make_shared<QImage>(200, 100, QImage::Format_RGB32);
            image->fill(Qt::white);
        }
        image->fill(Qt::white);
        control.attach(image);
        control.areaDrawn(image, area);
        control.drawingEnded(image, true);
        return image;
    };
    const auto paintsAfter = [&](QRect area) {
        QCoreApplication::processEvents();
        paints.painted = QRegion();
        frame(area);
        QCoreApplication::processEvents();
        return paints.painted;
    };
    QCOMPARE(paintsAfter({10, 10, 150, 80}), QRegion(control.rect()));  // a new image
    const QImage *first = control.shownImage().get();
    QCOMPARE(paintsAfter({40, 40, 20, 20}), QRegion(10, 10, 150, 80));  // the larger one cleared
    QCOMPARE(control.shownImage().get(), first);
    QCOMPARE(paintsAfter({100, 5, 90, 90}), QRegion(QRect(40, 40, 20, 20) | QRect(100, 5, 90, 90)));
    // A picture kept elsewhere is not drawn over: a fresh one shows whole.
    const std::shared_ptr<const QImage> kept = control.shownImage();
    QCOMPARE(paintsAfter({40, 40, 20, 20}), QRegion(control.rect()));
    QVERIFY(control.shownImage() != kept);
    // An overlay may change anywhere: every repaint is whole while one is set.
    control.setOverlay([](QPainter &) {});
    QCOMPARE(paintsAfter({40, 40, 20, 20}), QRegion(control.rect()));
}

QTEST_MAIN(TestImageControl)
#include "test_imagecontrol_widgets.moc"
