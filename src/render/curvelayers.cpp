/*
 * Gives each shown curve of one part a canvas to draw on, then merges the parts' layers into the
 * picture. The constructor picks the picture or a layer as each curve's target, and note widens a
 * box per curve as points are drawn. lay reads those boxes to visit only the pixels that may be
 * set, so the noting of a curve must be complete before it is laid.
 */
#include "render/curvelayers.h"

#include "platform/vectorlevel.h"
#include "render/curvedrawing.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <climits>

namespace vortella {

CurveLayers::CurveLayers(Canvas &picture, const CurveSwitches &shown,
                         const std::array<QRgb, 3> &colors, int lineWidth, bool firstIntoPicture)
{
    bool direct = firstIntoPicture;
    std::array<bool, 3> layered{};
    int layers = 0;
    for (int c = 0; c < 3; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (!curveShown(shown, c))
            continue;
        // Only the first shown curve can go direct: the others are painted over it later. With all
        // three shown, a1 takes the picture and layers ends at 2.
        if (direct) {
            m_targets[i] = &picture;
            picture.setPenColor(colors[i]);
            picture.setPenWidth(lineWidth);
            direct = false;
            continue;
        }
        layered[i] = true;
        ++layers;
    }
    if (layers == 0)
        return;
    // One zeroed block for the part's layers, black where nothing is drawn: fresh from the
    // system, its pages are touched only where the curves pass, where a white fill would fault
    // every page. Not huge pages: after a rest the system takes longer to find and clear them
    // than the layers, which live for one picture, save.
    const QSize size(picture.width(), picture.height());
    const qsizetype row = static_cast<qsizetype>(std::max(size.width(), 1)) * 4;
    // At least one pixel is asked for even at zero width or height, since calloc may return null
    // for zero bytes, which would read as a failure.
    const std::size_t bytes = static_cast<std::size_t>(row) * std::max(size.height(), 1);
    m_memory.reset(static_cast<uchar *>(std::calloc(bytes * layers, 1)));
    if (!m_memory)
        throw PictureMemoryError(Canvas::memoryMessage(size));
    std::size_t next = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!layered[i])
            continue;
        // next counts layers, not curves, so hidden or direct curves leave no gap in the block.
        // The canvases paint into m_memory, which must outlive them.
        m_layers[i] = std::make_unique<Canvas>(size, m_memory.get() + bytes * next++, row,
                                               picture.pixelRatio());
        m_layers[i]->setPenColor(kDrawn);
        m_layers[i]->setPenWidth(lineWidth);
        m_targets[i] = m_layers[i].get();
    }
}

// The block comes from calloc, so it must go back through free, not delete[].
void CurveLayers::Release::operator()(uchar *memory) const noexcept
{
    std::free(memory);
}

namespace {

using I8 = std::int32_t __attribute__((vector_size(32)));

// The least and greatest of xs and ys, eight at a time.
[[gnu::always_inline]] inline void spanBody(const std::int32_t *xs, const std::int32_t *ys,
                                            std::int32_t count, std::int32_t (&span)[4])
{
    // Starting from the opposite extremes makes a count of zero yield an inverted span, which adds
    // no pixels to a box.
    I8 x0 = I8{} + INT32_MAX, y0 = x0, x1 = I8{} + INT32_MIN, y1 = x1;
    std::int32_t i = 0;
    for (; i + 8 <= count; i += 8) {
        I8 x, y;
        std::memcpy(&x, xs + i, sizeof x);
        std::memcpy(&y, ys + i, sizeof y);
        x0 = x < x0 ? x : x0;
        x1 = x > x1 ? x : x1;
        y0 = y < y0 ? y : y0;
        y1 = y > y1 ? y : y1;
    }
    std::int32_t lx = INT32_MAX, ly = INT32_MAX, hx = INT32_MIN, hy = INT32_MIN;
    for (int k = 0; k < 8; ++k) {
        lx = std::min(lx, x0[k]);
        hx = std::max(hx, x1[k]);
        ly = std::min(ly, y0[k]);
        hy = std::max(hy, y1[k]);
    }
    // The points left over after the groups of eight: with a count of 19, the last three.
    for (; i < count; ++i) {
        lx = std::min(lx, xs[i]);
        hx = std::max(hx, xs[i]);
        ly = std::min(ly, ys[i]);
        hy = std::max(hy, ys[i]);
    }
    span[0] = lx;
    span[1] = ly;
    span[2] = hx;
    span[3] = hy;
}

VORTELLA_AVX2_TARGET void spanAvx2(const std::int32_t *xs, const std::int32_t *ys,
                                   std::int32_t count, std::int32_t (&span)[4])
{
    spanBody(xs, ys, count, span);
}

void spanBaseline(const std::int32_t *xs, const std::int32_t *ys, std::int32_t count,
                  std::int32_t (&span)[4])
{
    spanBody(xs, ys, count, span);
}

} // namespace

void CurveLayers::note(int c, const std::int32_t *xs, const std::int32_t *ys,
                       std::int32_t count)
{
    std::int32_t span[4];
    if (vectorLevel() == VectorLevel::Avx2)
        spanAvx2(xs, ys, count, span);
    else
        spanBaseline(xs, ys, count, span);
    Box &b = m_boxes[static_cast<std::size_t>(c)];
    // Boxes are 64-bit so that lay can add the pen's room to extreme coordinates without overflow.
    b.x0 = std::min<std::int64_t>(b.x0, span[0]);
    b.y0 = std::min<std::int64_t>(b.y0, span[1]);
    b.x1 = std::max<std::int64_t>(b.x1, span[2]);
    b.y1 = std::max<std::int64_t>(b.y1, span[3]);
}

void CurveLayers::lay(QRgb *const *rows, int W, const std::array<QRgb, 3> &colors,
                      CurveLayers *const *parts, int count, int top, int bottom)
{
    // Curves form the outer loop, so a later curve covers an earlier one whichever part drew it.
    for (int c = 0; c < 3; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const QRgb color = colors[i] | 0xff000000u;
        for (int p = 0; p < count; ++p) {
            Canvas *layer = parts[p]->m_layers[i].get();
            if (!layer)
                continue;
            // A wide pen paints at most its width from the points it joins.
            const Box &b = parts[p]->m_boxes[i];
            // With pen width 3 the room is 4: points at x 10 to 20 give columns 6 up to, not
            // including, 25. A box without points clamps to an empty range.
            const std::int64_t room = layer->penWidth() + 1;
            const int x0 = static_cast<int>(std::clamp<std::int64_t>(b.x0 - room, 0, W));
            const int x1 = static_cast<int>(std::clamp<std::int64_t>(b.x1 + room + 1, 0, W));
            const int y0 = static_cast<int>(std::clamp<std::int64_t>(b.y0 - room, top, bottom));
            const int y1 = static_cast<int>(std::clamp<std::int64_t>(b.y1 + room + 1, top, bottom));
            for (int y = y0; y < y1; ++y) {
                // Untouched pixels are still 0 and kDrawn is not, so the test below copies only
                // the curve's own pixels.
                const QRgb *from = reinterpret_cast<const QRgb *>(layer->image().constScanLine(y));
                QRgb *to = rows[y];
                for (int x = x0; x < x1; ++x)
                    if (from[x] != 0)
                        to[x] = color;
            }
        }
    }
}

} // namespace vortella
