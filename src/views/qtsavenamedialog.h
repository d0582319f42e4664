#pragma once

#include "views/core/picturesave.h"

class QWidget;

namespace vortella {

// Qt's own save dialog. It asks before replacing the file it shows.
class QtSaveNameDialog : public SaveNameDialog
{
public:
    explicit QtSaveNameDialog(QWidget *parent) : m_parent(parent) {}
    QString saveFileName(const QString &filter, const QString &folder) override;
    QString saveFileName(const QString &filters, QString &selectedFilter,
                         const QString &folder) override;

private:
    QWidget *m_parent;
};

} // namespace vortella
