#pragma once

namespace vortella {

// The main window's scale switch as the enlarged view reads it: "Фиксированный" keeps the
// fitted scale, "Переменный" fits every picture anew.
class ScaleSwitch
{
public:
    virtual ~ScaleSwitch() = default;
    virtual bool fixedScale() const = 0;
};

} // namespace vortella
