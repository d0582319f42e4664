/*
 * Asks for a picture's file name through Qt's static save dialog, whose empty answer on cancel is
 * passed on unchanged.
 */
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

QString QtSaveNameDialog::saveFileName(const QString &filters, QString &selectedFilter,
                                       const QString &folder)
{
    // Qt preselects the filter named here and overwrites it with the user's choice; "A (*.a);;B
    // (*.b)" starts at "A (*.a)".
    selectedFilter = filters.section(QStringLiteral(";;"), 0, 0);
    return QFileDialog::getSaveFileName(
        m_parent, QCoreApplication::translate("QtSaveNameDialog", "Сохранить изображение"),
        folder, filters, &selectedFilter);
}

} // namespace vortella
