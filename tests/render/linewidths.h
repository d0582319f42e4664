#pragma once

#include <QImage>

#include <algorithm>
#include <map>

namespace vortella::test {

// How wide the lines of a colour are drawn: across each pixel of that colour the shorter of its
// horizontal and vertical runs, and of those the width most pixels have (a line's ends and
// joints have other widths).
inline int commonLineWidth(const QImage &image, QRgb color)
{
    std::map<int, int> widths;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != color)
                continue;
            const auto run = [&](int dx, int dy) {
                int n = 1;
                for (int s : {1, -1})
                    for (int i = 1; image.valid(x + s * i * dx, y + s * i * dy)
                                    && image.pixel(x + s * i * dx, y + s * i * dy) == color;
                         ++i)
                        ++n;
                return n;
            };
            ++widths[std::min(run(1, 0), run(0, 1))];
        }
    int most = 0, count = 0;
    for (const auto &[width, n] : widths)
        if (n > count)
            most = width, count = n;
    return most;
}

} // namespace vortella::test
