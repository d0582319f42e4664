#include "shell/core/windowgrowth.h"

#include <algorithm>

namespace vortella {

namespace {

// The pictures' design heights (their panels' client areas) and how far they give way.
constexpr int kDimetricHeight = 200;
constexpr int kOrthogonalHeight = 137;
constexpr int kMostNarrower = 200;

} // namespace

WindowGrowth WindowGrowth::forClient(QSize client, int scrollBarWidth)
{
    WindowGrowth g;
    g.fieldsScroll = client.height() < kDesignClient.height() ? scrollBarWidth : 0;
    g.width = std::max(client.width() - kDesignClient.width() - g.fieldsScroll, -kMostNarrower);
    const int extra = std::max(client.height() - kDesignClient.height(),
                               -(kDimetricHeight / 2 + kOrthogonalHeight / 2));
    // Halves; when shrinking, each picture keeps at least half its height.
    g.dimetric = extra >= 0 ? extra / 2 : std::max(extra / 2, -kDimetricHeight / 2);
    g.orthogonal = extra - g.dimetric;
    if (g.orthogonal < -kOrthogonalHeight / 2) {
        g.dimetric += g.orthogonal + kOrthogonalHeight / 2;
        g.orthogonal = -kOrthogonalHeight / 2;
    }
    return g;
}

QSize WindowGrowth::smallestClient(int scrollBarWidth)
{
    return {kDesignClient.width() - kMostNarrower + scrollBarWidth,
            kDesignClient.height() - kDimetricHeight / 2 - kOrthogonalHeight / 2};
}

} // namespace vortella
