#include "views/qtsavenamedialog.h"

#include <QCoreApplication>

#include <QFileDialog>

namespace vortella {

QString QtSaveNameDialog::saveFileName(const QString &filter, const QString &folder)
{
    return QFileDialog::getSaveFileName(
        m_parent, QCoreApplication::translate("QtSaveNameDialog", "Сохранить изображение"),
        folder, filter);
}

} // namespace vortella
