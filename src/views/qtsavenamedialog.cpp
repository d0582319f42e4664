#include "views/qtsavenamedialog.h"

#include <QFileDialog>

namespace vortella {

QString QtSaveNameDialog::saveFileName(const QString &filter)
{
    return QFileDialog::getSaveFileName(m_parent, QStringLiteral("Сохранить изображение"),
                                        QString(), filter);
}

} // namespace vortella
