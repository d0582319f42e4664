#pragma once

#include "hosts/printdialogs.h"
#include "measure/core/readouttable.h"
#include "print/core/picturescene.h"
#include "print/core/vectorfile.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QString>

#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace vortella {

struct ModelState;
struct DrawingMode;
struct ColorTable;
struct CurveSwitches;

// What a worksheet is made of: the values of the last build as the main window would show
// them, both pictures, the readouts of the figure.
struct WorksheetInput
{
    const ModelState &model;
    const DrawingMode &mode;
    const ColorTable &colors;
    const CurveSwitches &curves;
    // The window's unit switches; the values are shown in these units and in the others.
    measure::DisplayUnits units;
    bool fixedScale = true;
    QString title;  // the lesson's title, else the program's caption
    QString note;
};

// One line of the values table: the value in the interface's units, and converted.
struct WorksheetValue
{
    QString name, value, other;
};

// A worksheet ready to be painted on any paged device (a PDF file, a printer, a preview).
struct Worksheet
{
    QString title, note;
    std::vector<WorksheetValue> values;
    PictureDrawing dimetric, orthogonal;
    QSizeF pictureMillimetres;
    std::vector<measure::ReadoutRow> readouts;
    QString footer;  // the program's name and version
};

class WorksheetText
{
    Q_DECLARE_TR_FUNCTIONS(WorksheetText)

public:
    // The worksheet's texts are translated in this class's name.
    // "Масштаб: 1 единица амплитуды = 23,4 мм".
    static QString scaleCaption(double millimetresPerUnit);
    // The heading of a worksheet without a lesson title: the main window's caption.
    static QString programCaption();
};

// Both pictures are drawn for boxes of this size on paper (side by side on an A4 or Letter
// page), on a grid of 96 pixels an inch.
inline const QSizeF kWorksheetPictureMillimetres(86, 62);

// Throws InputError when the points cannot be had, PictureMemoryError when the memory of both
// pictures' lines and their page cannot.
Worksheet composeWorksheet(const WorksheetInput &input);

// A text as the worksheet set it: the box it was given and the box it took (larger where it
// did not fit and was cut off).
struct WorksheetTextBox
{
    QRectF given, needed;
    QString text;
};

// Paints the worksheet onto the device's pages from its first one (painter active on device),
// noting each text it sets in `drawn` when given. The number of pages it took.
int paintWorksheet(QPainter &painter, QPagedPaintDevice &device, const Worksheet &sheet,
                   const WorksheetOptions &options, std::vector<WorksheetTextBox> *drawn = nullptr);

// The worksheet as a PDF document on the given paper, fonts embedded. Throws std::bad_alloc
// when memory runs out on the way, nothing of the document kept.
QByteArray worksheetPdf(const Worksheet &sheet, const WorksheetOptions &options,
                        const QPageSize &paper);

// Paints the scene alone, as large as the page allows, centred: an enlarged picture printed.
void paintPictureOnPage(QPainter &painter, QPagedPaintDevice &device, const VectorScene &scene,
                        const VectorStyle &style);

// The system's paper: Letter where the locale measures in inches (the United States), else A4.
QPageSize systemPaper();

} // namespace vortella
