// A drawing over the image a target shows clears only what the drawing before painted: every
// picture drawn so must be the one a fresh image gives, whatever the frame before it drew.

#include "hosts/imagerecycler.h"
#include "render/canvas.h"
#include "render/dimetricrenderer.h"
#include "render/offscreentarget.h"
#include "render/orthogonalrenderer.h"
#include "render/testrig.h"

#include <QtTest>

#include <functional>

using namespace vortella;
using namespace vortella::test;

namespace {

constexpr QRgb kWhite = 0xffffffffu;

// A target that hands its image to the next drawing, as the enlarged view's picture does.
class RecyclingTarget : public PictureTarget
{
public:
    explicit RecyclingTarget(QSize size) : m_size(size) { m_recycler.setEnabled(true); }

    QSize clientSize() const override { return m_size; }
    void attach(std::shared_ptr<const QImage> image) override
    {
        m_image = std::move(image);
        m_recycler.attached(m_image);
    }
    void refresh() override {}
    bool wantsAreaDrawn() const override { return true; }
    std::shared_ptr<QImage> imageToRedraw(QSize size, QRect &drawn) override
    {
        return m_recycler.take(m_image, size, drawn);
    }
    void areaDrawn(const std::shared_ptr<const QImage> &image, QRect drawn) override
    {
        m_recycler.areaDrawn(image, drawn);
    }

    const std::shared_ptr<const QImage> &image() const { return m_image; }
    ImageRecycler &recycler() { return m_recycler; }

private:
    QSize m_size;
    std::shared_ptr<const QImage> m_image;
    ImageRecycler m_recycler;
};

using Paint = std::function<void(Canvas &)>;

// The pixels of `paint` on a fresh image.
QImage freshly(QSize size, const Paint &paint)
{
    OffscreenTarget target(size);
    Canvas canvas(size, &target);
    paint(canvas);
    canvas.end(true);
    return *target.image();
}

// A small drawing far from everything the first ones paint.
void dot(Canvas &c)
{
    c.setPenColor(qRgb(0, 0, 255));
    c.moveTo(1, 1);
    c.lineTo(3, 1);
}

} // namespace

Q_DECLARE_METATYPE(Paint)

class TestRedrawInPlace : public QObject
{
    Q_OBJECT

private slots:
    void testFrameAfterALargerOne_data();
    void testFrameAfterALargerOne();
    void testHeldPictureStaysAsItWas();
    void testTurnFramesAsFreshOnes_data();
    void testTurnFramesAsFreshOnes();
    void testChangedArea();
};

void TestRedrawInPlace::testFrameAfterALargerOne_data()
{
    // Each way of painting in its widest form: across or over the edges, wide pens.
    QTest::addColumn<Paint>("paint");
    const auto line = [](int width, QPoint from, QPoint to) {
        return Paint([=](Canvas &c) {
            c.setPenColor(qRgb(200, 0, 0));
            c.setPenWidth(width);
            c.moveTo(from.x(), from.y());
            c.lineTo(to.x(), to.y());
        });
    };
    QTest::newRow("line") << line(1, {10, 30}, {70, 45});
    QTest::newRow("line out of the picture") << line(1, {-500, 52}, {900, 20});
    QTest::newRow("line from the start position") << line(1, {0, 0}, {0, 0});
    QTest::newRow("wide line at the edge") << line(9, {78, 50}, {40, 58});
    QTest::newRow("wide line outside") << line(9, {84, 20}, {84, 40});
    QTest::newRow("rectangle") << Paint([](Canvas &c) {
        c.setBrushColor(qRgb(0, 200, 0));
        c.setPenColor(qRgb(0, 0, 200));
        c.setPenWidth(3);
        c.rectangle(20, 15, 95, 70);
    });
    QTest::newRow("polyline") << Paint([](Canvas &c) {
        const std::int32_t xs[] = {30, 31, 75, 5, 6, 2000}, ys[] = {20, 21, 58, 9, 50, -3};
        c.setPenColor(qRgb(9, 9, 9));
        c.moveTo(40, 40);
        c.polyline(xs, ys, 6);
    });
    // Eight and more points are bounded eight at a time: the extremes in the middle and in
    // the last few.
    QTest::newRow("long polyline") << Paint([](Canvas &c) {
        std::int32_t xs[21], ys[21];
        for (int i = 0; i < 21; ++i) {
            xs[i] = 30 + i % 5;
            ys[i] = 20 + i % 3;
        }
        xs[9] = 2;
        ys[19] = 58;
        xs[20] = 77;
        c.setPenColor(qRgb(9, 9, 9));
        c.moveTo(40, 40);
        c.polyline(xs, ys, 21);
    });
    QTest::newRow("wide polyline") << Paint([](Canvas &c) {
        const std::int32_t xs[] = {30, 60, 60}, ys[] = {50, 50, 10};
        c.setPenColor(qRgb(9, 9, 9));
        c.setPenWidth(5);
        c.moveTo(40, 40);
        c.polyline(xs, ys, 3);
    });
    QTest::newRow("pixels") << Paint([](Canvas &c) {
        c.setPixel(79, 59, qRgb(1, 2, 3));
        c.setPixel(40, 8, qRgb(1, 2, 3));
        c.setPixel(80, 8, qRgb(1, 2, 3));
    });
    QTest::newRow("rows") << Paint([](Canvas &c) {
        QRgb *row = c.scanLine(44);
        for (int x = 0; x < c.width(); ++x)
            row[x] = qRgb(x, 0, 0);
    });
    QTest::newRow("background") << Paint([](Canvas &c) {
        c.setBrushColor(qRgb(250, 250, 200));
        c.setPenColor(qRgb(250, 250, 200));
        c.rectangle(0, 0, c.width(), c.height());
    });
}

void TestRedrawInPlace::testFrameAfterALargerOne()
{
    QFETCH(Paint, paint);
    const QSize size(80, 60);
    RecyclingTarget target(size);
    {
        Canvas first(size, &target);
        paint(first);
        // Every pixel painted lies in the area told.
        const QRect area = first.areaDrawn();
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if (first.pixel(x, y) != kWhite && !area.contains(x, y))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) painted outside").arg(x).arg(y)));
        first.end(true);
    }
    QCOMPARE(*target.image(), freshly(size, paint));
    const QImage *before = target.image().get();
    {
        Canvas second(size, &target);
        dot(second);
        second.end(true);
    }
    QCOMPARE(target.image().get(), before);  // drawn over, not afresh
    QCOMPARE(*target.image(), freshly(size, dot));
}

void TestRedrawInPlace::testHeldPictureStaysAsItWas()
{
    const QSize size(50, 40);
    RecyclingTarget target(size);
    const auto draw = [&](const Paint &paint, bool end) {
        Canvas canvas(size, &target);
        paint(canvas);
        if (end)
            canvas.end(true);
    };
    const Paint cross = [](Canvas &c) {
        c.moveTo(0, 20);
        c.lineTo(50, 20);
        c.moveTo(25, 0);
        c.lineTo(25, 40);
    };
    draw(cross, true);
    const QImage expected = freshly(size, cross);

    // A picture kept (to save or copy it) gets no drawing over it.
    const std::shared_ptr<const QImage> kept = target.image();
    draw(dot, true);
    QVERIFY(target.image() != kept);
    QCOMPARE(*kept, expected);
    QCOMPARE(*target.image(), freshly(size, dot));

    // Nor does a copy of its pixels (the clipboard's).
    draw(cross, true);
    const QImage copy = *target.image();
    draw(dot, true);
    QCOMPARE(copy, expected);
    QCOMPARE(*target.image(), freshly(size, dot));

    // A drawing that never told its end leaves an image whose painted area is not known.
    const QImage *unfinished = nullptr;
    draw([&](Canvas &c) {
        cross(c);
        unfinished = &c.image();
    }, false);
    draw(dot, true);
    QVERIFY(target.image().get() != unfinished);
    QCOMPARE(*target.image(), freshly(size, dot));

    // Nothing is handed out while the target does not let it.
    target.recycler().setEnabled(false);
    const QImage *last = target.image().get();
    draw(dot, true);
    QVERIFY(target.image().get() != last);
}

void TestRedrawInPlace::testTurnFramesAsFreshOnes_data()
{
    QTest::addColumn<bool>("dimetric");
    QTest::addColumn<bool>("depthOrdered");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<QRgb>("area");
    QTest::addColumn<QSize>("size");
    const QRgb white = qRgb(255, 255, 255);
    const QSize small(240, 150);
    QTest::newRow("orthogonal") << false << false << 1 << white << small;
    QTest::newRow("orthogonal, coloured background") << false << false << 1 << qRgb(0, 40, 0)
                                                      << small;
    QTest::newRow("orthogonal, wide lines") << false << false << 4 << white << small;
    QTest::newRow("orthogonal, depth-ordered") << false << true << 1 << white << small;
    // Composed in two halves on both cores.
    QTest::newRow("orthogonal, depth-ordered, large") << false << true << 1 << white
                                                      << QSize(420, 300);
    QTest::newRow("dimetric") << true << false << 2 << white << small;
}

void TestRedrawInPlace::testTurnFramesAsFreshOnes()
{
    // A turn by hand: the hand moves (fewer points, kept fit), the scale shrinks so a frame
    // follows a larger one, the hand rests (whole). Every frame drawn over the last is the
    // frame a fresh image shows.
    QFETCH(bool, dimetric);
    QFETCH(bool, depthOrdered);
    QFETCH(int, lineWidth);
    QFETCH(QRgb, area);
    QFETCH(QSize, size);
    Rig overRig, freshRig;
    for (Rig *r : {&overRig, &freshRig}) {
        r->sample(1, 0.7, 3, 2, 0.3, 0, 0, 10, 0.001);
        r->mode.depthOrdered = depthOrdered;
        r->mode.lineWidth = lineWidth;
        r->colors.colorArea = {qRed(area), qGreen(area), qBlue(area)};
    }
    RecyclingTarget over(size);
    struct Frame
    {
        double alfa, beta, R;
        std::int32_t detailPoints;
    };
    const Frame frames[] = {{0, 0, 1, 0},       {0.4, 0.1, 1, 300},  {0.9, -0.3, 1, 300},
                            {0.9, -0.3, 3, 300}, {1.2, 0.5, 0.4, 300}, {1.2, 0.5, 0.4, 0},
                            {-2, 1, 1.5, 40},    {-2, 1, 0.2, 0}};
    int recycled = 0;
    for (const Frame &f : frames) {
        const QImage *before = over.image().get();
        OffscreenTarget fresh(size);
        for (Rig *r : {&overRig, &freshRig}) {
            r->model.R = f.R;
            r->model.alfa = f.alfa;
            r->model.beta = f.beta;
            r->ctx.detailPoints = f.detailPoints;
            PictureTarget &target = r == &overRig ? static_cast<PictureTarget &>(over) : fresh;
            if (dimetric)
                drawDimetric(target, r->ctx);
            else
                drawOrthogonal(target, r->ctx, f.alfa, f.beta, true);
        }
        recycled += over.image().get() == before;
        QCOMPARE(*over.image(), *fresh.image());
    }
    QCOMPARE(recycled, int(std::size(frames)) - 1);
}

void TestRedrawInPlace::testChangedArea()
{
    // What a repaint must cover: all of a new image, then what was cleared and painted.
    const QSize size(80, 60);
    RecyclingTarget target(size);
    ImageRecycler &r = target.recycler();
    // "all" when the whole picture is to be repainted.
    const auto changed = [&r] {
        const std::optional<QRect> c = r.takeChanged();
        return c ? QVariant(*c) : QVariant(QStringLiteral("all"));
    };
    const auto draw = [&](QRect rect) {
        Canvas canvas(size, &target);
        canvas.setBrushColor(qRgb(1, 1, 1));
        canvas.rectangle(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
        canvas.end(true);
    };
    draw({10, 10, 60, 40});
    QCOMPARE(changed(), QVariant(QStringLiteral("all")));  // a new image
    draw({30, 30, 5, 5});
    QCOMPARE(changed(), QVariant(QRect(10, 10, 60, 40)));
    QCOMPARE(changed(), QVariant(QRect()));  // nothing since
    draw({70, 50, 10, 10});
    draw({0, 0, 2, 2});
    // Two drawings between repaints: the first's area, cleared by the second, too.
    QCOMPARE(changed(), QVariant(QRect(0, 0, 80, 60)));
    {
        // While a drawing paints, the area so far is not known.
        Canvas canvas(size, &target);
        canvas.setPixel(5, 5, 0);
        QCOMPARE(changed(), QVariant(QStringLiteral("all")));
        canvas.end(true);
    }
    QCOMPARE(changed(), QVariant(QRect(5, 5, 1, 1)));
}

QTEST_GUILESS_MAIN(TestRedrawInPlace)
#include "test_redrawinplace.moc"
