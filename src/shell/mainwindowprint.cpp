// The main window's worksheet: written as a PDF file, printed, previewed.

#include "shell/mainwindow.h"

#include "base/handlerguard.h"
#include "base/inputerror.h"
#include "hosts/dialogs.h"
#include "hosts/widgets/qtprintdialogs.h"
#include "lesson/core/lessonmenu.h"
#include "model/modelstate.h"
#include "print/core/vectorfile.h"
#include "session/session.h"

#include <QCheckBox>
#include <QDir>
#include <QPrinter>

#include <functional>
#include <new>

namespace vortella {

void MainWindow::setPrintDialogs(PrintDialogs *dialogs)
{
    m_printDialogs = dialogs;
}

PrintDialogs &MainWindow::printDialogs()
{
    if (m_printDialogs)
        return *m_printDialogs;
    if (!m_realPrintDialogs)
        m_realPrintDialogs = std::make_unique<QtPrintDialogs>(this);
    return *m_realPrintDialogs;
}

std::optional<Worksheet> MainWindow::worksheetOfBuild()
{
    const ModelState &m = m_session.model();
    if (!m.dataReady || !m.built) {
        m_session.dialogs().message(
            tr("Массив данных не сформирован!\rНажмите клавишу \"Построение изображения\"!"));
        return std::nullopt;
    }
    const QString title = m_lessons.lessonTitle();
    const WorksheetInput input{m,
                               m_session.drawingMode(),
                               m_session.colors(),
                               m_session.curves(),
                               {m_circularBox->isChecked(), m_radiansBox->isChecked(),
                                m_periodsBox->isChecked(), m.period},
                               fixedScale(),
                               title.isEmpty() ? WorksheetText::programCaption() : title,
                               m_lessons.lessonNote()};
    return composeWorksheet(input);
}

namespace {

// Runs `use` with the worksheet of the build and the choices the user confirmed, starting
// from (and keeping) the last ones; nothing when there is no build or the choices were
// cancelled.
template <typename Use>
void withWorksheet(std::optional<Worksheet> sheet, PrintDialogs &print, WorksheetOptions &kept,
                   Use use)
{
    if (!sheet)
        return;
    const std::optional<WorksheetOptions> options = print.worksheetOptions(kept);
    if (!options)
        return;
    kept = *options;
    use(*sheet, *options);
}

// Paints the worksheet onto a printer's or a preview's pages. Memory that runs out on the way
// is not let through the print dialog's painter, whose end would then run in its destructor:
// a print run is abandoned, and the failure raised again once the dialog is done.
class WorksheetPages
{
public:
    WorksheetPages(const Worksheet &sheet, const WorksheetOptions &options)
        : m_sheet(sheet), m_options(options)
    {
    }

    void operator()(QPagedPaintDevice &device, QPainter &painter)
    {
        try {
            paintWorksheet(painter, device, m_sheet, m_options);
        } catch (const std::bad_alloc &) {
            m_outOfMemory = true;
            if (auto *printer = dynamic_cast<QPrinter *>(&device))
                printer->abort();
        }
    }

    void raiseFailure() const
    {
        if (m_outOfMemory)
            throw std::bad_alloc();
    }

private:
    const Worksheet &m_sheet;
    const WorksheetOptions &m_options;
    bool m_outOfMemory = false;
};

} // namespace

void MainWindow::saveWorksheet()
{
    runGuarded(m_session.dialogs(), [this] {
        withWorksheet(worksheetOfBuild(), printDialogs(), m_worksheetOptions,
                      [this](const Worksheet &sheet, const WorksheetOptions &options) {
                          const QString path = m_session.dialogs().saveFileName(
                              {tr("Рабочий лист"), QDir::homePath(), tr("Документ PDF (*.pdf)"),
                               QStringLiteral("pdf")});
                          if (path.isEmpty())
                              return;
                          const QString failure =
                              writeWholeFile(worksheetPdf(sheet, options, systemPaper()), path);
                          if (!failure.isEmpty())
                              m_session.dialogs().message(
                                  tr("Не удалось сохранить рабочий лист в файл %1:\r%2")
                                      .arg(QDir::toNativeSeparators(path), failure));
                      });
    });
}

void MainWindow::printWorksheet()
{
    runGuarded(m_session.dialogs(), [this] {
        withWorksheet(worksheetOfBuild(), printDialogs(), m_worksheetOptions,
                      [this](const Worksheet &sheet, const WorksheetOptions &options) {
                          WorksheetPages pages(sheet, options);
                          printDialogs().print(std::ref(pages));
                          pages.raiseFailure();
                      });
    });
}

void MainWindow::previewWorksheet()
{
    runGuarded(m_session.dialogs(), [this] {
        withWorksheet(worksheetOfBuild(), printDialogs(), m_worksheetOptions,
                      [this](const Worksheet &sheet, const WorksheetOptions &options) {
                          WorksheetPages pages(sheet, options);
                          printDialogs().preview(std::ref(pages));
                          pages.raiseFailure();
                      });
    });
}

} // namespace vortella
