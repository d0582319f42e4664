#include "render/curvelayers.h"

#include "render/curvedrawing.h"

namespace vortella {

namespace {

// A layer starts white, as every canvas does.
constexpr QRgb kBlank = 0xffffffffu;

} // namespace

CurveLayers::CurveLayers(Canvas &picture, const CurveSwitches &shown,
                         const std::array<QRgb, 3> &colors, int lineWidth, bool firstIntoPicture)
{
    bool direct = firstIntoPicture;
    for (int c = 0; c < 3; ++c) {
        if (!curveShown(shown, c))
            continue;
        const auto i = static_cast<std::size_t>(c);
        if (direct) {
            m_targets[i] = &picture;
            picture.setPenColor(colors[i]);
            picture.setPenWidth(lineWidth);
            direct = false;
            continue;
        }
        m_layers[i] = std::make_unique<Canvas>(QSize(picture.width(), picture.height()), nullptr,
                                               picture.pixelRatio());
        m_layers[i]->setPenColor(kDrawn);
        m_layers[i]->setPenWidth(lineWidth);
        m_targets[i] = m_layers[i].get();
    }
}

void CurveLayers::lay(Canvas &picture, const std::array<QRgb, 3> &colors,
                      CurveLayers *const *parts, int count)
{
    const int W = picture.width(), H = picture.height();
    for (int c = 0; c < 3; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const QRgb color = colors[i] | 0xff000000u;
        for (int p = 0; p < count; ++p) {
            Canvas *layer = parts[p]->m_layers[i].get();
            if (!layer)
                continue;
            for (int y = 0; y < H; ++y) {
                const QRgb *from = layer->scanLine(y);
                QRgb *to = picture.scanLine(y);
                for (int x = 0; x < W; ++x)
                    if (from[x] != kBlank)
                        to[x] = color;
            }
        }
    }
}

} // namespace vortella
