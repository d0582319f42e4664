#pragma once

#include <QString>

namespace vortella {

// The main window's text fields. Each input has a field in either unit; the one of the unit
// not chosen is read-only and shows the value converted.
enum class Field {
    A1,
    A2,
    W1,  // angular frequency, rad/s
    F1,  // frequency, Hz
    W2,
    F2,
    Fi1Degrees,
    Fi1Radians,
    Fi2Degrees,
    Fi2Radians,
    TminSeconds,
    TminPeriods,
    TmaxSeconds,
    TmaxPeriods,
    StepSeconds,
    StepPeriods,
    // The view fields under the orthogonal picture.
    Beta,   // degrees
    Alfa,   // degrees
    Scale,  // R, a factor
};
constexpr int kFieldCount = static_cast<int>(Field::Scale) + 1;

// The main window's input fields as the validation sees them: texts by field, the three unit
// switches and the few window effects a refusal or the keyword has. The main window implements it over its widgets; the command-line renderer over its
// options.
class InputFields
{
public:
    virtual ~InputFields() = default;

    // The field's text exactly as typed.
    virtual QString text(Field field) const = 0;
    // Sets the field's text; a window runs the field's change handler.
    virtual void setText(Field field, const QString &text) = 0;
    // Sets a derived value into a read-only field, shown from its first character.
    virtual void showDerived(Field field, const QString &text) = 0;
    // Puts the focus into the field before a refusal.
    virtual void focus(Field field) = 0;

    // The switch "круговая": frequencies as w (rad/s), else f (Hz).
    virtual bool circular() const = 0;
    // The switch "в радианах": phases in radians, else degrees.
    virtual bool radians() const = 0;
    // The switch "в периодах": times and step in periods, else seconds.
    virtual bool periods() const = 0;

    virtual void beep() = 0;
    // The keyword in the A1 field puts these captions under the dimetric and the orthogonal
    // picture.
    virtual void showCredit(const QString &dimetricCaption, const QString &orthogonalCaption) = 0;
    // Build button back, stop button away: every refusal does this before it raises.
    virtual void restoreBuildButtons() = 0;
};

} // namespace vortella
