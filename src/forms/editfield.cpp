/*
 * Emits clicked() when the left button is released inside the field, after QLineEdit's own
 * handling.
 */
#include "forms/editfield.h"

#include <QMouseEvent>

namespace vortella {

void EditField::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace vortella
