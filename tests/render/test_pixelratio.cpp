#include "render/canvas.h"
#include "render/dimetricrenderer.h"
#include "render/offscreentarget.h"
#include "render/orthogonalrenderer.h"

#include "render/linewidths.h"
#include "render/testrig.h"

#include <QtTest>

#include <cmath>
#include <numbers>

using namespace vortella;
using vortella::test::Rig;
using vortella::test::commonLineWidth;

namespace {

// The smallest rectangle around every pixel of the colour.
QRect boundsOf(const QImage &image, QRgb color)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color)
                r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

class TestPixelRatio : public QObject
{
    Q_OBJECT

private slots:
    // Widths in device pixels: the client width times the ratio, to the nearest whole (halves
    // to even), never below one; at ratio 1 the width itself.
    void devicePixels_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("device");
        QTest::addColumn<QSize>("pictureSize");
        QTest::newRow("1") << 1.0 << 3 << 3 << QSize(319, 200);
        QTest::newRow("1.25, width 1") << 1.25 << 1 << 1 << QSize(399, 250);
        QTest::newRow("1.25, width 3") << 1.25 << 3 << 4 << QSize(399, 250);
        QTest::newRow("1.5, width 1: halves to even") << 1.5 << 1 << 2 << QSize(479, 300);
        QTest::newRow("1.5, width 3: halves to even") << 1.5 << 3 << 4 << QSize(479, 300);
        QTest::newRow("2, width 50") << 2.0 << 50 << 100 << QSize(638, 400);
    }
    void devicePixels()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, width);
        QFETCH(int, device);
        QFETCH(QSize, pictureSize);
        OffscreenTarget target(QSize(319, 200));
        target.setPixelRatio(ratio);
        QCOMPARE(target.pixelSize(), pictureSize);
        const auto canvas = Canvas::discardPicture(target);
        QCOMPARE(canvas->image().size(), pictureSize);
        canvas->setPenWidth(width);
        QCOMPARE(canvas->penWidth(), device);
    }

    // At ratio 2 both pictures are drawn on twice the pixels in each direction, their axes and
    // curves two pixels wide; at ratio 1 one pixel, as ever.
    void picturesAtRatioTwo_data()
    {
        QTest::addColumn<bool>("orthogonal");
        QTest::addColumn<bool>("depthOrdered");
        QTest::newRow("dimetric") << false << false;
        QTest::newRow("orthogonal") << true << false;
        QTest::newRow("orthogonal, depth-ordered") << true << true;
    }
    void picturesAtRatioTwo()
    {
        QFETCH(bool, orthogonal);
        QFETCH(bool, depthOrdered);
        const QSize client = orthogonal ? QSize(295, 137) : QSize(319, 200);
        QRect axesAtOne;
        for (const qreal ratio : {1.0, 2.0}) {
            Rig rig;
            rig.mode.depthOrdered = depthOrdered;
            // One turn of a circle (a helix in the dimetric picture): no stroke touches another.
            rig.sample(1, 1, 1, 1, 0, std::acos(0.0), 0, 6.3, 0.01);
            OffscreenTarget target(client);
            target.setPixelRatio(ratio);
            if (orthogonal)
                drawOrthogonal(target, rig.ctx, 0, 0, false);
            else
                drawDimetric(target, rig.ctx);
            const QImage &image = *target.image();
            QCOMPARE(image.size(), client * ratio);
            const int wide = static_cast<int>(ratio);
            QCOMPARE(commonLineWidth(image, qRgb(0, 0, 0)), wide);
            QCOMPARE(commonLineWidth(image, qRgb(0, 0, 255)), wide);
            // The layout runs on the device size: the axes span twice the pixels, give or
            // take the rounding of a few positions.
            const QRect axes = boundsOf(image, qRgb(0, 0, 0));
            if (ratio == 1.0) {
                axesAtOne = axes;
                continue;
            }
            for (const auto &[one, two] : {std::pair{axesAtOne.left(), axes.left()},
                                           {axesAtOne.top(), axes.top()},
                                           {axesAtOne.right() + 1, axes.right() + 1},
                                           {axesAtOne.bottom() + 1, axes.bottom() + 1}})
                QVERIFY2(std::abs(two - 2 * one) <= 3, qPrintable(QStringLiteral("%1 at ratio 1, %2 at 2").arg(one).arg(two)));
        }
    }

    // The oscilloscope emulation too: its axes and its frame twice as wide at ratio 2.
    void oscilloscopeAtRatioTwo()
    {
        int widths[2] = {0, 0};
        for (const int ratio : {1, 2}) {
            Rig rig;
            const double period = 2 * std::numbers::pi;
            rig.sample(1, 1, 1, 1, 0.3, 0, 0, period, 0.008 * period);
            rig.model.period = period;
            rig.model.R = 1;
            rig.mode.oscilloscope = true;
            rig.colors.colorAxes1 = {10, 20, 30};
            OffscreenTarget target({300, 200});
            target.setPixelRatio(ratio);
            drawOrthogonal(target, rig.ctx, 0, 0, true);
            QCOMPARE(target.image()->size(), QSize(300, 200) * ratio);
            widths[ratio - 1] = commonLineWidth(*target.image(), qRgb(10, 20, 30));
        }
        QVERIFY(widths[0] >= 1);
        QCOMPARE(widths[1], 2 * widths[0]);
    }
};

QTEST_MAIN(TestPixelRatio)
#include "test_pixelratio.moc"
