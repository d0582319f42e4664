/*
 * Asks for the worksheet's options and sends pages drawn by the caller's function to a printer or
 * a preview. Printing and preview both start from a high-resolution printer with the same margins,
 * then hand the caller's function that printer and an active painter. Each dialog is modal and
 * lives on the stack, so no settings are kept here from one call to the next.
 */
#include "hosts/widgets/qtprintdialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QVBoxLayout>

namespace vortella {

namespace {

constexpr double kMarginMillimetres = 15;

void prepare(QPrinter &printer)
{
    printer.setPageMargins(QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                                     kMarginMillimetres),
                           QPageLayout::Millimeter);
}

} // namespace

std::optional<WorksheetOptions> QtPrintDialogs::worksheetOptions(const WorksheetOptions &start)
{
    QDialog dialog(m_parent);
    dialog.setObjectName(QStringLiteral("WorksheetDialog"));
    dialog.setWindowTitle(tr("Рабочий лист"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *noAnswers = new QCheckBox(tr("без ответов (пустые клетки измерений для ученика)"), &dialog);
    noAnswers->setObjectName(QStringLiteral("NoAnswersBox"));
    // The box is worded the other way round from the option, so the value is inverted here and
    // again on return: answers == true gives an unticked box, which returns true if left alone.
    noAnswers->setChecked(!start.answers);
    auto *monochrome = new QCheckBox(tr("для чёрно-белой печати (у каждой линии свой штрих)"), &dialog);
    monochrome->setObjectName(QStringLiteral("MonochromeBox"));
    monochrome->setChecked(start.monochrome);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(noAnswers);
    layout->addWidget(monochrome);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return WorksheetOptions{!noAnswers->isChecked(), monochrome->isChecked()};
}

bool QtPrintDialogs::print(const PagePainter &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer);
    QPrintDialog dialog(&printer, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QPainter painter;
    // A painter that cannot start or finish gives false, the same result as a cancelled dialog.
    if (!painter.begin(&printer))
        return false;
    paint(printer, painter);
    return painter.end();
}

void QtPrintDialogs::preview(const PagePainter &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer);
    QPrintPreviewDialog dialog(&printer, m_parent);
    dialog.setObjectName(QStringLiteral("PrintPreview"));
    // The preview may ask for its pages more than once, so paint must be repeatable. Capturing by
    // reference holds because exec() keeps this frame alive; the painter's destructor finishes
    // each run.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter *pages) {
        QPainter painter(pages);
        paint(*pages, painter);
    });
    dialog.resize(900, 800);
    dialog.exec();
}

} // namespace vortella
