#pragma once

#include "hosts/printdialogs.h"

#include <QCoreApplication>

class QWidget;

namespace vortella {

// Qt's print dialog and print preview on the system's printers, and a small dialog of the
// worksheet's two choices. Pages get margins of 15 mm.
class QtPrintDialogs : public PrintDialogs
{
    Q_DECLARE_TR_FUNCTIONS(QtPrintDialogs)

public:
    explicit QtPrintDialogs(QWidget *parent) : m_parent(parent) {}

    std::optional<WorksheetOptions> worksheetOptions(const WorksheetOptions &start) override;
    bool print(const PagePainter &paint) override;
    void preview(const PagePainter &paint) override;

private:
    QWidget *m_parent;
};

} // namespace vortella
