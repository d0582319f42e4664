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
    void testTrail_data();
    void testTrail();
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
    rig.model.alfa = alfa;
    rig.model.beta = beta;
    rig.model.R = r;
    const QSize size(321, 202);
    OffscreenTarget dimetric(size), orthogonal(size);
    drawDimetric(dimetric, rig.ctx);
    drawOrthogonal(orthogonal, rig.ctx, alfa, beta, true);
    const soundmarker::Layout layout = soundmarker::Layout::of(rig.model);
    const ModelState &m = rig.model;

    // The time axis: near origin at tmin, far origin at tmax, and again from tmin after it.
    QCOMPARE(*soundmarker::dimetricAxisPoint(layout, tmin), QPointF(m.nearX, m.nearY));
    const QPointF end = *soundmarker::dimetricAxisPoint(layout, tmax - 1e-9);
    QVERIFY(std::abs(end.x() - m.farX) < 1.01 && std::abs(end.y() - m.farY) < 1.01);
    QCOMPARE(soundmarker::shownTime(layout, tmax + 1.5), tmin + 1.5);
    QCOMPARE(soundmarker::shownTime(layout, tmin - 0.5), tmax - 0.5);
    QCOMPARE(*soundmarker::dimetricAxisPoint(layout, tmax + 7.5),
             *soundmarker::dimetricAxisPoint(layout, tmin + 1.5));

    // The figure's points where the renderers put them, to the pixel.
    const long double q = std::sqrt(2.0L) / 4;
    for (int i = 0; i <= m.stepCount; i += 37) {
        const double t = tmin + i * step;
        const PointF3 &d = m.dimA3[size_t(i)];
        const QPointF expectedDim(double(m.nearX - (d[1] - d[0] * q)),
                                  double(m.nearY - (d[0] * q + d[2])));
        const QPointF gotDim = *soundmarker::dimetricFigurePoint(layout, t);
        QVERIFY2((gotDim - expectedDim).manhattanLength() < 0.05,
                 qPrintable(QStringLiteral("dimetric %1").arg(i)));
        const PointF3 &v = m.viewA3[size_t(i)];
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

// The stretch sounded between two frames, as runs of model times on the drawn span: split
// where it passes tmax, the whole span once when it is longer, nothing when it turns too often
// to be drawn as a line. A run follows the curve with at least 32 points to a turn.
void TestSoundMarker::testTrail_data()
{
    QTest::addColumn<double>("from");  // model seconds after tmin
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("w1");
    QTest::addColumn<QList<QPointF>>("runs");  // first and last time of each run, after tmin

    // The drawn span is 6 s from tmin = 2.
    QTest::newRow("within the span") << 1.0 << 2.0 << 3.0 << QList<QPointF>{{1, 2}};
    QTest::newRow("a moment") << 1.0 << 1.0 << 3.0 << QList<QPointF>{{1, 1}};
    QTest::newRow("across tmax") << 5.5 << 7.0 << 3.0 << QList<QPointF>{{5.5, 6}, {0, 1}};
    QTest::newRow("laps later") << 19.0 << 20.0 << 3.0 << QList<QPointF>{{1, 2}};
    QTest::newRow("longer than the span") << 1.0 << 13.0 << 3.0 << QList<QPointF>{{0, 6}};
    QTest::newRow("too many turns") << 0.0 << 6.0 << 200.0 << QList<QPointF>{};
    QTest::newRow("backwards") << 2.0 << 1.0 << 3.0 << QList<QPointF>{};
}

void TestSoundMarker::testTrail()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, w1);
    QFETCH(QList<QPointF>, runs);
    soundmarker::Layout layout;
    const double tmin = 2;
    layout.shown = Oscillations{1, 1, w1, 2, 0, 0, tmin, tmin + 6};
    const auto got = soundmarker::trailTimes(layout, tmin + from, tmin + to);
    QCOMPARE(qsizetype(got.size()), runs.size());
    for (size_t i = 0; i < got.size(); ++i) {
        const std::vector<double> &times = got[i];
        QVERIFY(times.size() >= 2);
        QVERIFY(std::abs(times.front() - (tmin + runs[qsizetype(i)].x())) < 1e-9);
        QVERIFY(std::abs(times.back() - (tmin + runs[qsizetype(i)].y())) < 1e-9);
        const double turn = 2 * std::numbers::pi / std::max(std::abs(w1), 2.0);
        for (size_t k = 1; k < times.size(); ++k) {
            QVERIFY(times[k] >= times[k - 1]);
            QVERIFY(times[k] - times[k - 1] <= turn / 32 + 1e-12);
        }
    }
}

QTEST_GUILESS_MAIN(TestSoundMarker)
#include "test_soundmarker.moc"
