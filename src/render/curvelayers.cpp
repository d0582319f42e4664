#include "render/curvelayers.h"

#include "render/curvedrawing.h"

#include <algorithm>
#include <cstdlib>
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
    const std::size_t bytes = static_cast<std::size_t>(row) * std::max(size.height(), 1);
    m_memory.reset(static_cast<uchar *>(std::calloc(bytes * layers, 1)));
    if (!m_memory)
        throw PictureMemoryError(Canvas::memoryMessage(size));
    std::size_t next = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!layered[i])
            continue;
        m_layers[i] = std::make_unique<Canvas>(size, m_memory.get() + bytes * next++, row,
                                               picture.pixelRatio());
        m_layers[i]->setPenColor(kDrawn);
        m_layers[i]->setPenWidth(lineWidth);
        m_targets[i] = m_layers[i].get();
    }
}

void CurveLayers::Release::operator()(uchar *memory) const noexcept
{
    std::free(memory);
}

void CurveLayers::note(int c, const std::int32_t *xs, const std::int32_t *ys,
                       std::int32_t count)
{
    Box &b = m_boxes[static_cast<std::size_t>(c)];
    std::int32_t x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
    for (std::int32_t i = 0; i < count; ++i) {
        x0 = std::min(x0, xs[i]);
        x1 = std::max(x1, xs[i]);
        y0 = std::min(y0, ys[i]);
        y1 = std::max(y1, ys[i]);
    }
    b.x0 = std::min<std::int64_t>(b.x0, x0);
    b.x1 = std::max<std::int64_t>(b.x1, x1);
    b.y0 = std::min<std::int64_t>(b.y0, y0);
    b.y1 = std::max<std::int64_t>(b.y1, y1);
}

void CurveLayers::lay(QRgb *const *rows, int W, const std::array<QRgb, 3> &colors,
                      CurveLayers *const *parts, int count, int top, int bottom)
{
    for (int c = 0; c < 3; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const QRgb color = colors[i] | 0xff000000u;
        for (int p = 0; p < count; ++p) {
            Canvas *layer = parts[p]->m_layers[i].get();
            if (!layer)
                continue;
            // A wide pen paints at most its width from the points it joins.
            const Box &b = parts[p]->m_boxes[i];
            const std::int64_t room = layer->penWidth() + 1;
            const int x0 = static_cast<int>(std::clamp<std::int64_t>(b.x0 - room, 0, W));
            const int x1 = static_cast<int>(std::clamp<std::int64_t>(b.x1 + room + 1, 0, W));
            const int y0 = static_cast<int>(std::clamp<std::int64_t>(b.y0 - room, top, bottom));
            const int y1 = static_cast<int>(std::clamp<std::int64_t>(b.y1 + room + 1, top, bottom));
            for (int y = y0; y < y1; ++y) {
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
