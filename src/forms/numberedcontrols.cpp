/*
 * Looks up a window's controls by kind and number: a number that is negative or past the end of
 * its list throws std::out_of_range, while an unused one below the end yields nullptr.
 */
#include "forms/numberedcontrols.h"

#include "forms/editfield.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace vortella {

QLineEdit *NumberedControls::edit(int n) const { return m_edits.at(n); }
QLabel *NumberedControls::label(int n) const { return m_labels.at(n); }
QCheckBox *NumberedControls::checkBox(int n) const { return m_checkBoxes.at(n); }
QGroupBox *NumberedControls::groupBox(int n) const { return m_groupBoxes.at(n); }
QScrollBar *NumberedControls::scrollBar(int n) const { return m_scrollBars.at(n); }
QPushButton *NumberedControls::button(int n) const { return m_buttons.at(n); }

} // namespace vortella
