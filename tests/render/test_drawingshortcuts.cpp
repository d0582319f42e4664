// The drawings round points in blocks in double arithmetic, leave out segments that cannot
// change a pixel and split passes over both cores. Each shortcut is held against the plain way
// (every point rounded in extended precision, every segment drawn, one core) on random inputs
// that include the hard cases: halves, values a hair from a half, tiny, huge, infinite and NaN.

#include "model/projection.h"
#include "render/canvas.h"
#include "render/curvedrawing.h"
#include "render/depthbuffers.h"
#include "render/depthpass.h"
#include "render/drawrun.h"
#include "render/ortcurvedrawing.h"
#include "render/pixelround.h"
#include "render/testrig.h"
#include "render/colortable.h"

#include <QPainter>
#include <QtTest>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace vortella;
using namespace vortella::test;

// Runs the program's drawing and projection routines and slow references written here on the same
// seeded random input, then compares pictures or numbers. Lines are checked first against an
// integer rule and against QPainter; the curve tests then build their reference pictures from the
// same Canvas calls, so they lean on those line tests. The depth-ordered references likewise feed
// DepthPass themselves, one sample at a time, and the choice of colour inside the pass is checked
// separately, cell by cell. The projection test repeats the formulas in double arithmetic and
// compares the stored points bit for bit.
class TestDrawingShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void testLinesFollowTheRule();
    void testWideLinesAsQPainter();
    // Qt Test calls the function with the _data suffix first and then runs the slot of the same
    // name once for each row it added.
    void testOrthogonalCurves_data();
    void testOrthogonalCurves();
    void testDimetricCurves_data();
    void testDimetricCurves();
    void testProjectionOnTwoCores();
    void testCompositionRule();
};

namespace {

using Random = std::mt19937;

// Both ends are included. The generator is the only state carried from call to call, so a fixed
// seed repeats the same input with the same standard library.
int uniform(Random &r, int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(r);
}

// A coordinate for a picture about `size` pixels across: mostly inside, some at halves or a hair
// from one, some tiny, far, infinite or NaN.
float coordinate(Random &r, int size)
{
    // Multiples of one half about zero, since the drawings measure points from the middle of the
    // picture: size 97 gives -48.5 to 48.5.
    const float inside = static_cast<float>(uniform(r, -size, size)) / 2;
    switch (uniform(r, 0, 15)) {
    case 0: return inside + 0.5f;
    // The large second argument only gives the direction. From 12.5 the next float up is 12.5 +
    // 2^-20, which must not be taken for the half itself.
    case 1: return std::nextafter(inside + 0.5f, 1e9f);
    case 2: return std::nextafter(inside + 0.5f, -1e9f);
    // Exponents beyond 126 give subnormal floats, so the range 2^-20 to 2^-140 covers both kinds.
    case 3: return std::ldexp(1.0f, -uniform(r, 20, 140)) * (uniform(r, 0, 1) ? 1 : -1);
    case 4: return static_cast<float>(uniform(r, -1000000, 1000000)) * 1000.0f;
    // Nine times in ten this is a plain zero; NaN comes up in about one draw of 160, so most of a
    // curve stays drawable.
    case 5: return uniform(r, 0, 9) ? 0.0f : std::numeric_limits<float>::quiet_NaN();
    case 6: return uniform(r, 0, 1) ? std::numeric_limits<float>::infinity() : -3e38f;
    default: return inside + std::uniform_real_distribution<float>(-0.5f, 0.5f)(r);
    }
}

// A curve that wanders in small steps (as a dense one does), with jumps and odd values.
void randomCurve(Random &r, PointArray &p, int size, int points)
{
    p.assign(static_cast<size_t>(points), PointF3{});
    float x = 0, y = 0;
    for (PointF3 &q : p) {
        // A lone stray point, about one in 41: x and y are left alone, so the walk resumes where
        // it was. The branch further down moves the walk itself.
        if (uniform(r, 0, 40) == 0) {
            q = {coordinate(r, size), coordinate(r, size), coordinate(r, 10)};
            continue;
        }
        if (uniform(r, 0, 200) == 0)
            x = coordinate(r, size), y = coordinate(r, size);
        // Steps of at most 1.5 make neighbouring points often share a pixel or touch, which is
        // where leaving out segments has something to do.
        x += std::uniform_real_distribution<float>(-1.5f, 1.5f)(r);
        y += std::uniform_real_distribution<float>(-1.5f, 1.5f)(r);
        // NaN or infinity would otherwise stay in the sum for the rest of the curve, and far out
        // the steps would vanish: at 1e9 neighbouring floats are 64 apart.
        if (!std::isfinite(x) || std::fabs(x) > 1e6f)
            x = 0;
        if (!std::isfinite(y) || std::fabs(y) > 1e6f)
            y = 0;
        // Whole depths from 0 to 6 make different curves tie in depth often.
        q = {x, y, static_cast<float>(uniform(r, 0, 6))};
    }
}

bool sameImage(const Canvas &a, const Canvas &b)
{
    return a.image() == b.image();
}

// The rule of the one-pixel line, step by step with clipping per pixel.
void ruleLine(Canvas &canvas, int x0, int y0, int x1, int y1)
{
    // Widened before subtracting, since the difference of two ints can exceed the range of int.
    const long long dx = x1 - static_cast<long long>(x0), dy = y1 - static_cast<long long>(y0);
    const long long major = std::max(std::llabs(dx), std::llabs(dy));
    const long long minor = std::min(std::llabs(dx), std::llabs(dy));
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    // The end pixel is left out, so joined segments do not set it twice and a line of no length
    // sets nothing.
    for (long long k = 0; k < major; ++k) {
        // Rounds k * minor / major to the nearest whole, halves away from the start, in integers
        // alone. For dx = 4, dy = 2 the offsets at k = 0 to 3 are 0, 1, 1, 2. The signs are
        // applied afterwards, so a line drawn the other way is an exact mirror image.
        const long long off = (2 * k * minor + major) / (2 * major);
        const long long along = k * (((xMajor ? dx : dy) < 0) ? -1 : 1);
        const long long across = off * (((xMajor ? dy : dx) < 0) ? -1 : 1);
        const long long x = x0 + (xMajor ? along : across), y = y0 + (xMajor ? across : along);
        // A position outside int would wrap in the cast and could land inside the picture.
        if (x >= INT_MIN && x <= INT_MAX && y >= INT_MIN && y <= INT_MAX)
            canvas.setPixel(static_cast<int>(x), static_cast<int>(y), canvas.penColor());
    }
}

// The orthogonal drawing's plain way: every segment from its points in extended precision.
void plainOrtCurves(Canvas &canvas, DrawContext &ctx, const PointArray *curves[3], int n, int w,
                    int h)
{
    // An odd size puts the middle on a half: 97 gives 48.5. Points are subtracted from it, so
    // growing coordinates run left and up.
    const long double cx = w / 2.0L, cy = h / 2.0L;
    canvas.setPenWidth(ctx.mode.lineWidth);
    for (int c = 0; c < 3; ++c) {
        // Curves are drawn in index order, so a later one covers an earlier one where they cross.
        if (!curveShown(ctx.curves, c))
            continue;
        const PointArray &p = *curves[c];
        canvas.setPenColor(drawingColor(curveColor(ctx.colors, c)));
        // n is the index of the last point, not the number of points. Each segment starts with its
        // own moveTo, so nothing depends on the one before.
        for (int k = 1; k <= n; ++k) {
            const PointF3 &a = p[size_t(k - 1)], &b = p[size_t(k)];
            canvas.moveTo(nearestPixel(cx - a[0]), nearestPixel(cy - a[1]));
            canvas.lineTo(nearestPixel(cx - b[0]), nearestPixel(cy - b[1]));
        }
    }
}

// The depth-ordered way: every sample of every curve in turn, in extended precision.
void plainOrtDepth(Canvas &canvas, DrawContext &ctx, const PointArray *curves[3], int n, int w, int h)
{
    // The pass must be reset before the first deposit. If that fails, QVERIFY records the failure
    // and leaves this helper only; the caller still goes on to compare the pictures.
    DepthPass pass(canvas, ctx, w, h);
    QVERIFY(pass.reset());
    const long double cx = w / 2.0L, cy = h / 2.0L;
    for (int i = 0; i <= n; ++i)
        for (int c = 0; c < 3; ++c) {
            // All three curves are deposited whether shown or not, unlike in the plain way; the
            // pass has the context to go by.
            const PointF3 &p = (*curves[c])[size_t(i)];
            pass.deposit(c, nearestPixel(cx - p[0]), nearestPixel(cy - p[1]), p[2]);
        }
    // Colours reach the canvas here, after the last sample, because a later sample may still
    // change what a cell shows.
    pass.compose();
}

// The reference for the oblique view: depth p[0], scaled by q, shifts a point along both screen
// axes. With q = 0.3536 the point {10, 5, 2} gives offsets 1.464 and 5.536, so it lands at nearX -
// 1, nearY - 6.
struct Dimetric
{
    long double q;
    std::int32_t nearX, nearY;
    std::int32_t x(const PointF3 &p) const
    {
        // The offset is rounded before it is taken from the whole nearX; rounding the difference
        // instead could send a half the other way.
        return pixelCoord(nearX - nearestWhole(static_cast<long double>(p[1]) - p[0] * q));
    }
    std::int32_t y(const PointF3 &p) const
    {
        return pixelCoord(nearY - nearestWhole(p[0] * q + static_cast<long double>(p[2])));
    }
};

enum class Mode { Plain, Stepwise, Depth };

// Bit for bit, signed zeros too; any NaN is a NaN (its bits depend on the order of operands).
bool samePoint(const PointF3 &a, const PointF3 &b)
{
    for (int i = 0; i < 3; ++i)
        if (!(std::isnan(a[i]) && std::isnan(b[i]))
            && std::memcmp(&a[i], &b[i], sizeof(float)) != 0)
            return false;
    return true;
}

} // namespace

// Needed to carry Mode in a test data column. The macro specialises a Qt template, so it stands at
// global scope and ahead of the first addColumn<Mode>.
Q_DECLARE_METATYPE(Mode)

void TestDrawingShortcuts::testLinesFollowTheRule()
{
    Random r(19);
    const int sizes[][2] = {{40, 30}, {7, 90}, {1, 1}};
    for (const auto &size : sizes) {
        Canvas fast(QSize(size[0], size[1])), rule(QSize(size[0], size[1]));
        for (int i = 0; i < 20000; ++i) {
            const int spread = uniform(r, 0, 3) == 0 ? 3 * size[0] : size[0] + 2;
            int x0 = uniform(r, -2, spread), y0 = uniform(r, -2, spread);
            // Mostly short lines of at most two pixels each way, including lines of no length;
            // about one in three is replaced by a long one that may cross the border.
            int x1 = x0 + uniform(r, -2, 2), y1 = y0 + uniform(r, -2, 2);
            if (uniform(r, 0, 2) == 0)
                x1 = uniform(r, -spread, spread), y1 = uniform(r, -spread, spread);
            // Both canvases get the same colour, which changes from line to line, so the picture
            // also shows which line came last on a pixel.
            const QRgb color = qRgb(uniform(r, 0, 255), uniform(r, 0, 255), 7);
            fast.setPenColor(color);
            rule.setPenColor(color);
            fast.moveTo(x0, y0);
            fast.lineTo(x1, y1);
            ruleLine(rule, x0, y0, x1, y1);
        }
        QVERIFY(sameImage(fast, rule));
    }
}

void TestDrawingShortcuts::testWideLinesAsQPainter()
{
    // The canvas keeps its pen between wide lines; each line here gets a pen of its own.
    Random r(1919);
    const QSize size(60, 45);
    Canvas canvas(size);
    // A deep copy gives the painter the same size, format and background without touching the
    // canvas's own pixels.
    QImage reference = canvas.image().copy();
    {
        QPainter painter(&reference);
        painter.setClipRect(0, 0, size.width(), size.height());
        for (int i = 0; i < 3000; ++i) {
            // Starts at 2 because one-pixel lines follow the integer rule of ruleLine, not
            // QPainter.
            const int width = uniform(r, 2, 9);
            const QRgb color = qRgb(uniform(r, 0, 3) * 80, 20, uniform(r, 0, 1) * 200);
            const int x0 = uniform(r, -5, 65), y0 = uniform(r, -5, 50);
            const int x1 = x0 + uniform(r, -3, 3), y1 = y0 + uniform(r, -3, 3);
            canvas.setPenWidth(width);
            canvas.setPenColor(color);
            canvas.moveTo(x0, y0);
            canvas.lineTo(x1, y1);
            QPen pen{QColor::fromRgb(color)};
            pen.setWidth(width);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            painter.setPen(pen);
            // Pixel 10 spans 10 to 11, so the half moves the line onto pixel centres. Antialiasing
            // is off by default, so a pixel gets the full pen colour or none.
            painter.drawLine(QPointF(x0 + 0.5, y0 + 0.5), QPointF(x1 + 0.5, y1 + 0.5));
        }
    }
    canvas.setPenWidth(1);  // ends the painter's use before the images are compared
    QCOMPARE(canvas.image(), reference);
}

void TestDrawingShortcuts::testOrthogonalCurves_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("picture");
    // Size 97 has its middle at 48.5 and 140 at 70, so the same half coordinates become whole in
    // one picture and stay halves in the other.
    QTest::newRow("plain, width 1") << Mode::Plain << 1 << 97;
    QTest::newRow("plain, width 1, even size") << Mode::Plain << 1 << 140;
    QTest::newRow("plain, width 3") << Mode::Plain << 3 << 61;
    QTest::newRow("stepwise, width 1") << Mode::Stepwise << 1 << 97;
    QTest::newRow("stepwise, width 2") << Mode::Stepwise << 2 << 40;
    QTest::newRow("depth-ordered, small picture") << Mode::Depth << 1 << 31;
    QTest::newRow("depth-ordered, on both cores") << Mode::Depth << 1 << 301;
}

void TestDrawingShortcuts::testOrthogonalCurves()
{
    QFETCH(Mode, mode);
    QFETCH(int, width);
    QFETCH(int, picture);
    // The seed comes from the row's own values, so a row run alone sees the same curves. The plain
    // and stepwise rows of width 1 and size 97 share seed 1097 and hence their input.
    Random r(static_cast<Random::result_type>(width * 1000 + picture));
    for (int round = 0; round < 12; ++round) {
        Rig rig;
        // Gives 4999 to 5002, 9998 to 10001 or 14997 to 15000 points, so a drawing that works in
        // blocks meets varied remainders.
        const int points = uniform(r, 1, 3) * 4999 + uniform(r, 0, 3);
        rig.sizeArrays(points - 1);
        PointArray *arrays[3] = {&rig.model.viewA1, &rig.model.viewA2, &rig.model.viewA3};
        for (PointArray *a : arrays)
            randomCurve(r, *a, picture, points);
        rig.mode.lineWidth = width;
        rig.mode.stepwise = mode == Mode::Stepwise;
        // The flags turn over every three rounds and the hidden curve every four (none, first,
        // second, third), so twelve rounds meet each pairing once.
        rig.mode.doubleWidth = round % 3 == 1;
        rig.mode.tripleWidth = round % 3 == 2;
        rig.model.pumpMessages = round % 2 == 0;
        rig.showCurves(round % 4 != 1, round % 4 != 2, round % 4 != 3);
        const int w = picture, h = picture * 2 / 3 + round % 2;
        const PointArray *curves[3] = {arrays[0], arrays[1], arrays[2]};

        Canvas fast(QSize(w, h)), plain(QSize(w, h));
        if (mode == Mode::Depth) {
            drawOrtCurvesDepth(fast, rig.ctx, *arrays[0], *arrays[1], *arrays[2], w, h);
            plainOrtDepth(plain, rig.ctx, curves, points - 1, w, h);
        } else {
            // Stepwise drawing is held to the same reference: however the work is interleaved, the
            // finished picture must be that of the curves drawn one after another.
            drawOrtCurves(fast, rig.ctx, *arrays[0], *arrays[1], *arrays[2], w, h);
            plainOrtCurves(plain, rig.ctx, curves, points - 1, w, h);
        }
        QVERIFY2(sameImage(fast, plain), qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

void TestDrawingShortcuts::testDimetricCurves_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("width");
    QTest::newRow("plain, width 1") << Mode::Plain << 1;
    QTest::newRow("plain, width 4") << Mode::Plain << 4;
    QTest::newRow("stepwise") << Mode::Stepwise << 1;
    QTest::newRow("depth-ordered") << Mode::Depth << 1;
}

void TestDrawingShortcuts::testDimetricCurves()
{
    QFETCH(Mode, mode);
    QFETCH(int, width);
    Random r(190 + width + 10 * static_cast<int>(mode));
    for (int round = 0; round < 10; ++round) {
        Rig rig;
        const int points = uniform(r, 1, 2) * 5001 + uniform(r, 0, 3);
        rig.sizeArrays(points - 1);
        PointArray *arrays[3] = {&rig.model.dimA1, &rig.model.dimA2, &rig.model.dimA3};
        for (PointArray *a : arrays) {
            // The swap puts the small whole values 0 to 6 in p[0], which Dimetric scales by q and
            // the depth pass takes as depth.
            randomCurve(r, *a, 150, points);
            // Depth (time) first: a dense curve moves along it, too.
            for (PointF3 &p : *a)
                std::swap(p[0], p[2]);
        }
        const int w = 161 + round % 2, h = 101;
        // The pixel where a point at zero falls may lie just outside the picture, so curves are
        // also cut at the border.
        rig.model.nearX = uniform(r, -5, w), rig.model.nearY = uniform(r, 0, h + 5);
        rig.mode.lineWidth = width;
        rig.mode.stepwise = mode == Mode::Stepwise;
        rig.mode.doubleWidth = round % 2 == 1;
        rig.model.pumpMessages = round % 2 == 0;
        rig.showCurves(round % 4 != 1, round % 4 != 2, true);
        Canvas fast(QSize(w, h)), plain(QSize(w, h));
        const ModelState &m = rig.model;
        if (mode == Mode::Depth) {
            drawCurvesDepth(fast, rig.ctx, m.dimA1, m.dimA2, m.dimA3, w, h);
            // The two drawings use different factors: the full root here, 1.414214 in the plain
            // one. At a depth of 1e6 they differ by about 0.11 pixel, enough to change a rounding,
            // so each reference keeps its own.
            const Dimetric d{std::sqrt(2.0L) / 4, m.nearX, m.nearY};
            DepthPass pass(plain, rig.ctx, w, h);
            QVERIFY(pass.reset());
            for (int i = 0; i < points; ++i)
                for (int c = 0; c < 3; ++c) {
                    const PointF3 &p = (*arrays[c])[size_t(i)];
                    pass.deposit(c, d.x(p), d.y(p), p[0]);
                }
            pass.compose();
        } else {
            drawCurves(fast, rig.ctx, m.dimA1, m.dimA2, m.dimA3);
            const Dimetric d{1.414214L / 4, m.nearX, m.nearY};
            plain.setPenWidth(width);
            for (int c = 0; c < 3; ++c) {
                if (!curveShown(rig.curves, c))
                    continue;
                const PointArray &p = *arrays[c];
                plain.setPenColor(drawingColor(curveColor(rig.colors, c)));
                // A single moveTo suffices because lineTo leaves the position at its end. The loop
                // takes the first point again, so each curve opens with a line of no length.
                plain.moveTo(d.x(p[0]), d.y(p[0]));
                for (const PointF3 &q : p)
                    plain.lineTo(d.x(q), d.y(q));
            }
        }
        QVERIFY2(sameImage(fast, plain), qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

void TestDrawingShortcuts::testProjectionOnTwoCores()
{
    // Long enough for both cores, with NaN and signed zeros where the extents are joined.
    Random r(1999);
    const int n = 60001;
    PointArray source(n), centred(n), rotated(n);
    for (PointF3 &p : source)
        p = {coordinate(r, 400), coordinate(r, 400), coordinate(r, 400)};
    // Set by hand because coordinate() yields no negative zero, and samePoint tells the two zeros
    // apart.
    source[n / 3] = {-0.0f, -0.0f, -0.0f};
    const double k = 0.37, alfa = 0.7, beta = -1.1, s = 3.5;

    centreTimeAxis(source, centred, k, n - 1);
    // The time of the middle sample, index 30000, becomes zero. The difference and the product are
    // taken in double and rounded to float once, as a bit for bit comparison requires.
    const double tm = source[n / 2][0];
    for (int i = 0; i < n; ++i) {
        const PointF3 &p = source[size_t(i)];
        const PointF3 want{static_cast<float>((p[0] - tm) * k), p[1], p[2]};
        QVERIFY(samePoint(centred[size_t(i)], want));
    }

    rotateCurve(centred, rotated, alfa, beta, s, n - 1);
    const double ca = std::cos(alfa), sa = std::sin(alfa), cb = std::cos(beta), sb = std::sin(beta);
    // These starting values are the extremes of the axes array passed to measureExtents below, so
    // the expected extents cover axes and curve together.
    double xmax = 1, xmin = -1, ymax = 2, ymin = -2;
    for (int i = 0; i < n; ++i) {
        const PointF3 &p = centred[size_t(i)];
        const double t = p[0], a = p[1], b = p[2];
        const double u = a * ca - t * sa, v = a * sa + t * ca;
        const double w = b * cb + v * sb, d = -b * sb + v * cb;
        const PointF3 want{static_cast<float>(u * s), static_cast<float>(w * s),
                           static_cast<float>(d * s)};
        QVERIFY(samePoint(rotated[size_t(i)], want));
        const double x0 = p[1], x1 = p[2], x2 = p[0];
        const double eu = x0 * ca - x2 * sa, ey = x1 * cb + (x0 * sa + x2 * ca) * sb;
        // A comparison with NaN is false, so NaN points leave the extents alone. The values are
        // taken before scaling by s.
        if (eu > xmax)
            xmax = eu;
        if (eu < xmin)
            xmin = eu;
        if (ey > ymax)
            ymax = ey;
        if (ey < ymin)
            ymin = ey;
    }
    const Point2D axes[8] = {{1, 2}, {-1, -2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
    double width = 0, height = 0;
    measureExtents(axes, centred, alfa, beta, n - 1, width, height);
    // The order counts, since the second step uses the top already widened: from 5 and -3 the top
    // becomes 7 and the bottom -7, a span of 14, while 3 and -5 give 10.
    const auto span = [](double hi, double lo) {
        const double hi2 = hi + std::fabs(std::fabs(hi) - std::fabs(lo));
        return hi2 - (lo - std::fabs(std::fabs(hi2) - std::fabs(lo)));
    };
    // QCOMPARE allows doubles a tiny relative difference, unlike the bitwise check of the points.
    QCOMPARE(width, span(xmax, xmin));
    QCOMPARE(height, span(ymax, ymin));

    // The centring applied on the way, as a picture drawn once does, gives the same.
    const TimeCentring centring = TimeCentring::of(source, k, n - 1);
    double widthOnTheWay = 0, heightOnTheWay = 0;
    measureExtents(axes, source, alfa, beta, n - 1, widthOnTheWay, heightOnTheWay, centring);
    QCOMPARE(widthOnTheWay, width);
    QCOMPARE(heightOnTheWay, height);
    // Source and target are one array here, so rotateCurve has to read a whole point before it
    // writes any of it.
    PointArray inPlace = source;
    rotateCurve(inPlace, inPlace, alfa, beta, s, n - 1, centring);
    for (int i = 0; i < n; ++i)
        QVERIFY(samePoint(inPlace[size_t(i)], rotated[size_t(i)]));
}


// The composition, eight cells of a column at a time on both cores, against the rule cell by
// cell: random depths from a few values, so that pairs and triples tie often, and empty cells.
void TestDrawingShortcuts::testCompositionRule()
{
    Random r(4242);
    Rig rig;
    // One channel per curve makes mixes easy to tell: two curves average to 100 in each of their
    // channels, all three to 66.67, rounded to 67.
    rig.colors.colorA1 = {200, 0, 0};
    rig.colors.colorA2 = {0, 200, 0};
    rig.colors.colorA3 = {0, 0, 200};
    const QRgb area = drawingColor(rig.colors.colorArea);
    const QRgb mix12 = qRgb(100, 100, 0), mix23 = qRgb(0, 100, 100), mix13 = qRgb(100, 0, 100);
    const QRgb a[3] = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200)};
    const QRgb mix123 = qRgb(67, 67, 67);
    constexpr float E = DepthBuffers::kEmpty;
    // The two zeros compare equal, so cells holding one of each must count as a tie.
    const float depths[] = {-1.0f, 0.0f, 0.5f, 2.0f, -0.0f};
    // Without row 0, the heights leave 202, 22 and 7 cells in a column: remainders of 2 and 6
    // after groups of eight, and a column too short for one group.
    for (const QSize size : {QSize(301, 203), QSize(40, 23), QSize(9, 8)}) {
        const int w = size.width(), h = size.height();
        Canvas canvas(size);
        // A colour that no composed cell takes shows which pixels the pass left alone.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                canvas.setPixel(x, y, qRgb(1, 2, 3));
        DepthPass pass(canvas, rig.ctx, w, h);
        QVERIFY(pass.reset());
        // Coordinates run up to and including w and h, hence the added ones. Columns lie together:
        // for 9 x 8, curve 1 at x = 2, y = 3 is at (1 * 10 + 2) * 9 + 3 = 111.
        std::vector<float> cells(std::size_t(3) * (w + 1) * (h + 1), E);
        const auto at = [&](int c, int x, int y) -> float & {
            return cells[(std::size_t(c) * (w + 1) + x) * (h + 1) + y];
        };
        for (int x = 0; x <= w; ++x)
            for (int y = 0; y <= h; ++y)
                for (int c = 0; c < 3; ++c)
                    if (uniform(r, 0, 2) != 0) {
                        // At most one deposit per curve and cell, so the stored value is exactly
                        // what the pass should hold.
                        at(c, x, y) = depths[uniform(r, 0, 4)];
                        pass.deposit(c, x, y, at(c, x, y));
                    }
        pass.compose();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float d1 = at(0, x, y), d2 = at(1, x, y), d3 = at(2, x, y);
                QRgb want = area;
                // A curve alone in its cell wins here too, which needs the empty mark to compare
                // greater than the depths in use.
                if (d1 < d2 && d1 < d3)
                    want = a[0];
                else if (d2 < d1 && d2 < d3)
                    want = a[1];
                else if (d3 < d1 && d3 < d2)
                    want = a[2];
                // Ties override the nearest curve, even when the third lies in front: depths 2, 2,
                // 0 give mix12, not the third colour. Two empty cells are no tie, so the curve
                // found above stands.
                if (d1 == d2 && d2 == d3)
                    want = d1 == E ? area : mix123;
                else if (d1 == d2 && d1 != E)
                    want = mix12;
                else if (d2 == d3 && d2 != E)
                    want = mix23;
                else if (d1 == d3 && d1 != E)
                    want = mix13;
                // Row 0 and column 0 are not composed.
                if (x == 0 || y == 0)
                    want = qRgb(1, 2, 3);
                QVERIFY2(canvas.pixel(x, y) == (want | 0xff000000u),
                         qPrintable(QStringLiteral("%1 x %2 at %3,%4: %5, not %6 (%7 %8 %9)").arg(w).arg(h).arg(x).arg(y).arg(canvas.pixel(x, y), 0, 16).arg(want, 0, 16).arg(d1).arg(d2).arg(d3)));
            }
    }
}
// Needs no window system, since the pictures are images in memory. The .moc file is included
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestDrawingShortcuts)
#include "test_drawingshortcuts.moc"
