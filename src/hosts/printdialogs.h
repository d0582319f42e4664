#pragma once

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPainter;

namespace vortella {

// The choices of a worksheet: the readouts filled in, or cells left empty for the student;
// each curve with its own dash pattern for a black-and-white print.
struct WorksheetOptions
{
    bool answers = true;
    bool monochrome = false;
    bool operator==(const WorksheetOptions &) const = default;
};

// Paints the pages onto a paged device (a printer, a preview's pages) with a painter already
// active on it.
using PagePainter = std::function<void(QPagedPaintDevice &device, QPainter &painter)>;

// The dialogs of printing: the worksheet's choices, the system's print dialog and the print
// preview. The windows get Qt's; tests script the answers.
class PrintDialogs
{
public:
    virtual ~PrintDialogs() = default;
    // Asks for the worksheet's choices, starting from `start`; none when cancelled.
    virtual std::optional<WorksheetOptions> worksheetOptions(const WorksheetOptions &start) = 0;
    // The system's print dialog, then the pages onto the printer chosen; false when cancelled.
    virtual bool print(const PagePainter &paint) = 0;
    // The pages in a print preview, from which the user may print them.
    virtual void preview(const PagePainter &paint) = 0;
};

} // namespace vortella
