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

QString QtSaveNameDialog::saveFileName(const QString &filters, QString &selectedFilter)
{
    selectedFilter = filters.section(QStringLiteral(";;"), 0, 0);
    return QFileDialog::getSaveFileName(
        m_parent, QCoreApplication::translate("QtSaveNameDialog", "Сохранить изображение"),
        QString(), filters, &selectedFilter);
}

} // namespace vortella
