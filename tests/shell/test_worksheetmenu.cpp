// The menu «Файл»'s worksheet: written as a PDF file, printed onto a PDF printer, previewed,
// with the choices asked first and kept; and the enlarged view's picture printed alone.

#include "shell/formfixture.h"

#include "hosts/printdialogs.h"
#include "hosts/widgets/imagecontrol.h"
#include "platform/systemmemory.h"
#include "views/enlargedview.h"

#include <QAction>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortella;
using namespace vortella::testing;

namespace {

// Answers the worksheet's choices from a script and prints onto a PDF printer (Qt's own
// QPrinter::PdfFormat) where a file is named; without one the print dialog is cancelled.
class ScriptedPrintDialogs : public PrintDialogs
{
public:
    std::optional<WorksheetOptions> worksheetOptions(const WorksheetOptions &start) override
    {
        starts.push_back(start);
        return choice;
    }
    bool print(const PagePainter &paint) override
    {
        ++printed;
        if (printTo.isEmpty())
            return false;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printTo);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        QPainter painter(&printer);
        paint(printer, painter);
        return true;
    }
    void preview(const PagePainter &paint) override
    {
        ++previewed;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printTo.isEmpty() ? QStringLiteral("preview.pdf") : printTo);
        QPainter painter(&printer);
        paint(printer, painter);
    }

    std::optional<WorksheetOptions> choice = WorksheetOptions{};
    QString printTo;
    std::vector<WorksheetOptions> starts;
    int printed = 0;
    int previewed = 0;
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text of a PDF file by poppler's pdftotext; empty when it is not installed.
QString pdfText(const QString &path)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (program.isEmpty())
        return QString();
    QProcess p;
    p.start(program, {path, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestWorksheetMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void testNeedsBuild();
    void testSaveWorksheet_data();
    void testSaveWorksheet();
    void testChoicesCancelled();
    void testPrintToPdfPrinter();
    void testPreview();
    void testEnlargedPictureAlone();
    void testMemoryShort();

private:
    QAction *item(const char *name) const
    {
        return f->form->findChild<QAction *>(QString::fromLatin1(name));
    }
    void build()
    {
        f->setTexts({QStringLiteral("16=0,02")});
        f->form->buildClicked();
        QVERIFY(f->model().dataReady);
        f->dialogs.clear();
    }

    // The orthogonal picture clicked: the enlarged view shows it.
    EnlargedView *enlargeOrthogonal()
    {
        EnlargedView *view = f->owner.enlargedView();
        QTest::mouseClick(f->form->orthogonalPicture(), Qt::LeftButton, {},
                          f->form->orthogonalPicture()->rect().center());
        view->redrawTimerFired();
        return view;
    }

    std::unique_ptr<FormFixture> f;
    ScriptedPrintDialogs print;
    QTemporaryDir dir;
};

void TestWorksheetMenu::init()
{
    f = std::make_unique<FormFixture>();
    print = ScriptedPrintDialogs();
    f->form->setPrintDialogs(&print);
    f->owner.enlargedView()->setPrintDialogs(&print);
}

void TestWorksheetMenu::cleanup()
{
    setAvailableMemoryForTesting(std::nullopt);
    f.reset();
}

// Before a build there is nothing to put on paper: the window's message, nothing asked.
void TestWorksheetMenu::testNeedsBuild()
{
    for (const char *name : {"WorksheetItem", "PrintItem", "PreviewItem"}) {
        f->dialogs.clear();
        QVERIFY(item(name));
        item(name)->trigger();
        QCOMPARE(f->dialogs.messages(),
                 QStringList{QStringLiteral("Массив данных не сформирован!\rНажмите клавишу "
                                            "\"Построение изображения\"!")});
    }
    QVERIFY(print.starts.empty());
    QCOMPARE(item("PrintItem")->shortcut(), QKeySequence(QKeySequence::Print));
}

void TestWorksheetMenu::testSaveWorksheet_data()
{
    QTest::addColumn<bool>("answers");
    QTest::newRow("answers") << true;
    QTest::newRow("without answers") << false;
}

// The file the dialog names: one page, the program's caption (no lesson), the values, and the
// readouts only with answers.
void TestWorksheetMenu::testSaveWorksheet()
{
    QFETCH(bool, answers);
    build();
    print.choice = WorksheetOptions{answers, false};
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    f->dialogs.queueFileName(path);
    item("WorksheetItem")->trigger();
    QVERIFY2(f->dialogs.messages().isEmpty(), qPrintable(f->dialogs.messages().join(' ')));
    const QByteArray pdf = readAll(path);
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.contains("/Count 1"));
    const QString text = pdfText(path);
    if (text.isEmpty())
        QSKIP("no pdftotext (poppler-utils) to read the text with");
    QVERIFY2(text.contains(QStringLiteral("Vortella - Сложение гармонических колебаний")),
             qPrintable(text));
    // The start-up values: w1 = 10,1 rad/s, tmax 50 periods.
    QVERIFY2(text.contains(QStringLiteral("10,1 рад/с")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("50 пер.")));
    QVERIFY(text.contains(QStringLiteral("0,02 пер.")));
    QCOMPARE(text.contains(QStringLiteral("Частота биений")), true);
    QCOMPARE(text.contains(QStringLiteral("0,0159155 Гц")), answers);  // the beat frequency
}

// Cancelled choices ask for no file; the choices made are offered again the next time.
void TestWorksheetMenu::testChoicesCancelled()
{
    build();
    print.choice = std::nullopt;
    item("WorksheetItem")->trigger();
    QVERIFY(f->dialogs.fileQuestions().isEmpty());
    print.choice = WorksheetOptions{false, true};
    f->dialogs.queueFileName(QString());  // the file dialog cancelled
    item("WorksheetItem")->trigger();
    item("PreviewItem")->trigger();
    QCOMPARE(print.starts.size(), 3u);
    QCOMPARE(print.starts[0], WorksheetOptions{});
    QCOMPARE(print.starts[2], (WorksheetOptions{false, true}));
    QCOMPARE(print.previewed, 1);
}

// Printing onto a PDF printer gives the worksheet's page.
void TestWorksheetMenu::testPrintToPdfPrinter()
{
    build();
    print.printTo = dir.filePath(QStringLiteral("printed.pdf"));
    item("PrintItem")->trigger();
    QCOMPARE(print.printed, 1);
    const QByteArray pdf = readAll(print.printTo);
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.contains("/Count 1"));
    QVERIFY(!pdf.contains("/Subtype /Image"));
    const QString text = pdfText(print.printTo);
    if (!text.isEmpty())
        QVERIFY(text.contains(QStringLiteral("Исходные данные")));
}

void TestWorksheetMenu::testPreview()
{
    build();
    print.printTo = dir.filePath(QStringLiteral("preview.pdf"));
    item("PreviewItem")->trigger();
    QCOMPARE(print.previewed, 1);
    QVERIFY(readAll(print.printTo).contains("/Count 1"));
}

// The enlarged view prints its picture alone, as lines: one page without text or raster.
void TestWorksheetMenu::testEnlargedPictureAlone()
{
    build();
    EnlargedView *view = enlargeOrthogonal();
    print.printTo = dir.filePath(QStringLiteral("picture.pdf"));
    QAction *printItem = view->findChild<QAction *>(QStringLiteral("PrintItem"));
    QVERIFY(printItem);
    printItem->trigger();
    QVERIFY2(f->dialogs.messages().isEmpty(), qPrintable(f->dialogs.messages().join(' ')));
    QCOMPARE(print.printed, 1);
    const QByteArray pdf = readAll(print.printTo);
    QVERIFY(pdf.contains("/Count 1"));
    QVERIFY(!pdf.contains("/Subtype /Image"));
    QVERIFY(!pdf.contains("/FontFile2"));
}

// When the system cannot give the memory the pictures' lines will take, the worksheet and the
// enlarged view's print say so in the window's box, with the step count, before anything is
// asked or written.
void TestWorksheetMenu::testMemoryShort()
{
    build();
    EnlargedView *view = enlargeOrthogonal();
    f->dialogs.clear();
    setAvailableMemoryForTesting(1000);
    const QString path = dir.filePath(QStringLiteral("short.pdf"));
    print.printTo = path;
    f->dialogs.queueFileName(path);
    QAction *printPicture = view->findChild<QAction *>(QStringLiteral("PrintItem"));
    QVERIFY(printPicture);
    for (QAction *action : {item("WorksheetItem"), item("PrintItem"), item("PreviewItem"), printPicture})
        action->trigger();
    const QString message =
        QStringLiteral("Внимание! Недостаточно памяти для %1 расчетных точек.\r"
                       "Уменьшите интервал времени или увеличьте шаг.")
            .arg(f->model().stepCount + 1);
    QCOMPARE(f->dialogs.messages(), QStringList(4, message));
    QVERIFY(print.starts.empty());
    QCOMPARE(print.printed + print.previewed, 0);
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestWorksheetMenu)
#include "test_worksheetmenu.moc"
