// Pictures drawn without work arrays (the curves transformed in place, the depth buffers sized
// to the picture), as the command draws them, are those the windows draw with them, pixel for
// pixel and layout value for layout value; so is a second picture of the same sampling.

#include "render/dimetricrenderer.h"
#include "render/offscreentarget.h"
#include "render/orthogonalrenderer.h"
#include "render/testrig.h"

#include <QtTest>

#include <cstring>
#include <numbers>

using namespace vortella;
using namespace vortella::test;

// Each data row is drawn by two rigs with the same settings. The first keeps its defaults and
// gives one reference picture; the second turns keepWorkArrays off, takes depth buffers sized to
// the picture and draws twice. Both go through the same setUp and draw helpers, so a mismatch
// points to those two differences. The second rig is sampled only once, so its second picture also
// shows that the first left the curves fit to draw from again.
class TestInPlacePictures : public QObject
{
    Q_OBJECT

private slots:
    void testSameAsWithWorkArrays_data();
    void testSameAsWithWorkArrays();
};

namespace {

enum class View { Dimetric, Orthogonal };

// Rows fill this with designated initialisers, which must follow the declaration order; a new
// field needs a default so that existing rows keep their meaning.
struct Drawing
{
    View view;
    bool depth = false;
    bool doubleWidth = false;
    bool tripleWidth = false;
    bool oscilloscope = false;
    bool lastFrameOnly = false;
    int lineWidth = 1;
    double r = 1;
    bool fixedScale = true;
    double tmax = 5;
    bool stepwise = false;
};

void setUp(Rig &rig, const Drawing &d)
{
    rig.mode.depthOrdered = d.depth;
    rig.mode.doubleWidth = d.doubleWidth;
    rig.mode.tripleWidth = d.tripleWidth;
    rig.mode.oscilloscope = d.oscilloscope;
    rig.mode.lineWidth = d.lineWidth;
    rig.mode.stepwise = d.stepwise;
    rig.mode.stepDelay = 0;
    rig.ctx.finalFramesOnly = d.lastFrameOnly;
    rig.model.R = d.r;
    rig.sample(1.3, 0.8, 10.1, 7, 0.3, -0.2, 0, d.tmax, 0.004);
}

void draw(Rig &rig, OffscreenTarget &target, const Drawing &d)
{
    if (d.view == View::Dimetric)
        drawDimetric(target, rig.ctx);
    else
        drawOrthogonal(target, rig.ctx, 0.7, 0.4, d.fixedScale);
}

// Compares representations, not values: 0.0 and -0.0 differ here, and no rounding tolerance is
// granted, unlike QCOMPARE on doubles.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

// Needed by addColumn and QFETCH; it has to stand at global scope, after the complete type.
Q_DECLARE_METATYPE(Drawing)

void TestInPlacePictures::testSameAsWithWorkArrays_data()
{
    QTest::addColumn<Drawing>("drawing");
    const View dim = View::Dimetric, ort = View::Orthogonal;
    QTest::newRow("dimetric") << Drawing{.view = dim};
    QTest::newRow("dimetric wide lines") << Drawing{.view = dim, .lineWidth = 4};
    QTest::newRow("dimetric depth") << Drawing{.view = dim, .depth = true};
    QTest::newRow("dimetric depth triple")
        << Drawing{.view = dim, .depth = true, .tripleWidth = true};
    // The interval starts at 0 too, so it has no length to scale time by.
    QTest::newRow("dimetric equal times") << Drawing{.view = dim, .tmax = 0};
    // Ending at 1 with a step of 0.004 leaves 250 steps instead of the default 1250.
    QTest::newRow("dimetric stepwise") << Drawing{.view = dim, .tmax = 1, .stepwise = true};
    QTest::newRow("orthogonal") << Drawing{.view = ort};
    QTest::newRow("orthogonal variable") << Drawing{.view = ort, .fixedScale = false};
    // R above 1 puts the figure past the picture's edges, where thick dots reach past the
    // picture-sized buffers.
    QTest::newRow("orthogonal depth beyond the edges")
        << Drawing{.view = ort, .depth = true, .r = 1.7};
    QTest::newRow("orthogonal depth double beyond the edges")
        << Drawing{.view = ort, .depth = true, .doubleWidth = true, .r = 1.7};
    QTest::newRow("orthogonal depth triple beyond the edges")
        << Drawing{.view = ort, .depth = true, .tripleWidth = true, .r = 1.9};
    QTest::newRow("orthogonal oscilloscope last frame")
        << Drawing{.view = ort, .oscilloscope = true, .lastFrameOnly = true};
    QTest::newRow("orthogonal oscilloscope") << Drawing{.view = ort, .oscilloscope = true};
    QTest::newRow("orthogonal equal times") << Drawing{.view = ort, .tmax = 0};
    QTest::newRow("orthogonal stepwise") << Drawing{.view = ort, .tmax = 1, .stepwise = true};
}

void TestInPlacePictures::testSameAsWithWorkArrays()
{
    QFETCH(Drawing, drawing);
    // Both sides are odd, so the centre falls between whole coordinates, at 150.5 and 93.5, where
    // a difference in rounding would show.
    const QSize size(301, 187);
    Rig kept;
    setUp(kept, drawing);
    OffscreenTarget keptImage(size);
    draw(kept, keptImage, drawing);

    Rig once;
    // Must precede setUp, whose sampling could otherwise already give the work arrays memory.
    once.model.keepWorkArrays = false;
    once.depth = DepthBuffers(DepthBuffers::Sizing::ToPicture);
    setUp(once, drawing);
    const ModelState &m = once.model;
    for (int picture = 1; picture <= 2; ++picture) {
        // A fresh target each time, so pixels left by the first picture cannot make the second one
        // pass.
        OffscreenTarget image(size);
        draw(once, image, drawing);
        const QByteArray where = "picture " + QByteArray::number(picture);
        QVERIFY2(image.image() && *image.image() == *keptImage.image(), where);
        QCOMPARE(m.stepCount, kept.model.stepCount);
        if (drawing.view == View::Dimetric) {
            QVERIFY(sameBits(m.dimScale, kept.model.dimScale));
            QVERIFY(sameBits(m.dimTimeScale, kept.model.dimTimeScale));
        } else {
            QVERIFY(sameBits(m.ortScale, kept.model.ortScale));
            QVERIFY(sameBits(m.ortExtentX, kept.model.ortExtentX));
            QVERIFY(sameBits(m.ortExtentY, kept.model.ortExtentY));
        }
        // No work array was ever given memory.
        const auto arrays = m.arrays();
        // Capacity is checked rather than size, because an array filled and then emptied would
        // have size 0 yet still hold memory.
        for (std::size_t i = 3; i < arrays.size(); ++i)
            QCOMPARE(arrays[i]->capacity(), std::size_t{0});
    }
    // Checked after both pictures, so growth during the second counts too; for 301 x 187 the
    // limits are 302 columns and 188 rows.
    if (drawing.depth) {
        QVERIFY(once.depth.columns() <= size.width() + 1);
        QVERIFY(once.depth.rows() <= size.height() + 1);
    }
}

QTEST_GUILESS_MAIN(TestInPlacePictures)
#include "test_inplacepictures.moc"
