/*
 * Looks up a table's colours by slot number, along with their names and defaults, and packs a
 * stored colour into a 32-bit value in either byte order.
 */
#include "render/colortable.h"

namespace vortella {

ColorSlot &ColorTable::slot(Slot s)
{
    return const_cast<ColorSlot &>(static_cast<const ColorTable *>(this)->slot(s));
}

const ColorSlot &ColorTable::slot(Slot s) const
{
    switch (s) {
    case A1: return colorA1;
    case A2: return colorA2;
    case A3: return colorA3;
    case Axes1: return colorAxes1;
    case Axes2: return colorAxes2;
    case AxesTime: return colorAxesTime;
    case Area: return colorArea;
    case Grid:
    case SlotCount: break;
    }
    // SlotCount also ends here, so it yields the grid colour.
    return colorGrid;
}

QString ColorTable::slotName(Slot s)
{
    // Indexed by the enum value, so the order must match Slot; SlotCount itself has no entry.
    static const char *const names[SlotCount] = {"ColorA1",    "ColorA2",       "ColorA3",
                                                  "ColorAxes1", "ColorAxes2",    "ColorAxesTime",
                                                  "ColorArea",  "ColorGrid"};
    return QString::fromLatin1(names[s]);
}

ColorSlot ColorTable::defaultOf(Slot s)
{
    // Built once from the member initialisers, which stay the one source of the defaults.
    static const ColorTable defaults;
    return defaults.slot(s);
}

ColorTable ColorTable::distinguishable()
{
    ColorTable t;
    t.colorA1 = {205, 94, 30};  // orange
    t.colorA2 = {100, 132, 245}; // light blue
    t.colorA3 = {48, 0, 64};     // deep purple
    return t;
}

QRgb drawingColor(const ColorSlot &c)
{
    return qRgb(static_cast<std::uint32_t>(c.R) & 0xff, static_cast<std::uint32_t>(c.G) & 0xff,
                static_cast<std::uint32_t>(c.B) & 0xff);
}

std::uint32_t colorRef(const ColorSlot &c)
{
    // Masking keeps each component within its own byte: {255, 128, 0} gives 0x0080ff.
    return (static_cast<std::uint32_t>(c.R) & 0xff) | (static_cast<std::uint32_t>(c.G) & 0xff) << 8
        | (static_cast<std::uint32_t>(c.B) & 0xff) << 16;
}

} // namespace vortella
