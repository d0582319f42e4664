#include "render/depthpass.h"

#include "model/modelstate.h"
#include "render/curvedrawing.h"
#include "render/depthbuffers.h"
#include "render/pixelround.h"
#include "platform/core/secondcore.h"
#include "settings/core/colortable.h"
#include "settings/core/drawingmode.h"

#include <algorithm>
#include <initializer_list>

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
            m_buffers.curve(c)[m_buffers.cell(x, 0)] = DepthBuffers::Empty;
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
                    std::fill(column, column + (rows - 1), DepthBuffers::Empty);
                }
            }
        });
        x0 = x1 + 1;
    }
    return true;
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
    if (m_ctx.mode.DoubleWidth) {
        lower(x + 1, y);
        lower(x, y + 1);
        lower(x + 1, y + 1);
    }
    if (m_ctx.mode.TripleWidth) {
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

void DepthPass::depositRun(int curve, const std::int32_t *xs, const std::int32_t *ys,
                           const PointF3 *points, std::int32_t count, int depthAxis)
{
    if (!curveShown(m_ctx.curves, curve))
        return;
    if (m_ctx.mode.DoubleWidth || m_ctx.mode.TripleWidth) {
        for (std::int32_t i = 0; i < count; ++i)
            deposit(curve, xs[i], ys[i], points[i][depthAxis]);
        return;
    }
    // Single dots: deposit's rule with its invariants kept out of the loop.
    if (m_width < 0 || m_height < 0)
        return;  // no cell inside
    float *buffer = m_buffers.curve(curve);
    const auto lastX = static_cast<std::uint32_t>(m_width), lastY = static_cast<std::uint32_t>(m_height);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t x = xs[i], y = ys[i];
        if (x < 0 || y < 0 || static_cast<std::uint32_t>(x) > lastX
            || static_cast<std::uint32_t>(y) > lastY)
            continue;
        float &own = buffer[m_buffers.cell(x, y)];
        const float d = points[i][depthAxis];
        if (own > d)
            own = d;
    }
}

DepthPass::Palette DepthPass::palette() const
{
    const ColorTable &t = m_ctx.colors;
    return {drawingColor(t.ColorArea),
            drawingColor(t.ColorA1),
            drawingColor(t.ColorA2),
            drawingColor(t.ColorA3),
            meanColor({&t.ColorA1, &t.ColorA2}),
            meanColor({&t.ColorA2, &t.ColorA3}),
            meanColor({&t.ColorA1, &t.ColorA3}),
            meanColor({&t.ColorA1, &t.ColorA2, &t.ColorA3})};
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
        // The rows in two halves on both cores; each writes its own rows of the image.
        const std::size_t cells = std::size_t(x1 - x0 + 1) * std::size_t(m_height);
        const std::int32_t middle =
            cells >= kParallelCells ? 1 + (m_height / 2 / kBand) * kBand : m_height + 1;
        SecondCore::run([&] { composeColumns(colors, x0, x1, 1, middle - 1); },
                        [&] { composeColumns(colors, x0, x1, middle, m_height); });
        x0 = x1 + 1;
    }
}

// The image rows are written directly. The cells of one column lie together, those of one row
// a column apart; so the block is walked in bands of 16 rows, column by column, each column of
// a band being one cache line per buffer.
void DepthPass::composeColumns(const Palette &p, std::int32_t x0, std::int32_t x1,
                               std::int32_t y0, std::int32_t y1)
{
    // Column W and row H lie outside the bitmap.
    x1 = std::min(x1, m_canvas.width() - 1);
    y1 = std::min(y1, m_canvas.height() - 1);
    if (x0 > x1)
        return;
    constexpr float E = DepthBuffers::Empty;
    constexpr std::int32_t band = kBand;
    const float *b1 = m_buffers.curve(0), *b2 = m_buffers.curve(1), *b3 = m_buffers.curve(2);
    QRgb *rows[band];
    for (std::int32_t top = y0; top <= y1; top += band) {
        const std::int32_t count = std::min(band, y1 - top + 1);
        for (std::int32_t r = 0; r < count; ++r)
            rows[r] = m_canvas.scanLine(top + r);
        for (std::int32_t x = x0; x <= x1; ++x) {
            const std::size_t first = m_buffers.cell(x, top);
            // The next band of this column is wanted a hundred columns later: ask for it now.
            __builtin_prefetch(b1 + first + band);
            __builtin_prefetch(b2 + first + band);
            __builtin_prefetch(b3 + first + band);
            for (std::int32_t r = 0; r < count; ++r) {
                const float d1 = b1[first + r], d2 = b2[first + r], d3 = b3[first + r];
                // Every rule that holds paints the pixel, so the last one that holds decides.
                // Only one pair can be equal unless all three are: the mixes exclude each other.
                // Some rule holds for every cell, as no cell is ever NaN.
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
                rows[r][x] = c;
            }
        }
    }
}

} // namespace vortella
