/*
 * Runs Qt's modal save dialog over m_parent and returns the chosen path, or a null string on
 * cancel.
 */
#include "views/qtsavenamedialog.h"

#include <QCoreApplication>

#include <QFileDialog>

namespace vortella {

QString QtSaveNameDialog::saveFileName(const QString &filter)
{
    return QFileDialog::getSaveFileName(
        m_parent, QCoreApplication::translate("QtSaveNameDialog", "Сохранить изображение"),
        QString(), filter);
}

} // namespace vortella
