#pragma once

#include <QColor>
#include <QString>

class QLineEdit;
class QWidget;

namespace vortella {

// What a window sets before its controls: its name, and the traits it shares with others.
enum FormTrait : unsigned {
    // A fixed-size title bar: system menu, minimise and close, no maximise.
    kFixedTitleBar = 1,
    // Closing the main window ends the program even while this one is open.
    kSecondaryWindow = 2,
    // The windows' face at 8 points.
    kEightPointFont = 4,
    // A title bar with maximise too, for a window that grows (instead of kFixedTitleBar).
    kGrowingTitleBar = 8,
};
void setUpForm(QWidget &form, const QString &name, unsigned traits);

// The two looks of a field: the window colour for a field that takes input, the grey of a
// scroll bar for one that does not.
QColor fieldWindowColor();
QColor fieldScrollBarColor();
void setFieldColor(QLineEdit *field, const QColor &color);
// Enables a field in the window colour, or disables it in grey.
void setFieldOpen(QLineEdit *field, bool open);

} // namespace vortella
