#include "render/dimetricrenderer.h"
#include "render/offscreentarget.h"
#include "render/orthogonalrenderer.h"
#include "render/testrig.h"

#include <QtTest>

using namespace vortella;
using namespace vortella::test;

// Handlers run nested inside a drawing's message pumps. A handler that samples again or makes
// the depth buffers grow replaces the memory the drawing was reading: the drawing must end
// there without touching it (the sanitizer build reports any access).
class TestReentry : public QObject
{
    Q_OBJECT

private slots:
    void testResampleEndsTheDrawing_data();
    void testResampleEndsTheDrawing();
    void testNestedLargerDrawingOnTheSameTarget_data();
    void testNestedLargerDrawingOnTheSameTarget();
    void testNestedRedrawLeavesTheOuterDrawingItsOwnImage();
};

namespace {

void draw(Rig &rig, PictureTarget &target, bool orthogonal)
{
    if (orthogonal)
        drawOrthogonal(target, rig.ctx, 0.5, 0.7, true);
    else
        drawDimetric(target, rig.ctx);
}

} // namespace

void TestReentry::testResampleEndsTheDrawing_data()
{
    QTest::addColumn<bool>("orthogonal");
    QTest::addColumn<QString>("mode");
    for (bool orthogonal : {false, true})
        for (const char *mode : {"plain", "stepwise", "depth"})
            QTest::newRow(qPrintable(QString("%1, %2").arg(orthogonal ? "orthogonal" : "dimetric", mode)))
                << orthogonal << QString(mode);
}

void TestReentry::testResampleEndsTheDrawing()
{
    QFETCH(bool, orthogonal);
    QFETCH(QString, mode);
    Rig rig;
    rig.sample(1, 1, 1, 2, 0.3, 0.4, 0, 200, 0.01);
    rig.model.R = 1;
    rig.model.pumpMessages = true;
    rig.mode.stepwise = mode == "stepwise";
    rig.mode.depthOrdered = mode == "depth";
    OffscreenTarget target({321, 202});
    // The first pump samples a far shorter interval: the arrays shrink to 11 points.
    rig.pump.onPump = [&](int n) {
        if (n == 1)
            rig.sample(1, 1, 1, 2, 0.3, 0.4, 0, 0.1, 0.01);
    };
    draw(rig, target, orthogonal);
    QCOMPARE(rig.pump.pumps, 1);
    QCOMPARE(rig.model.stepCount, 10);
    QVERIFY(rig.model.pointsReady());

    // The next drawing works from the new arrays.
    rig.pump.onPump = nullptr;
    draw(rig, target, orthogonal);
    QVERIFY(countColor(*target.image(), rgbOf(rig.colors.colorA3)) > 0);
}

void TestReentry::testNestedLargerDrawingOnTheSameTarget_data()
{
    QTest::addColumn<bool>("orthogonal");
    QTest::newRow("dimetric") << false;
    QTest::newRow("orthogonal") << true;
}

void TestReentry::testNestedLargerDrawingOnTheSameTarget()
{
    // The enlarged view grows while a depth-ordered drawing runs, and its redraw runs nested:
    // the buffers grow under the outer drawing, which then ends.
    QFETCH(bool, orthogonal);
    Rig rig;
    rig.sample(1, 1, 1, 2, 0.3, 0.4, 0, 50, 0.01);
    rig.model.R = 1;
    rig.mode.depthOrdered = true;
    OffscreenTarget target({600, 400});
    int outerPumps = -1;
    rig.pump.onPump = [&](int n) {
        if (n != 2)
            return;
        target.setClientSize({2300, 1700});
        draw(rig, target, orthogonal);
        outerPumps = rig.pump.pumps;
    };
    draw(rig, target, orthogonal);
    // Nothing of the outer drawing ran after the nested one returned.
    QCOMPARE(rig.pump.pumps, outerPumps);
    QVERIFY(rig.depth.columns() >= 2301 && rig.depth.rows() >= 1701);
    QCOMPARE(target.image()->size(), QSize(2300, 1700));
    QCOMPARE(target.attachCount(), 2);
}

void TestReentry::testNestedRedrawLeavesTheOuterDrawingItsOwnImage()
{
    // A scroll bar moved during the build's drawing redraws the same picture nested. The outer
    // drawing goes on painting into its own image; the picture shows the nested one.
    Rig rig;
    rig.sample(1, 1, 1, 2, 0.3, 0.4, 0, 200, 0.01);
    rig.model.R = 1;
    rig.model.pumpMessages = true;
    OffscreenTarget target({297, 139});
    std::shared_ptr<const QImage> nested;
    rig.pump.onPump = [&](int n) {
        if (n != 1)
            return;
        drawOrthogonal(target, rig.ctx, 1.0, 0.2, true);
        nested = target.image();
    };
    drawOrthogonal(target, rig.ctx, 0.5, 0.7, true);
    QVERIFY(nested);
    QCOMPARE(target.image(), nested);
    // Both ran to their end, each pumping at segments 5000 .. 20000 of each curve.
    QCOMPARE(rig.pump.pumps, 2 * 3 * 4);
}

QTEST_GUILESS_MAIN(TestReentry)
#include "test_reentry.moc"
