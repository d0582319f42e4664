/*
 * Builds a printable sheet from a model: its input values, two projections of the figure and a
 * table of measurements. composeWorksheet first gathers everything into a Worksheet that no longer
 * depends on a page; paintWorksheet then lays it out on any paged device, and worksheetPdf runs
 * that painting into a PDF held in memory. The layout works in device dots and goes through one
 * PageFlow, whose cursor moves down the page and which starts new pages. Blocks set side by side
 * are drawn at a cursor that stays still, so their caller reserves the room first and advances
 * afterwards.
 */
#include "print/core/worksheet.h"

#include "base/numberformat.h"
#include "base/rounding.h"
#include "measure/core/readouts.h"
#include "model/modelstate.h"
#include "print/core/documentdevice.h"
#include "print/core/vectormemory.h"
#include "render/drawcontext.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <numbers>

namespace vortella {

namespace {

constexpr double kMarginMillimetres = 15;
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kDegrees = 180 / std::numbers::pi;

// "45°", but "45 град.", "0,5 рад/с", as the readouts write them.
QString withUnit(double value, const QString &unit)
{
    // A unit that begins with the degree sign stands right against the number; other units get a
    // space.
    const bool sign = unit.startsWith(QChar(0x00B0));
    return measure::ReadoutTable::number(value) + (sign ? QString() : QStringLiteral(" ")) + unit;
}

// Each row holds the value in the unit chosen in the interface, then in the other one. The order
// of the twelve rows matters: paintWorksheet cuts the list in the middle, which puts the
// amplitudes, frequencies and phases on the left and times, angles and R on the right.
std::vector<WorksheetValue> valueRows(const ModelState &m, const measure::DisplayUnits &units)
{
    // The oscillations of the last build go first; the sampled ones serve only when there is no
    // build.
    const Oscillations o = m.built.value_or(m.sampled);
    const QString hz = WorksheetText::tr("Гц"), radPerS = WorksheetText::tr("рад/с"), degrees = WorksheetText::tr("град."), radians = WorksheetText::tr("рад"),
                  seconds = WorksheetText::tr("с");
    const auto periods = [](double count) { return measure::ReadoutTable::periods(count); };
    std::vector<WorksheetValue> rows;
    const auto plain = [](double v) { return measure::ReadoutTable::number(v); };
    rows.push_back({QStringLiteral("A1"), plain(o.A1), QString()});
    rows.push_back({QStringLiteral("A2"), plain(o.A2), QString()});
    for (int k = 0; k < 2; ++k) {
        const double w = k == 0 ? o.w1 : o.w2;
        const QString n = QString::number(k + 1);
        // w is kept in radians per second, so the frequency in hertz is w / 2π: a w of 6.283 is
        // shown as about 1 Hz.
        if (units.circular)
            rows.push_back({QStringLiteral("w") + n, withUnit(w, radPerS), withUnit(w / kTwoPi, hz)});
        else
            rows.push_back({QStringLiteral("f") + n, withUnit(w / kTwoPi, hz), withUnit(w, radPerS)});
    }
    for (int k = 0; k < 2; ++k) {
        const double fi = k == 0 ? o.fi1 : o.fi2;
        const QString name = QStringLiteral("fi") + QString::number(k + 1);
        if (units.radians)
            rows.push_back({name, withUnit(fi, radians), withUnit(fi * kDegrees, degrees)});
        else
            rows.push_back({name, withUnit(fi * kDegrees, degrees), withUnit(fi, radians)});
    }
    const std::pair<QString, double> times[] = {
        {WorksheetText::tr("t нач."), o.tmin}, {WorksheetText::tr("t кон."), o.tmax}, {WorksheetText::tr("шаг"), m.step}};
    for (const auto &[name, t] : times) {
        // Times can be counted in periods only when there is a period above zero; otherwise they
        // stay in seconds and the other column is left empty, which also avoids a division by
        // zero.
        if (units.periods && units.period > 0)
            rows.push_back({name, periods(t / units.period), withUnit(t, seconds)});
        else
            rows.push_back({name, withUnit(t, seconds),
                            units.period > 0 ? periods(t / units.period) : QString()});
    }
    // The view angles put degrees first whatever the radians switch says; that switch governs the
    // phases only.
    rows.push_back({QStringLiteral("Alfa"), withUnit(m.alfa * kDegrees, degrees),
                    withUnit(m.alfa, radians)});
    rows.push_back({QStringLiteral("Beta"), withUnit(m.beta * kDegrees, degrees),
                    withUnit(m.beta, radians)});
    rows.push_back({QStringLiteral("R"), plain(m.R), QString()});
    return rows;
}

// Draws from the top of the page down, starting a page when a block does not fit.
class PageFlow
{
public:
    // The device's size and resolution are read once here, so its page layout must be set before
    // and stay the same while the flow is in use.
    PageFlow(QPainter &painter, QPagedPaintDevice &device, const QString &footer,
             std::vector<WorksheetTextBox> *drawn)
        : m_painter(painter), m_device(device), m_footer(footer), m_drawn(drawn)
    {
        // Dots to the millimetre, used across as well as down: at 1200 dots an inch it is about
        // 47.24.
        m_dots = device.logicalDpiY() / 25.4;
        m_width = device.width();
        // Blocks end 8 mm above the foot of the page, clear of the footer, which takes the last 5
        // mm.
        m_bottom = device.height() - mm(8);
    }

    double mm(double millimetres) const { return millimetres * m_dots; }
    double width() const { return m_width; }
    double y() const { return m_y; }
    void advance(double by) { m_y += by; }
    int pages() const { return m_pages; }
    QPainter &painter() { return m_painter; }

    // Room for `height` below the cursor, on a new page when this one has not.
    void need(double height)
    {
        // A block taller than a whole page is drawn anyway when the cursor is at the top: a new
        // page would give it no more room and leave an empty one behind.
        if (m_y + height <= m_bottom || m_y == 0)
            return;
        // The footer must be drawn before newPage and before the count goes up, as it belongs to
        // the page being left and prints that page's number.
        finishPage();
        m_device.newPage();
        ++m_pages;
        m_y = 0;
    }
    // Draws the footer and page number on the current page. need() calls it for each page it
    // leaves; the last page has no successor, so paintWorksheet calls it once at the end.
    void finishPage()
    {
        QFont font = sansSerif(8);
        m_painter.setFont(font);
        m_painter.setPen(QColor(90, 90, 90));
        const QRectF line(0, m_device.height() - mm(5), m_width, mm(5));
        text(line, Qt::AlignLeft | Qt::AlignBottom, m_footer);
        text(line, Qt::AlignRight | Qt::AlignBottom, QString::number(m_pages));
        m_painter.setPen(Qt::black);
    }

    // A paragraph in the given font, wrapped to the width; returns its height.
    double paragraph(const QString &text, const QFont &font, double indent = 0)
    {
        m_painter.setFont(font);
        // The height is practically unlimited, so the measured box tells how tall the wrapped text
        // really is.
        const QRectF room(indent, 0, m_width - indent, 1e7);
        const QRectF box = m_painter.boundingRect(room, Qt::TextWordWrap, text);
        need(box.height());
        this->text(QRectF(indent, m_y, m_width - indent, box.height() + 1), Qt::TextWordWrap, text);
        m_y += box.height();
        return box.height();
    }

    // Text drawn into `box` in the painter's font, with the room it needed noted.
    void text(const QRectF &box, int flags, const QString &text)
    {
        m_painter.drawText(box, flags, text);
        // The text is measured a second time only when a caller asked for the list.
        if (m_drawn)
            m_drawn->push_back({box, m_painter.boundingRect(box, flags, text), text});
    }

    static QFont sansSerif(double points, bool bold = false)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        // Where DejaVu Sans is not installed, the hint asks for another sans serif face.
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(points);
        font.setBold(bold);
        // No shaping, so no ligature joins "fi": the text of the PDF holds the value names as
        // typed, for a search or a copy.
        font.setStyleStrategy(QFont::PreferNoShaping);
        return font;
    }

private:
    QPainter &m_painter;
    QPagedPaintDevice &m_device;
    QString m_footer;
    double m_dots = 1;
    double m_width = 0;
    double m_bottom = 0;
    // The cursor, in dots from the top of the current page.
    double m_y = 0;
    // The number of the current page, from 1, and so also the count of pages so far.
    int m_pages = 1;
    // Not owned; null when nobody wants the texts noted.
    std::vector<WorksheetTextBox> *m_drawn = nullptr;
};

// A table of three columns (name, value, the value in the other units), `left` from the left
// edge and `width` wide. A row is a line, or as many as its longest cell wraps to. With
// `flowing` the rows go on on a new page where this one ends and the cursor moves below the
// table; otherwise the table is drawn where the cursor stands, which stays. Its height.
double table(PageFlow &flow, double left, double width, const QStringList &header,
             const std::vector<std::array<QString, 3>> &rows, const std::array<double, 3> &share,
             bool flowing, const std::vector<QString> &sections = {})
{
    QPainter &p = flow.painter();
    const QFont body = PageFlow::sansSerif(9), bold = PageFlow::sansSerif(9, true);
    // Measured for the painter's device, so the height comes in its dots and not in those of a
    // screen.
    const double lineHeight = QFontMetricsF(body, p.device()).height();
    const double rowHeight = lineHeight * 1.4;
    const double pad = flow.mm(1.5);
    const double widths[3] = {width * share[0], width * share[1], width * share[2]};
    const QPen grid(QColor(120, 120, 120), flow.mm(0.2));
    const int flags = Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap;
    const double top = flow.y();
    double y = top;
    // The height a text needs set into `textWidth`, with the room a one-line row leaves.
    const auto needed = [&](const QString &text, const QFont &font, double textWidth) {
        p.setFont(font);
        const QRectF box = p.boundingRect(QRectF(0, 0, textWidth, 1e7), flags, text);
        // Every row keeps 0.4 of a line spare around its text: one line of text makes a row 1.4
        // lines high, two lines make it 2.4.
        return std::max(rowHeight, box.height() + rowHeight - lineHeight);
    };
    // Gives the box of the next row. `keep` is the room that must be left on the page and may
    // exceed `height`, as it does for a heading; a table that does not flow never starts a page
    // and goes by its own y.
    const auto line = [&](double height, double keep) {
        if (flowing) {
            flow.need(keep);
            y = flow.y();
        }
        return QRectF(left, y, width, height);
    };
    const auto done = [&](double height) {
        if (flowing)
            flow.advance(height);
        y += height;
    };
    const auto row = [&](const std::array<QString, 3> &cells, const QFont &font, bool shaded) {
        double height = rowHeight;
        // All three cells are measured before any is drawn, since they share the height of the
        // tallest.
        for (int c = 0; c < 3; ++c)
            height = std::max(height, needed(cells[c], font, widths[c] - 2 * pad));
        const QRectF box = line(height, height);
        double x = box.left();
        // Set again after line(), because a page started there leaves the footer's font in the
        // painter.
        p.setFont(font);
        for (int c = 0; c < 3; ++c) {
            const QRectF cell(x, box.top(), widths[c], height);
            if (shaded)
                p.fillRect(cell, QColor(235, 235, 235));
            p.setPen(grid);
            p.drawRect(cell);
            p.setPen(Qt::black);
            flow.text(cell.adjusted(pad, 0, -pad, 0), flags, cells[c]);
            x += widths[c];
        }
        done(height);
    };
    // The heading row is drawn once, not again on the pages a flowing table goes on to.
    row({header.value(0), header.value(1), header.value(2)}, bold, true);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The list of headings may be empty or shorter than the rows; an empty entry means that
        // the row continues its section.
        if (i < sections.size() && !sections[i].isEmpty()) {
            // A heading stays with the row under it.
            const double height = needed(sections[i], bold, width - 2 * pad);
            const QRectF box = line(height, height + rowHeight);
            p.setFont(bold);
            p.setPen(grid);
            p.drawRect(box);
            p.setPen(Qt::black);
            flow.text(box.adjusted(pad, 0, -pad, 0), flags, sections[i]);
            done(height);
        }
        row(rows[i], body, false);
    }
    return y - top;
}

} // namespace

QString WorksheetText::scaleCaption(double millimetresPerUnit)
{
    // A tenth of a millimetre: what a ruler reads.
    return tr("Масштаб: 1 единица амплитуды = %1 мм")
        .arg(formatNumber(roundToDecimals(millimetresPerUnit, 1)));
}

QString WorksheetText::programCaption()
{
    return tr("Vortella - Сложение гармонических колебаний в пространстве");
}

Worksheet composeWorksheet(const WorksheetInput &in)
{
    Worksheet sheet;
    sheet.title = in.title;
    sheet.note = in.note;
    sheet.values = valueRows(in.model, in.units);
    sheet.pictureMillimetres = kWorksheetPictureMillimetres;
    // 86 by 62 mm becomes a grid of 325 by 234 pixels, which both pictures share.
    const QSize grid = VectorSize::paper(sheet.pictureMillimetres).grid;
    // Both pictures' lines and the page they go on, before either is drawn.
    checkVectorMemory(VectorDocument::Worksheet, in.model, in.mode, in.curves);
    // A page of its own: each picture fitted to its box, the orthogonal one then times R.
    sheet.dimetric = drawPicture(in.model, in.mode, in.colors, in.curves,
                                 {true, grid, true, true, std::nullopt});
    sheet.orthogonal = drawPicture(in.model, in.mode, in.colors, in.curves,
                                   {false, grid, in.fixedScale, true, std::nullopt});
    // Without readouts the list stays empty, and the last table is then painted as its heading row
    // alone.
    if (const std::optional<measure::Readouts> readouts = measure::readoutsOfBuild(in.model))
        sheet.readouts = measure::ReadoutTable::rows(*readouts, in.units);
    sheet.footer = QStringLiteral("Vortella " VORTELLA_VERSION);
    return sheet;
}

int paintWorksheet(QPainter &painter, QPagedPaintDevice &device, const Worksheet &sheet,
                   const WorksheetOptions &options, std::vector<WorksheetTextBox> *drawn)
{
    PageFlow flow(painter, device, sheet.footer, drawn);
    painter.setPen(Qt::black);

    flow.paragraph(sheet.title, PageFlow::sansSerif(15, true));
    flow.advance(flow.mm(2));
    if (!sheet.note.isEmpty()) {
        flow.paragraph(sheet.note, PageFlow::sansSerif(10));
        flow.advance(flow.mm(3));
    }

    flow.paragraph(WorksheetText::tr("Исходные данные"), PageFlow::sansSerif(11, true));
    flow.advance(flow.mm(1));
    // The values in two tables side by side: the oscillations, then time and view.
    std::vector<std::array<QString, 3>> values;
    for (const WorksheetValue &v : sheet.values)
        values.push_back({v.name, v.value, v.other});
    // Rounded up, so an odd count puts the extra row on the left: twelve values split six and six.
    const std::size_t half = (values.size() + 1) / 2;
    const QStringList header = {WorksheetText::tr("Величина"), WorksheetText::tr("Значение"), WorksheetText::tr("В других единицах")};
    const double gapX = flow.mm(4), halfWidth = (flow.width() - gapX) / 2;
    // The shares must add up to 1, or the columns would not fill the width given to the table.
    const std::array<double, 3> valueShare = {0.24, 0.29, 0.47};
    painter.setFont(PageFlow::sansSerif(9));
    // Neither table starts a page by itself, so the room is reserved here for both: with six
    // values a side, seven one-line rows counting the heading.
    flow.need(QFontMetricsF(PageFlow::sansSerif(9), &device).height() * 1.4 * (half + 1));
    // The cursor stays where it is during both calls, so the tables start at the same height; the
    // taller one then decides how far it moves.
    const double leftHeight =
        table(flow, 0, halfWidth, header,
              std::vector<std::array<QString, 3>>(values.begin(), values.begin() + half),
              valueShare, false);
    const double rightHeight =
        table(flow, halfWidth + gapX, halfWidth, header,
              std::vector<std::array<QString, 3>>(values.begin() + half, values.end()),
              valueShare, false);
    flow.advance(std::max(leftHeight, rightHeight));
    flow.advance(flow.mm(4));

    // Both pictures side by side, each with its name and scale under it.
    const double boxW = flow.mm(sheet.pictureMillimetres.width());
    const double boxH = flow.mm(sheet.pictureMillimetres.height());
    const QFont caption = PageFlow::sansSerif(8.5);
    painter.setFont(caption);
    // Two lines, the name and the scale, with a little to spare.
    const double captionH = QFontMetricsF(caption, &device).height() * 2.3;
    // Reserved in one piece, so both pictures and their captions land on the same page.
    flow.need(boxH + captionH);
    // The pictures sit against the left and right edges and the gap takes what is left: on A4 with
    // 15 mm margins, 180 - 2 * 86 = 8 mm.
    const double gap = flow.width() - 2 * boxW;
    const VectorStyle style{options.monochrome};
    const std::pair<const PictureDrawing *, QString> pictures[] = {
        {&sheet.dimetric, WorksheetText::tr("Диметрическая проекция")},
        {&sheet.orthogonal, WorksheetText::tr("Ортогональная проекция")}};
    for (int i = 0; i < 2; ++i) {
        const PictureDrawing &picture = *pictures[i].first;
        const QRectF box(i * (boxW + gap), flow.y(), boxW, boxH);
        paintScene(painter, picture.scene, box, style);
        // The frame comes after the scene, whose background would otherwise cover its inner half.
        painter.setPen(QPen(QColor(120, 120, 120), flow.mm(0.2)));
        painter.drawRect(box);
        painter.setPen(Qt::black);
        painter.setFont(caption);
        // From grid pixels per unit to millimetres on paper: a scale of 100 on a grid 325 wide
        // gives 100 * 86 / 325 = 26.46, captioned as 26.5. The lower bound of 1 keeps an empty
        // scene from dividing by zero.
        const double perUnit =
            picture.scale * sheet.pictureMillimetres.width() / std::max(1, picture.scene.grid.width());
        flow.text(QRectF(box.left(), box.bottom() + flow.mm(1), boxW, captionH),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         pictures[i].second + QLatin1Char('\n') + WorksheetText::scaleCaption(perUnit));
    }
    flow.advance(boxH + captionH + flow.mm(3));

    flow.paragraph(options.answers ? WorksheetText::tr("Измерения") : WorksheetText::tr("Измерения (заполните таблицу)"),
                   PageFlow::sansSerif(11, true));
    flow.advance(flow.mm(1));
    std::vector<std::array<QString, 3>> readouts;
    std::vector<QString> sections;
    for (std::size_t i = 0; i < sheet.readouts.size(); ++i) {
        const measure::ReadoutRow &r = sheet.readouts[i];
        // Without answers the names stay and the value cells are left blank, to be filled in by
        // hand.
        readouts.push_back({r.name, options.answers ? r.value : QString(),
                            options.answers ? r.other : QString()});
        // A heading goes where the part differs from the row before, so rows of one part must
        // stand together, or its title would appear twice.
        const bool first = i == 0 || sheet.readouts[i - 1].part != r.part;
        sections.push_back(first ? measure::ReadoutTable::partTitle(r.part) : QString());
    }
    // The one table that flows: its rows may run over several pages.
    table(flow, 0, flow.width(), header, readouts, {0.44, 0.28, 0.28}, true, sections);
    flow.finishPage();
    return flow.pages();
}

QByteArray worksheetPdf(const Worksheet &sheet, const WorksheetOptions &options,
                        const QPageSize &paper)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The block ends the writer's life before the buffer is read, so the dates are changed in
        // a finished document.
        DocumentDevice<QPdfWriter> pdf(&buffer);
        pdf.setCreator(QStringLiteral("Vortella " VORTELLA_VERSION));
        pdf.setTitle(sheet.title);
        // The margins belong to the page layout, so the device's width and height are those of the
        // area inside them and the painting starts at its corner.
        pdf.setPageLayout(QPageLayout(paper, QPageLayout::Portrait,
                                      QMarginsF(kMarginMillimetres, kMarginMillimetres,
                                                kMarginMillimetres, kMarginMillimetres),
                                      QPageLayout::Millimeter));
        pdf.setResolution(1200);
        // Layout and resolution are set by now, as PageFlow takes its measures from the device
        // when painting begins.
        pdf.paint([&](QPainter &painter) { paintWorksheet(painter, pdf, sheet, options); });
    }
    QByteArray bytes = buffer.data();
    fixPdfDates(bytes, qgetenv("SOURCE_DATE_EPOCH"));
    return bytes;
}

void paintPictureOnPage(QPainter &painter, QPagedPaintDevice &device, const VectorScene &scene,
                        const VectorStyle &style)
{
    // An empty grid has nothing to paint and would divide by zero below.
    if (scene.grid.isEmpty())
        return;
    const double w = device.width(), h = device.height();
    // The smaller ratio lets both sides fit: a 100 by 100 grid on a page of 1000 by 2000 dots is
    // enlarged 10 times and starts 500 dots down.
    const double scale = std::min(w / scene.grid.width(), h / scene.grid.height());
    const QSizeF size(scene.grid.width() * scale, scene.grid.height() * scale);
    paintScene(painter, scene, QRectF(QPointF((w - size.width()) / 2, (h - size.height()) / 2), size),
               style);
}

QPageSize systemPaper()
{
    // Only the United States system selects Letter; the British imperial one gets A4.
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                         ? QPageSize::Letter
                         : QPageSize::A4);
}

} // namespace vortella
