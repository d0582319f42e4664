#pragma once

#include <QGroupBox>
#include <QStringList>

#include <vector>

class QRadioButton;

namespace vortella {

// A framed set of exclusive choices addressed by index, the first item being 0.
class RadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    RadioGroup(const QString &caption, const QStringList &items, QWidget *parent = nullptr);

    // The selected item, -1 when none is selected.
    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton *item(int index) const { return m_items.at(static_cast<size_t>(index)); }
    int count() const { return static_cast<int>(m_items.size()); }

signals:
    // The selection changed, by the user or by code.
    void clicked();

private:
    void itemToggled(bool checked);

    std::vector<QRadioButton *> m_items;
};

} // namespace vortella
