/*
 * Forwards to Qt, so callers can beep without including QApplication themselves.
 */
#include "hosts/widgets/beep.h"

#include <QApplication>

namespace vortella {

void beep()
{
    QApplication::beep();
}

} // namespace vortella
