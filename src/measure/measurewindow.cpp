/*
 * Shows the readouts of the picture's last drawing as a table and a plot, and controls the marks
 * painted over the picture. The overlay, which the window owns, holds the readouts and announces a
 * change; the window then rebuilds its table, or, while hidden, just notes that it is stale and
 * catches up when shown. The marks stand while the box is ticked and the window is visible, so
 * showing, hiding and ticking all go through the same method. The note and the save button are set
 * from the overlay's reason for absent marks.
 */
#include "measure/measurewindow.h"

#include "base/userfolders.h"
#include "measure/core/sumplot.h"
#include "measure/measuremarksoverlay.h"
#include "model/modelstate.h"
#include "hosts/dialogs.h"
#include "files/picturefile.h"
#include "hosts/widgets/applicationsetup.h"
#include "hosts/widgets/imagecontrol.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QClipboard>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QHideEvent>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vortella {

namespace {

constexpr int kPlotHeight = 110;  // pixels

// The values' column wraps its text at the column's width: a row is as high as its value's
// lines. (A tree view asks its delegate for a row's height with no width to wrap at.)
class WrappingDelegate : public QStyledItemDelegate
{
public:
    explicit WrappingDelegate(QTreeView &view) : QStyledItemDelegate(&view), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The base class measures wrapped text against the option's rectangle, so a copy gets the
        // column's present width and a practically unlimited height.
        QStyleOptionViewItem wrapped = option;
        wrapped.rect = QRect(0, 0, m_view.columnWidth(index.column()), QWIDGETSIZE_MAX);
        wrapped.features |= QStyleOptionViewItem::WrapText;
        const QSize size = QStyledItemDelegate::sizeHint(wrapped, index);
        return {std::min(size.width(), wrapped.rect.width()), size.height()};
    }

private:
    QTreeView &m_view;
};

} // namespace

MeasureWindow::MeasureWindow(ImageControl &orthogonal, const ModelState &model, Dialogs &dialogs,
                             UnitsSource units, QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_dialogs(dialogs),
      m_units(std::move(units)),
      m_overlay(std::make_unique<MeasureMarksOverlay>(orthogonal, model))
{
    setWindowTitle(tr("Vortella - Измерения"));
    // The windows' font and size, as the other windows have it.
    QFont font = windowFont();
    font.setPointSize(8);
    setFont(font);

    m_table = new QTreeWidget(this);
    m_table->setObjectName(QStringLiteral("Table"));
    m_table->setColumnCount(3);
    m_table->setHeaderLabels({tr("Величина"), tr("Значение"), tr("В других единицах")});
    m_table->setRootIsDecorated(false);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    // The names and the other units as wide as they are; the values take the rest and wrap
    // a long text (a shape's in English) onto more lines, so the three columns always show.
    m_table->setWordWrap(true);
    m_table->setUniformRowHeights(false);
    m_table->setTextElideMode(Qt::ElideNone);
    m_table->header()->setStretchLastSection(false);
    m_table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The view does not take ownership of a column's delegate; this one is deleted with the table
    // because its constructor makes the table its parent.
    m_table->setItemDelegateForColumn(1, new WrappingDelegate(*m_table));
    // The rows' heights follow the values' width: a wider or narrower window wraps anew.
    connect(m_table->header(), &QHeaderView::sectionResized, m_table,
            [this](int column, int, int) {
                // Only the values' column wraps by its width. The connection is queued, so the
                // rows are laid out after the header has finished resizing, not in the middle of
                // it.
                if (column == 1)
                    m_table->doItemsLayout();
            }, Qt::QueuedConnection);
    m_table->setMinimumSize(560, 300);

    m_plot = new SumPlotView(this);
    m_plot->setObjectName(QStringLiteral("SumPlot"));
    m_plot->setToolTip(tr("Сумма a1(t) + a2(t) на интервале построения (синим) и её огибающая "
                          "±√(A1² + A2² + 2·A1·A2·cos Δφ(t)) (красным)"));

    m_marksBox = new QCheckBox(tr("Показать на рисунке"), this);
    m_marksBox->setObjectName(QStringLiteral("MarksBox"));
    m_marksBox->setToolTip(tr("Точки касания фигуры со сторонами её прямоугольника и хорда "
                              "эллипса на ортогональной проекции при Alfa = Beta = 0"));
    m_save = new QPushButton(tr("Сохранить с отметками..."), this);
    m_save->setObjectName(QStringLiteral("SaveButton"));
    m_copy = new QPushButton(tr("Копировать"), this);
    m_copy->setObjectName(QStringLiteral("CopyButton"));
    m_copy->setToolTip(tr("Значения таблицы текстом в буфер обмена"));
    m_marksNote = new QLabel(this);
    m_marksNote->setObjectName(QStringLiteral("MarksNote"));
    m_marksNote->setWordWrap(true);

    auto *marksRow = new QHBoxLayout;
    marksRow->addWidget(m_marksBox);
    marksRow->addStretch();
    marksRow->addWidget(m_copy);
    marksRow->addWidget(m_save);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addWidget(new QLabel(tr("Сумма a1(t) + a2(t) и её огибающая:"), this));
    layout->addWidget(m_plot);
    layout->addLayout(marksRow);
    layout->addWidget(m_marksNote);

    // The overlay was made in the initializer list and connected itself to the picture there.
    // Slots run in the order they were connected, so when the picture's signal reaches
    // showMarksNote(), the overlay already holds the new drawing's numbers.
    connect(m_overlay.get(), &MeasureMarksOverlay::shownChanged, this, &MeasureWindow::refresh);
    connect(m_marksBox, &QCheckBox::toggled, this, &MeasureWindow::marksToggled);
    connect(m_save, &QPushButton::clicked, this, &MeasureWindow::saveWithMarksClicked);
    connect(m_copy, &QPushButton::clicked, this, &MeasureWindow::copyClicked);
    // The marks follow the picture's turns: the note says whether they stand.
    connect(&orthogonal, &ImageControl::shown, this, &MeasureWindow::showMarksNote);
    // The window is not visible yet, so this sets the note and the save button and leaves the
    // table to the first show.
    refresh();
}

MeasureWindow::~MeasureWindow() = default;

void MeasureWindow::showEvent(QShowEvent *event)
{
    // Qt marks a widget visible before it sends this event, so refresh() finds isVisible() true
    // and fills the table instead of staying stale.
    if (m_stale)
        refresh();
    QWidget::showEvent(event);
    // The marks come back with the window as its box says.
    marksToggled();
}

// When the program hides the window, isVisible() is already false here, so marksToggled() switches
// the overlay off whatever the box says. The box keeps its tick for the next show.
void MeasureWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Closed, the window takes its marks off the picture; minimised, it leaves them.
    if (!event->spontaneous())
        marksToggled();
}

void MeasureWindow::refresh()
{
    using measure::ReadoutRow;
    // A hidden window catches up when it is shown: a sweep's frames cost it nothing.
    m_stale = !isVisible();
    if (m_stale) {
        // Even a hidden window keeps its note and save button in step with the overlay.
        showMarksNote();
        return;
    }
    m_table->clear();
    const auto &readouts = m_overlay->readouts();
    // Set before the check below, so that a missing readout clears the plot too.
    m_plot->setReadouts(readouts);
    if (!readouts) {
        auto *item = new QTreeWidgetItem(m_table, {tr("Нажмите «Построить изображение»: здесь "
                                                      "появится то, что показывает фигура")});
        item->setFirstColumnSpanned(true);
        m_copy->setEnabled(false);
        showMarksNote();
        return;
    }
    m_copy->setEnabled(true);
    const measure::DisplayUnits units = shownUnits();
    std::optional<ReadoutRow::Part> part;
    QFont bold = m_table->font();
    bold.setBold(true);
    for (const ReadoutRow &row : measure::ReadoutTable::rows(*readouts, units)) {
        // The empty optional differs from any part, so the first row gets a heading as well. Rows
        // of one part have to follow each other: parts in the order A, A, B give two headings,
        // while A, B, A would give three.
        if (row.part != part) {
            part = row.part;
            auto *heading = new QTreeWidgetItem(m_table, {measure::ReadoutTable::partTitle(row.part)});
            heading->setFirstColumnSpanned(true);
            heading->setFont(0, bold);
            heading->setBackground(0, palette().brush(QPalette::AlternateBase));
        }
        auto *item = new QTreeWidgetItem(m_table, {row.name, row.value, row.other});
        // The key lets a row be found without relying on its displayed text.
        item->setData(0, Qt::UserRole, row.key);
        for (int column = 0; column < 3; ++column)
            item->setToolTip(column, row.formula);
    }
    showMarksNote();
}

measure::DisplayUnits MeasureWindow::shownUnits() const
{
    // Calling an empty std::function would throw, so a window without a source uses the default
    // units.
    measure::DisplayUnits units = m_units ? m_units() : measure::DisplayUnits{};
    // The period is the drawing's own, since the readouts belong to that drawing and the source
    // may already give another.
    if (m_overlay->shown())
        units.period = m_overlay->shown()->period;
    return units;
}

void MeasureWindow::copyClicked()
{
    // The text is built from the readouts in the units of this moment, not collected from the
    // table's items.
    if (const auto &readouts = m_overlay->readouts())
        QGuiApplication::clipboard()->setText(measure::ReadoutTable::text(*readouts, shownUnits()));
}

void MeasureWindow::marksToggled()
{
    // The overlay is switched first, because the note's method reads its state to enable the save
    // button.
    m_overlay->setEnabled(m_marksBox->isChecked() && isVisible());
    showMarksNote();
}

void MeasureWindow::showMarksNote()
{
    using Absence = MeasureMarksOverlay::Absence;
    QString note;
    // Asks as if the switch were on, so the note explains the figure with the box clear too; Off
    // cannot come from this call and is listed to complete the switch. The save button below uses
    // absence() instead, so clearing the box disables it while the note stays.
    switch (m_overlay->absenceWhenOn()) {
    case Absence::None:
    case Absence::Off:
        note = tr("Сторон прямоугольника фигура касается p раз сбоку и q раз сверху и снизу; "
                  "у эллипса sin |Δφ| = X0 / Xmax.");
        break;
    case Absence::NoPicture:
        note = tr("Отметки появятся после построения изображения.");
        break;
    case Absence::Turned:
        note = tr("Отметки ставятся на плоскую фигуру: задайте Alfa = 0 и Beta = 0.");
        break;
    case Absence::NotClosed:
        note = tr("Фигура не замыкается на интервале: её точки касания не повторяются, "
                  "отметок нет.");
        break;
    }
    m_marksNote->setText(note);
    // Saved with the marks only when they stand on the picture.
    m_save->setEnabled(m_overlay->absence() == Absence::None);
}

void MeasureWindow::saveWithMarksClicked()
{
    // Painted before the dialog opens, so what is saved is the picture as it was at the click,
    // even if another drawing follows meanwhile.
    const std::optional<QImage> picture = m_overlay->paintedCopy();
    if (!picture) {
        m_dialogs.message(m_marksNote->text());
        return;
    }
    const QString path = m_dialogs.saveFileName(
        {tr("Сохранить ортогональную проекцию с отметками"),
         m_pictureFolder.isEmpty() ? picturesFolder() : m_pictureFolder,
         tr("Рисунки PNG (*.png);;Рисунки BMP (*.bmp)"), QStringLiteral("png")});
    if (path.isEmpty())
        return;
    // The name's ending decides, in either case of letters: "figure.BMP" is written as BMP, and a
    // name with another ending or none as PNG.
    const char *format = path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) ? "BMP" : "PNG";
    const QString failure = writePictureFile(*picture, path, format);
    if (!failure.isEmpty()) {
        m_dialogs.message(tr("Рисунок не сохранён в файл %1:\r%2").arg(path, failure));
        return;
    }
    // Remembered only after a successful write; a cancelled or failed save leaves the next
    // dialog's folder as it was.
    m_pictureFolder = QFileInfo(path).absolutePath();
}

SumPlotView::SumPlotView(QWidget *parent) : QWidget(parent)
{
    // With the fixed vertical policy this minimum decides the height, so extra window height goes
    // to the table.
    setMinimumHeight(kPlotHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SumPlotView::setReadouts(std::optional<measure::Readouts> readouts)
{
    m_readouts = std::move(readouts);
    update();
}

void SumPlotView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Half a pixel in on each side puts the edges on pixel centres: a width of 300 runs from 0.5
    // to 299.5.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (!m_readouts) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    measure::SumPlot().paint(painter, area, *m_readouts);
    painter.setPen(palette().color(QPalette::Mid));
    // The frame comes last so the plot cannot cover it. A one-pixel outline reaches one pixel past
    // the rectangle's size, hence the -1, without which the right and bottom edges would be
    // clipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace vortella
