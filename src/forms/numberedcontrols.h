#pragma once

#include <QString>

#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vortella {

class EditField;

// One kind of a window's controls by number: Edit3 is number 3 of the kind "Edit".
template<class Control>
class NumberedList
{
public:
    explicit NumberedList(const char *kind) : m_kind(kind) {}

    // Names the control after its kind and number and keeps it under that number.
    Control *add(int n, Control *control)
    {
        control->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(m_kind)).arg(n));
        if (static_cast<size_t>(n) >= m_items.size())
            m_items.resize(static_cast<size_t>(n) + 1, nullptr);
        m_items[static_cast<size_t>(n)] = control;
        return control;
    }
    Control *at(int n) const { return m_items.at(static_cast<size_t>(n)); }

private:
    const char *m_kind;
    std::vector<Control *> m_items;
};

// The numbered controls a window's handlers and tests address: edit(3) is Edit3.
class NumberedControls
{
public:
    QLineEdit *edit(int n) const;
    QLabel *label(int n) const;
    QCheckBox *checkBox(int n) const;
    QGroupBox *groupBox(int n) const;
    QScrollBar *scrollBar(int n) const;
    QPushButton *button(int n) const;

protected:
    NumberedList<EditField> m_edits{"Edit"};
    NumberedList<QLabel> m_labels{"Label"};
    NumberedList<QCheckBox> m_checkBoxes{"CheckBox"};
    NumberedList<QGroupBox> m_groupBoxes{"GroupBox"};
    NumberedList<QScrollBar> m_scrollBars{"ScrollBar"};
    NumberedList<QPushButton> m_buttons{"Button"};
};

} // namespace vortella
