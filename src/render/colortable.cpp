#include "render/colortable.h"

namespace vortella {

ColorSlot &ColorTable::slot(Slot s)
{
    return const_cast<ColorSlot &>(static_cast<const ColorTable *>(this)->slot(s));
}

const ColorSlot &ColorTable::slot(Slot s) const
{
    switch (s) {
    case A1: return ColorA1;
    case A2: return ColorA2;
    case A3: return ColorA3;
    case Axes1: return ColorAxes1;
    case Axes2: return ColorAxes2;
    case AxesTime: return ColorAxesTime;
    case Area: return ColorArea;
    case Grid:
    case SlotCount: break;
    }
    return ColorGrid;
}

QString ColorTable::slotName(Slot s)
{
    static const char *const names[SlotCount] = {"ColorA1",    "ColorA2",       "ColorA3",
                                                  "ColorAxes1", "ColorAxes2",    "ColorAxesTime",
                                                  "ColorArea",  "ColorGrid"};
    return QString::fromLatin1(names[s]);
}

ColorSlot ColorTable::defaultOf(Slot s)
{
    static const ColorTable defaults;
    return defaults.slot(s);
}

QRgb drawingColor(const ColorSlot &c)
{
    return qRgb(static_cast<std::uint32_t>(c.R) & 0xff, static_cast<std::uint32_t>(c.G) & 0xff,
                static_cast<std::uint32_t>(c.B) & 0xff);
}

std::uint32_t colorRef(const ColorSlot &c)
{
    return (static_cast<std::uint32_t>(c.R) & 0xff) | (static_cast<std::uint32_t>(c.G) & 0xff) << 8
        | (static_cast<std::uint32_t>(c.B) & 0xff) << 16;
}

} // namespace vortella
