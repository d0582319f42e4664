/*
 * Stacks radio buttons in a frame and merges their toggled signals into one clicked() for the
 * group.
 */
#include "forms/radiogroup.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace vortella {

RadioGroup::RadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 4);
    layout->setSpacing(2);
    for (const QString &text : items) {
        auto *button = new QRadioButton(text, this);
        layout->addWidget(button);
        m_items.push_back(button);
        // Unlike a button's own clicked, toggled also fires when setItemIndex changes the
        // selection.
        connect(button, &QRadioButton::toggled, this, &RadioGroup::itemToggled);
    }
}

int RadioGroup::itemIndex() const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

void RadioGroup::setItemIndex(int index)
{
    // An index out of range, -1 included, leaves the selection alone, so this cannot clear it;
    // choosing the item already selected emits nothing.
    if (index >= 0 && index < count())
        item(index)->setChecked(true);
}

void RadioGroup::itemToggled(bool checked)
{
    // The item losing its selection toggles too; report the change once, for the new one.
    if (checked)
        emit clicked();
}

} // namespace vortella
