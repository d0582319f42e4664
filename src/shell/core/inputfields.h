#pragma once

#include <QString>

namespace vortella {

// The main window's input fields as the validation sees them: texts by field number (Edit1 is
// field 1), the three unit switches and the few window effects a refusal or the keyword
// has. The main window implements it over its widgets; the command-line renderer over its
// options.
class InputFields
{
public:
    virtual ~InputFields() = default;

    // The text of Edit<field> exactly as typed.
    virtual QString text(int field) const = 0;
    // Sets the text of Edit<field>; a window runs the field's change handler.
    virtual void setText(int field, const QString &text) = 0;
    // Sets a derived value into a read-only field, shown from its first character.
    virtual void showDerived(int field, const QString &text) = 0;
    // Puts the focus into Edit<field> before a refusal.
    virtual void focus(int field) = 0;

    // CheckBox1 "круговая": frequencies as w (Edit3, Edit5), else in hertz (Edit4, Edit6).
    virtual bool circular() const = 0;
    // CheckBox2 "в радианах": phases in radians (Edit8, Edit10), else degrees (Edit7, Edit9).
    virtual bool radians() const = 0;
    // CheckBox3 "в периодах": times and step in periods (Edit12, Edit14, Edit16), else seconds
    // (Edit11, Edit13, Edit15).
    virtual bool periods() const = 0;

    virtual void beep() = 0;
    // The keyword in Edit1 puts these captions under the pictures (Label34, Label33).
    virtual void showCredit(const QString &label34, const QString &label33) = 0;
    // Build button back, stop button away: every refusal does this before it raises.
    virtual void restoreBuildButtons() = 0;
};

} // namespace vortella
