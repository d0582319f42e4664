// The marks a student measures, against the drawn orthogonal picture at Alfa = Beta = 0: the
// touching points lie on the figure and on its bounding box and count p and q for every
// p, q <= 7 at fi2 - fi1 = 30°; the chord's marks give asin(X0 / Xmax) = |Δφ| to 0.1°.

#include "render/testrig.h"

#include "measure/core/figuremarks.h"
#include "render/offscreentarget.h"
#include "render/orthogonalrenderer.h"

#include <QtTest>

#include <cmath>
#include <numbers>
#include <numeric>

using namespace vortella;
using namespace vortella::measure;
using namespace vortella::test;

namespace {

constexpr double kDeg = std::numbers::pi / 180;
const QSize kPicture(297, 139);  // the main window's orthogonal picture

// The figure's pixels (ColorA3, blue) in the drawn picture.
bool figureNear(const QImage &image, QPointF at, int reach)
{
    const int x0 = int(std::lround(at.x())), y0 = int(std::lround(at.y()));
    for (int y = y0 - reach; y <= y0 + reach; ++y)
        for (int x = x0 - reach; x <= x0 + reach; ++x)
            if (image.rect().contains(x, y) && image.pixelColor(x, y) == QColor(0, 0, 255))
                return true;
    return false;
}

QRect figureBox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(0, 0, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

struct Drawn
{
    Readouts readouts;
    FigureMarks marks;
    QImage image;
    double scale = 0;
};

// The figure alone (the curves a1(t) and a2(t) lie on the axes at these angles) over one
// figure period, drawn as the main window draws it.
Drawn draw(Rig &rig, double w1, double w2, double fi1, double fi2, double tmax)
{
    rig.showCurves(false, false, true);
    rig.sample(1, 0.8, w1, w2, fi1, fi2, 0, tmax, tmax / 6000);
    rig.model.R = 1;
    OffscreenTarget target(kPicture);
    drawOrthogonal(target, rig.ctx, 0, 0, true);
    Drawn d;
    d.readouts = readoutsOf(Oscillations::fromModel(rig.model));
    d.marks = figureMarks(d.readouts);
    d.image = *target.image();
    d.scale = rig.model.ortScale;
    return d;
}

} // namespace

class TestFigureMarks : public QObject
{
    Q_OBJECT

private slots:
    void testTouchingPointsCountTheRatio();
    void testOnlyWhatIsDrawn();
    void testChordGivesThePhase_data();
    void testChordGivesThePhase();
};

void TestFigureMarks::testTouchingPointsCountTheRatio()
{
    for (int p = 1; p <= 7; ++p) {
        for (int q = 1; q <= 7; ++q) {
            if (std::gcd(p, q) != 1)
                continue;
            const QString which = QStringLiteral("%1 : %2").arg(p).arg(q);
            Rig rig;
            // fi1 = 6°: with fi1 = 0 the figures 3 : 2 and 3 : 4 run back along themselves at
            // a difference of 30° and touch their box at fewer points.
            const Drawn d = draw(rig, p, q, 6 * kDeg, 36 * kDeg, 2 * std::numbers::pi);
            QCOMPARE(d.readouts.perpendicular.ratio.value_or(Ratio{}), (Ratio{p, q}));
            const QRect box = figureBox(d.image);
            int left = 0, right = 0, top = 0, bottom = 0;
            for (const QPointF &m : d.marks.sideTouches) {
                const QPointF at = orthogonalPixel(m, d.scale, kPicture);
                QVERIFY2(figureNear(d.image, at, 1), qPrintable(which));
                // a1 grows to the left: +A1 is the box's left side.
                const int side = m.x() > 0 ? box.left() : box.right();
                QVERIFY2(std::abs(std::lround(at.x()) - side) <= 1, qPrintable(which));
                ++(m.x() > 0 ? left : right);
            }
            for (const QPointF &m : d.marks.topTouches) {
                const QPointF at = orthogonalPixel(m, d.scale, kPicture);
                QVERIFY2(figureNear(d.image, at, 1), qPrintable(which));
                const int side = m.y() > 0 ? box.top() : box.bottom();
                QVERIFY2(std::abs(std::lround(at.y()) - side) <= 1, qPrintable(which));
                ++(m.y() > 0 ? top : bottom);
            }
            QCOMPARE(left, p);
            QCOMPARE(right, p);
            QCOMPARE(top, q);
            QCOMPARE(bottom, q);
        }
    }
}

// An interval shorter than the figure's period draws only some of its touching points: only
// those are marked, and an ellipse drawn in part gets no chord.
void TestFigureMarks::testOnlyWhatIsDrawn()
{
    Rig rig;
    const Drawn half = draw(rig, 2, 3, 6 * kDeg, 36 * kDeg, std::numbers::pi);
    const size_t marked = half.marks.sideTouches.size() + half.marks.topTouches.size();
    QVERIFY2(marked > 0 && marked < 10, qPrintable(QString::number(marked)));
    for (const auto *points : {&half.marks.sideTouches, &half.marks.topTouches})
        for (const QPointF &m : *points)
            QVERIFY(figureNear(half.image, orthogonalPixel(m, half.scale, kPicture), 1));
    Rig other;
    QVERIFY(!draw(other, 3, 3, 0, 30 * kDeg, std::numbers::pi / 3).marks.chord);
}

void TestFigureMarks::testChordGivesThePhase_data()
{
    QTest::addColumn<double>("fi1");  // degrees; fi2 = fi1 + delta
    QTest::addColumn<double>("delta");
    QTest::newRow("30") << 0.0 << 30.0;
    QTest::newRow("-30 from 100") << 100.0 << -30.0;
    QTest::newRow("60") << 10.0 << 60.0;
}

void TestFigureMarks::testChordGivesThePhase()
{
    QFETCH(double, fi1);
    QFETCH(double, delta);
    Rig rig;
    const Drawn d = draw(rig, 3, 3, fi1 * kDeg, (fi1 + delta) * kDeg, 2 * std::numbers::pi / 3);
    QVERIFY(d.marks.chord);
    const double centre = kPicture.width() / 2.0;
    const QPointF x0 = orthogonalPixel({d.marks.chord->chord, 0}, d.scale, kPicture);
    const QPointF minus = orthogonalPixel({-d.marks.chord->chord, 0}, d.scale, kPicture);
    const QPointF xmax = orthogonalPixel({d.marks.chord->chordMax, 0}, d.scale, kPicture);
    // The chord's ends are where the figure crosses the a1 axis (the axis is drawn over that
    // row, so the figure shows beside it).
    QVERIFY(figureNear(d.image, x0, 1));
    QVERIFY(figureNear(d.image, minus, 1));
    // Xmax is the side the figure touches.
    const QRect box = figureBox(d.image);
    QVERIFY(std::abs(std::lround(xmax.x()) - box.left()) <= 1);
    const double measured = std::asin((centre - x0.x()) / (centre - xmax.x())) / kDeg;
    QVERIFY2(std::fabs(measured - std::fabs(delta)) < 0.1, qPrintable(QString::number(measured)));
}

QTEST_MAIN(TestFigureMarks)
#include "test_figuremarks.moc"
