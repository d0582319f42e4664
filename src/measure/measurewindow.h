#pragma once

#include "measure/core/readouttable.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace vortella {

class Dialogs;
class ImageControl;
class MeasureMarksOverlay;
class SumPlotView;
struct ModelState;

// "Vortella - Измерения": what the figure of the main window's last drawing shows, in a table
// of two parts (perpendicular and parallel addition), each value in the main window's units
// and in the other ones, its formula on hover; the plot of the sum with its envelope; the
// switch of the marks on the orthogonal picture and saving that picture with them. Not modal;
// it follows every drawing of the picture (a build, a lesson's, a sweep's frame). Controls
// carry their names as objectName: Table, SumPlot, MarksBox, SaveButton, CopyButton,
// MarksNote.
class MeasureWindow : public QWidget
{
    Q_OBJECT

public:
    // The units of the main window's switches; the period comes with the drawing.
    using UnitsSource = std::function<measure::DisplayUnits()>;

    MeasureWindow(ImageControl &orthogonal, const ModelState &model, Dialogs &dialogs,
                  UnitsSource units, QWidget *parent = nullptr);
    ~MeasureWindow() override;

    // Reads the readouts and units again into the table and the plot.
    void refresh();
    void marksToggled();
    void saveWithMarksClicked();
    // The readouts as text on the clipboard, for a worksheet or a message.
    void copyClicked();

    QTreeWidget *table() const { return m_table; }
    QCheckBox *marksBox() const { return m_marksBox; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *copyButton() const { return m_copy; }
    QLabel *marksNote() const { return m_marksNote; }
    SumPlotView *plot() const { return m_plot; }
    MeasureMarksOverlay &overlay() { return *m_overlay; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showMarksNote();
    // The main window's units with the period of the shown drawing.
    measure::DisplayUnits shownUnits() const;

    Dialogs &m_dialogs;
    // Where the picture save dialog opens next: the last picture's folder, else Pictures.
    QString m_pictureFolder;
    UnitsSource m_units;
    std::unique_ptr<MeasureMarksOverlay> m_overlay;
    QTreeWidget *m_table = nullptr;
    SumPlotView *m_plot = nullptr;
    QCheckBox *m_marksBox = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_copy = nullptr;
    QLabel *m_marksNote = nullptr;
    bool m_stale = true;  // the readouts changed while the window was hidden
};

// The small plot of the sum a1(t) + a2(t) over the drawn interval with its envelope.
class SumPlotView : public QWidget
{
    Q_OBJECT

public:
    explicit SumPlotView(QWidget *parent = nullptr);
    void setReadouts(std::optional<measure::Readouts> readouts);
    const std::optional<measure::Readouts> &readouts() const { return m_readouts; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<measure::Readouts> m_readouts;
};

} // namespace vortella
