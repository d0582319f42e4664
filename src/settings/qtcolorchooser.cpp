/*
 * Asks for a colour with Qt's dialog and turns the invalid colour that Qt returns on cancel into
 * an empty result.
 */
#include "settings/qtcolorchooser.h"

#include <QColorDialog>

namespace vortella {

std::optional<QColor> QtColorChooser::choose(const QColor &initial)
{
    const QColor chosen = QColorDialog::getColor(initial, m_parent, QString(),
                                                 QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

} // namespace vortella
