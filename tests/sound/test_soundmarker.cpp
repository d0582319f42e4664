// Where the sound's marker stands: on the dimetric time axis from the near to the far origin,
// on the drawn figure's points in both pictures, and back at tmin after tmax.

#include "render/testrig.h"

#include "render/dimetricrenderer.h"
#include "render/offscreentarget.h"
#include "render/orthogonalrenderer.h"
#include "sound/core/soundmarker.h"

#include <QtTest>

#include <cmath>
#include <numbers>

using namespace vortella;
using namespace vortella::test;

class TestSoundMarker : public QObject
{
    Q_OBJECT

private slots:
    void testOnTheDrawnFigure_data();
    void testOnTheDrawnFigure();
};

void TestSoundMarker::testOnTheDrawnFigure_data()
{
    QTest::addColumn<double>("tmin");
    QTest::addColumn<double>("alfa");
    QTest::addColumn<double>("beta");
    QTest::addColumn<double>("r");
    constexpr double deg = std::numbers::pi / 180;
    QTest::newRow("from 0, 45/45") << 0.0 << 45 * deg << 45 * deg << 1.0;
    QTest::newRow("from 1,5, Lissajous") << 1.5 << 0.0 << 0.0 << 1.0;
    QTest::newRow("turned and scaled") << -2.0 << 30 * deg << -20 * deg << 0.6;
}

void TestSoundMarker::testOnTheDrawnFigure()
{
    QFETCH(double, tmin);
    QFETCH(double, alfa);
    QFETCH(double, beta);
    QFETCH(double, r);
    Rig rig;
    const double tmax = tmin + 6, step = 0.01;
    rig.sample(1, 0.6, 3, 2, 0.3, 1.2, tmin, tmax, step);
    rig.model.Alfa = alfa;
    rig.model.Beta = beta;
    rig.model.R = r;
    const QSize size(321, 202);
    OffscreenTarget dimetric(size), orthogonal(size);
    DrawDimetric(dimetric, rig.ctx);
    DrawOrthogonal(orthogonal, rig.ctx, alfa, beta, true);
    const soundmarker::Layout layout = soundmarker::Layout::of(rig.model);
    const ModelState &m = rig.model;

    // The time axis: near origin at tmin, far origin at tmax, and again from tmin after it.
    QCOMPARE(*soundmarker::dimetricAxisPoint(layout, tmin), QPointF(m.NearX, m.NearY));
    const QPointF end = *soundmarker::dimetricAxisPoint(layout, tmax - 1e-9);
    QVERIFY(std::abs(end.x() - m.FarX) < 1.01 && std::abs(end.y() - m.FarY) < 1.01);
    QCOMPARE(soundmarker::shownTime(layout, tmax + 1.5), tmin + 1.5);
    QCOMPARE(soundmarker::shownTime(layout, tmin - 0.5), tmax - 0.5);
    QCOMPARE(*soundmarker::dimetricAxisPoint(layout, tmax + 7.5),
             *soundmarker::dimetricAxisPoint(layout, tmin + 1.5));

    // The figure's points where the renderers put them, to the pixel.
    const long double q = std::sqrt(2.0L) / 4;
    for (int i = 0; i <= m.StepCount; i += 37) {
        const double t = tmin + i * step;
        const PointF3 &d = m.DimA3[size_t(i)];
        const QPointF expectedDim(double(m.NearX - (d[1] - d[0] * q)),
                                  double(m.NearY - (d[0] * q + d[2])));
        const QPointF gotDim = *soundmarker::dimetricFigurePoint(layout, t);
        QVERIFY2((gotDim - expectedDim).manhattanLength() < 0.05,
                 qPrintable(QStringLiteral("dimetric %1").arg(i)));
        const PointF3 &v = m.ViewA3[size_t(i)];
        const QPointF expectedOrt(size.width() / 2.0 - v[0], size.height() / 2.0 - v[1]);
        const QPointF gotOrt = *soundmarker::orthogonalFigurePoint(layout, t, size);
        QVERIFY2((gotOrt - expectedOrt).manhattanLength() < 0.05,
                 qPrintable(QStringLiteral("orthogonal %1: %2,%3 against %4,%5")
                                .arg(i).arg(gotOrt.x()).arg(gotOrt.y())
                                .arg(expectedOrt.x()).arg(expectedOrt.y())));
    }

    // Nothing before a drawing laid the pictures out.
    QVERIFY(!soundmarker::dimetricAxisPoint(soundmarker::Layout{}, tmin));
    QVERIFY(!soundmarker::orthogonalFigurePoint(soundmarker::Layout{}, tmin, size));
}

QTEST_GUILESS_MAIN(TestSoundMarker)
#include "test_soundmarker.moc"
