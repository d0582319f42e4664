#pragma once

#include <QSize>

namespace vortella {

// How the main window's pictures share a client area of another size than the design's
// (706 x 535): the fields column keeps its width, the pictures take the extra width, and the
// extra height half each, the dimetric picture above, the orthogonal one below. A client area
// smaller than the design's (a small screen at a large scaling) takes room from the pictures,
// down to half their design heights and to 200 pixels less width; the fields column scrolls
// then.
struct WindowGrowth
{
    static constexpr QSize kDesignClient{706, 535};
    // The fields column's width at design time; the pictures' column starts 6 pixels right of it.
    static constexpr int kFieldsWidth = 356;

    int width = 0;       // added to the width of both pictures
    int dimetric = 0;    // added to the dimetric picture's height
    int orthogonal = 0;  // added to the orthogonal picture's height
    int fieldsScroll = 0;  // room taken by the fields column's scroll bar (0 when it fits)

    bool operator==(const WindowGrowth &) const = default;

    // scrollBarWidth: what the fields column's scroll bar needs when the client is shorter
    // than the design's.
    static WindowGrowth forClient(QSize client, int scrollBarWidth);
    // The smallest client area the layout takes.
    static QSize smallestClient(int scrollBarWidth);
};

} // namespace vortella
