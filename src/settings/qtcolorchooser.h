#pragma once

#include "settings/core/colorchooser.h"

class QWidget;

namespace vortella {

// Qt's own colour dialog (never the desktop's native one), modal over its parent.
class QtColorChooser : public ColorChooser
{
public:
    explicit QtColorChooser(QWidget *parent) : m_parent(parent) {}
    std::optional<QColor> choose(const QColor &initial) override;

private:
    QWidget *m_parent;
};

} // namespace vortella
