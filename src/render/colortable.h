#pragma once

#include <QRgb>
#include <QString>

#include <array>
#include <cstdint>

namespace vortella {

// A colour slot as stored: whole integers, not clamped (the settings file may hold any).
struct ColorSlot
{
    std::int32_t R = 0, G = 0, B = 0;
    bool operator==(const ColorSlot &) const = default;
};

// The eight colours of the pictures, in their fixed order; the slot names are also the
// section names of the settings file.
struct ColorTable
{
    enum Slot { A1, A2, A3, Axes1, Axes2, AxesTime, Area, Grid, SlotCount };

    ColorSlot colorA1{255, 0, 0};
    ColorSlot colorA2{0, 255, 0};
    ColorSlot colorA3{0, 0, 255};
    ColorSlot colorAxes1{0, 0, 0};
    ColorSlot colorAxes2{0, 0, 0};
    ColorSlot colorAxesTime{0, 0, 0};
    ColorSlot colorArea{255, 255, 255};
    ColorSlot colorGrid{128, 128, 128};

    ColorSlot &slot(Slot s);
    const ColorSlot &slot(Slot s) const;
    static QString slotName(Slot s);
    static ColorSlot defaultOf(Slot s);
    void resetToDefaults() { *this = ColorTable{}; }
    // The second scheme: the defaults with curve colours that students with a colour vision
    // deficiency tell apart too (chosen by scripts/choose-distinguishable-colours.py): the
    // three stay clearly apart from each other, from the background and in every mix the
    // depth-ordered drawing makes of them.
    static ColorTable distinguishable();
    bool operator==(const ColorTable &) const = default;
};

// The drawing colour of a slot: the low 8 bits of each component (300 draws as 44, -1 as 255).
QRgb drawingColor(const ColorSlot &slot);

// The same colour as the original platform's 24-bit value, red in the lowest byte.
std::uint32_t colorRef(const ColorSlot &slot);

} // namespace vortella
