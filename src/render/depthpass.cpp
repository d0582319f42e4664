#include "render/depthpass.h"

#include "model/modelstate.h"
#include "render/curvedrawing.h"
#include "render/depthbuffers.h"
#include "render/pixelround.h"
#include "platform/secondcore.h"
#include "platform/vectorlevel.h"
#include "render/colortable.h"
#include "render/drawingmode.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

// The eight-wide helpers below take and give vectors, whose calling convention differs between
// the AVX2 copy and the helpers' own target: they must always be inlined (no lambdas), which
// also holds at -O0.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace vortella {

namespace {

DepthBuffers &coverPicture(DrawContext &ctx, std::int32_t width, std::int32_t height)
{
    constexpr std::int32_t most = 0x7ffffffe;
    ctx.depth.reserve(std::clamp(width, 0, most) + 1, std::clamp(height, 0, most) + 1, ctx.model);
    return ctx.depth;
}

// The mean of two or three slots: per component the nearest integer (halves to even) to the
// mean of the stored integers, then its low byte like any slot component.
QRgb meanColor(std::initializer_list<const ColorSlot *> mixed)
{
    long double r = 0, g = 0, b = 0;
    for (const ColorSlot *s : mixed) {
        r += s->R;
        g += s->G;
        b += s->B;
    }
    const long double n = static_cast<long double>(mixed.size());
    const auto low = [n](long double sum) {
        return static_cast<std::uint32_t>(nearestWhole(sum / n) & 0xff);
    };
    return qRgb(low(r), low(g), low(b));
}

} // namespace

struct DepthPass::Palette
{
    QRgb area, a1, a2, a3, mix12, mix23, mix13, mix123;
};

DepthPass::DepthPass(Canvas &canvas, DrawContext &ctx, std::int32_t width, std::int32_t height)
    : m_canvas(canvas)
    , m_ctx(ctx)
    , m_buffers(coverPicture(ctx, width, height))
    , m_run(canvas, ctx)
    , m_width(std::min(width, m_buffers.columns() - 1))
    , m_height(std::min(height, m_buffers.rows() - 1))
{
}

bool DepthPass::reset()
{
    const std::size_t rows = static_cast<std::size_t>(m_height) + 1;
    const auto emptyTop = [this](std::int32_t x) {
        for (int c = 0; c < 3; ++c)
            m_buffers.curve(c)[m_buffers.cell(x, 0)] = DepthBuffers::kEmpty;
    };
    if (m_height < 1) {
        for (std::int32_t x = 0; x <= m_width; ++x)
            emptyTop(x);
        return true;
    }
    // Blocks of columns between the message points at every 100th column (the pump comes after
    // the column's top cell was emptied), the columns of a block split over both cores.
    for (std::int32_t x0 = 0; x0 <= m_width;) {
        emptyTop(x0);
        if (x0 % 100 == 0 && (!m_run.pump() || m_run.stopRequested()))
            return false;
        const std::int32_t x1 = std::min(m_width, (x0 / 100 + 1) * 100 - 1);
        const std::size_t columns = static_cast<std::size_t>(x1 - x0) + 1;
        SecondCore::split(columns, kParallelCells / rows + 1, [&](std::size_t a, std::size_t b) {
            for (std::size_t i = a; i < b; ++i) {
                const auto x = static_cast<std::int32_t>(x0 + static_cast<std::int32_t>(i));
                if (i > 0)
                    emptyTop(x);
                for (int c = 0; c < 3; ++c) {
                    float *column = m_buffers.curve(c) + m_buffers.cell(x, 1);
                    std::fill(column, column + (rows - 1), DepthBuffers::kEmpty);
                }
            }
        });
        x0 = x1 + 1;
    }
    return true;
}

int DepthPass::dotCells() const
{
    return m_canvas.devicePixels(m_ctx.mode.tripleWidth ? 3 : m_ctx.mode.doubleWidth ? 2 : 1);
}

void DepthPass::deposit(int curve, std::int64_t x, std::int64_t y, float d)
{
    if (x < 0 || y < 0 || x > m_width || y > m_height)
        return;
    float *buffer = m_buffers.curve(curve);
    float &own = buffer[m_buffers.cell(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y))];
    if (!(own > d) || !curveShown(m_ctx.curves, curve))
        return;
    own = d;
    const auto lower = [&](std::int64_t cx, std::int64_t cy) {
        if (!m_buffers.holds(cx, cy))
            return;
        float &cell = buffer[m_buffers.cell(static_cast<std::int32_t>(cx),
                                            static_cast<std::int32_t>(cy))];
        if (cell > d)
            cell = d;
    };
    if (m_canvas.pixelRatio() != 1.0) {
        // On a scaled screen the dot is a block of its size in device pixels.
        const int cells = dotCells();
        for (int cy = 0; cy < cells; ++cy)
            for (int cx = cy == 0 ? 1 : 0; cx < cells; ++cx)
                lower(x + cx, y + cy);
        return;
    }
    if (m_ctx.mode.doubleWidth) {
        lower(x + 1, y);
        lower(x, y + 1);
        lower(x + 1, y + 1);
    }
    if (m_ctx.mode.tripleWidth) {
        lower(x + 1, y);
        lower(x, y + 1);
        lower(x + 1, y + 1);
        lower(x + 2, y);
        lower(x + 2, y + 1);
        lower(x + 2, y + 2);
        lower(x + 1, y + 2);
        lower(x, y + 2);
    }
}

std::size_t DepthPass::spareCount() const
{
    if (m_width < 0 || m_height < 0)
        return 0;
    return (static_cast<std::size_t>(m_width) + 1) * (static_cast<std::size_t>(m_height) + 1);
}

std::unique_ptr<float[]> DepthPass::spareCells() const
{
    const std::size_t cells = spareCount();
    std::unique_ptr<float[]> spare(new float[cells == 0 ? 1 : cells]);
    std::fill(spare.get(), spare.get() + cells, DepthBuffers::kEmpty);
    return spare;
}

void DepthPass::depositRunInto(float *cells, int curve, const std::int32_t *xs,
                               const std::int32_t *ys, const float *depths, std::size_t stride,
                               std::int32_t count, bool spare) const
{
    if (!curveShown(m_ctx.curves, curve) || m_width < 0 || m_height < 0)
        return;
    const auto lastX = static_cast<std::uint32_t>(m_width), lastY = static_cast<std::uint32_t>(m_height);
    // A spare buffer holds the picture's cells only, column by column.
    const std::size_t rows = spare ? lastY + std::size_t(1) : static_cast<std::size_t>(m_buffers.rows());
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t x = xs[i], y = ys[i];
        if (x < 0 || y < 0 || static_cast<std::uint32_t>(x) > lastX
            || static_cast<std::uint32_t>(y) > lastY)
            continue;
        float &own = cells[static_cast<std::size_t>(x) * rows + static_cast<std::size_t>(y)];
        const float d = depths[static_cast<std::size_t>(i) * stride];
        if (own > d)
            own = d;
    }
}

void DepthPass::joinSpare(int curve, const float *cells)
{
    if (m_width < 0 || m_height < 0)
        return;
    float *buffer = m_buffers.curve(curve);
    const std::size_t rows = static_cast<std::size_t>(m_height) + 1;
    for (std::int32_t x = 0; x <= m_width; ++x) {
        float *column = buffer + m_buffers.cell(x, 0);
        const float *from = cells + static_cast<std::size_t>(x) * rows;
        for (std::size_t y = 0; y < rows; ++y)
            if (column[y] > from[y])
                column[y] = from[y];
    }
}

void DepthPass::depositRun(int curve, const std::int32_t *xs, const std::int32_t *ys,
                           const float *depths, std::size_t stride, std::int32_t count)
{
    if (!curveShown(m_ctx.curves, curve))
        return;
    if (dotCells() > 1) {
        for (std::int32_t i = 0; i < count; ++i)
            deposit(curve, xs[i], ys[i], depths[static_cast<std::size_t>(i) * stride]);
        return;
    }
    // Single dots: deposit's rule with its invariants kept out of the loop.
    depositRunInto(m_buffers.curve(curve), curve, xs, ys, depths, stride, count, false);
}

DepthPass::Palette DepthPass::palette() const
{
    const ColorTable &t = m_ctx.colors;
    return {drawingColor(t.colorArea),
            drawingColor(t.colorA1),
            drawingColor(t.colorA2),
            drawingColor(t.colorA3),
            meanColor({&t.colorA1, &t.colorA2}),
            meanColor({&t.colorA2, &t.colorA3}),
            meanColor({&t.colorA1, &t.colorA3}),
            meanColor({&t.colorA1, &t.colorA2, &t.colorA3})};
}

void DepthPass::compose()
{
    if (m_height < 1)
        return;
    // Blocks of columns between the message points at every 100th column; the colours are
    // read again after each pump, since a handler may have changed them.
    for (std::int32_t x0 = 1; x0 <= m_width;) {
        if (x0 % 100 == 0 && (!m_run.pump() || m_run.stopRequested()))
            return;
        const std::int32_t x1 = std::min(m_width, (x0 / 100 + 1) * 100 - 1);
        const Palette colors = palette();
        // The rows in two halves on both cores, each writing its own rows of the image; a
        // block too small to pay for the hand-over stays on this core.
        const std::size_t cells = std::size_t(x1 - x0 + 1) * std::size_t(m_height);
        m_canvas.markPainted(x0, 1, x1, m_height);
        if (cells >= kParallelCells) {
            const std::int32_t middle = 1 + (m_height / 2 / kBand) * kBand;
            SecondCore::run([&] { composeColumns(colors, x0, x1, 1, middle - 1); },
                            [&] { composeColumns(colors, x0, x1, middle, m_height); });
        } else {
            composeColumns(colors, x0, x1, 1, m_height);
        }
        x0 = x1 + 1;
    }
}

namespace {

using F8 = float __attribute__((vector_size(32)));
using I8 = std::int32_t __attribute__((vector_size(32)));

[[gnu::always_inline]] inline I8 splat(QRgb c)
{
    return I8{} + static_cast<std::int32_t>(c);
}

[[gnu::always_inline]] inline I8 chosen(I8 when, I8 yes, I8 no)
{
    return (when & yes) | (~when & no);
}

// One cell's colour: every rule that holds paints the pixel, so the last one that holds
// decides. Only one pair can be equal unless all three are: the mixes exclude each other.
// Some rule holds for every cell, as no cell is ever NaN.
template <typename Colors>
[[gnu::always_inline]] inline QRgb cellColor(const Colors &p, float d1, float d2, float d3)
{
    constexpr float E = DepthBuffers::kEmpty;
    QRgb c = p.area;
    if (d1 < d2 && d1 < d3)
        c = p.a1;
    else if (d2 < d1 && d2 < d3)
        c = p.a2;
    else if (d3 < d1 && d3 < d2)
        c = p.a3;
    if (d1 == d2 && d2 == d3)
        c = d1 == E ? p.area : p.mix123;
    else if (d1 == d2 && d1 != E)
        c = p.mix12;
    else if (d2 == d3 && d2 != E)
        c = p.mix23;
    else if (d1 == d3 && d1 != E)
        c = p.mix13;
    return c;
}

// cellColor for eight cells of a column at once. The strict minima exclude each other, and so
// do the pairs unless all three are equal, so applying the rules from the last to the first,
// each overriding, gives what the first rule that holds gives.
template <typename Colors>
[[gnu::always_inline]] inline I8 cellColors(const Colors &p, F8 d1, F8 d2, F8 d3)
{
    const F8 empty = F8{} + DepthBuffers::kEmpty;
    I8 c = splat(p.area);
    c = chosen((d1 < d2) & (d1 < d3), splat(p.a1), c);
    c = chosen((d2 < d1) & (d2 < d3), splat(p.a2), c);
    c = chosen((d3 < d1) & (d3 < d2), splat(p.a3), c);
    const I8 e12 = d1 == d2, e23 = d2 == d3, e13 = d1 == d3;
    const I8 filled1 = d1 != empty, filled2 = d2 != empty;
    c = chosen(e13 & filled1, splat(p.mix13), c);
    c = chosen(e23 & filled2, splat(p.mix23), c);
    c = chosen(e12 & filled1, splat(p.mix12), c);
    return chosen(e12 & e23, chosen(filled1, splat(p.mix123), splat(p.area)), c);
}

// Columns x0..x1 of the rows top..top+count-1 (count at most 16): the cells of one column lie
// together, starting at first + (x - x0) * stride in each buffer.
template <typename Colors>
[[gnu::always_inline]] inline void composeBandBody(const Colors &p, const float *b1,
                                                   const float *b2, const float *b3,
                                                   std::size_t first, std::size_t stride,
                                                   std::int32_t x0, std::int32_t x1,
                                                   std::int32_t count, QRgb *const *rows)
{
    for (std::int32_t x = x0; x <= x1; ++x, first += stride) {
        // The next band of this column is wanted a hundred columns later: ask for it now.
        __builtin_prefetch(b1 + first + 16);
        __builtin_prefetch(b2 + first + 16);
        __builtin_prefetch(b3 + first + 16);
        std::int32_t r = 0;
        for (; r + 8 <= count; r += 8) {
            F8 d1, d2, d3;
            std::memcpy(&d1, b1 + first + r, sizeof d1);
            std::memcpy(&d2, b2 + first + r, sizeof d2);
            std::memcpy(&d3, b3 + first + r, sizeof d3);
            const I8 c = cellColors(p, d1, d2, d3);
            for (int k = 0; k < 8; ++k)
                rows[r + k][x] = static_cast<QRgb>(c[k]);
        }
        for (; r < count; ++r)
            rows[r][x] = cellColor(p, b1[first + r], b2[first + r], b3[first + r]);
    }
}

// The band twice, for AVX2 and for the baseline, one body.
template <typename Colors>
VORTELLA_AVX2_TARGET void composeBandAvx2(const Colors &p, const float *b1, const float *b2,
                                          const float *b3, std::size_t first, std::size_t stride,
                                          std::int32_t x0, std::int32_t x1, std::int32_t count,
                                          QRgb *const *rows)
{
    composeBandBody(p, b1, b2, b3, first, stride, x0, x1, count, rows);
}

template <typename Colors>
void composeBandBaseline(const Colors &p, const float *b1, const float *b2, const float *b3,
                         std::size_t first, std::size_t stride, std::int32_t x0, std::int32_t x1,
                         std::int32_t count, QRgb *const *rows)
{
    composeBandBody(p, b1, b2, b3, first, stride, x0, x1, count, rows);
}

} // namespace

// The image rows are written directly. The cells of one column lie together, those of one row
// a column apart; so the block is walked in bands of 16 rows, column by column, each column of
// a band being one cache line per buffer.
void DepthPass::composeColumns(const Palette &p, std::int32_t x0, std::int32_t x1,
                               std::int32_t y0, std::int32_t y1)
{
    static_assert(kBand == 16, "a band's column is two vectors of eight cells");
    // Column W and row H lie outside the bitmap.
    x1 = std::min(x1, m_canvas.width() - 1);
    y1 = std::min(y1, m_canvas.height() - 1);
    if (x0 > x1)
        return;
    const float *b1 = m_buffers.curve(0), *b2 = m_buffers.curve(1), *b3 = m_buffers.curve(2);
    const std::size_t stride = m_buffers.cell(1, 0) - m_buffers.cell(0, 0);
    QRgb *rows[kBand];
    const bool avx2 = vectorLevel() == VectorLevel::Avx2;
    for (std::int32_t top = y0; top <= y1; top += kBand) {
        const std::int32_t count = std::min(kBand, y1 - top + 1);
        for (std::int32_t r = 0; r < count; ++r)
            rows[r] = m_canvas.passRow(top + r);
        if (avx2)
            composeBandAvx2(p, b1, b2, b3, m_buffers.cell(x0, top), stride, x0, x1, count, rows);
        else
            composeBandBaseline(p, b1, b2, b3, m_buffers.cell(x0, top), stride, x0, x1, count,
                                rows);
    }
}

} // namespace vortella
