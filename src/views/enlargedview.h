#pragma once

#include "platform/monotonicclock.h"
#include "views/core/enlargeredraw.h"
#include "views/core/redrawdelay.h"

#include <QWidget>

#include <memory>

class QFrame;
class QPushButton;
class QTimer;

namespace vortella {

class ScaleSwitch;
class Session;
class ImageControl;
class SaveNameDialog;
class PrintDialogs;
struct PictureDrawing;

// The enlarged view: one of the main window's pictures drawn afresh at this window's size,
// one timer interval after the last resize. A click on the picture copies it to the
// clipboard, the button saves it as a BMP file. Created hidden at start-up and kept until the
// program ends; closing only hides it. The orthogonal picture turns by hand as the main
// window's does (the owner puts the grip on the picture). Every control keeps the object name
// outside tools find it by.
class EnlargedView : public QWidget, private EnlargeHost
{
    Q_OBJECT

public:
    EnlargedView(Session &session, const ScaleSwitch &scale, QWidget *parent = nullptr);
    ~EnlargedView() override;

    ImageControl *picture() const { return m_picture; }

    // The redraw timer's interval in milliseconds (1000 as designed); tests shorten it.
    void setTimerInterval(int milliseconds);
    // The clock the interval is measured on (null: the steady clock); tests move their own.
    void setClock(const MonotonicClock *clock);
    // Where the save button asks for a name; null gives Qt's save dialog again.
    void setSaveDialog(SaveNameDialog *dialog);

    // Shows the window for the dimetric or the orthogonal picture and draws it afresh at this
    // window's size, one timer interval from now.
    void openFor(bool orthogonal);

    // Stops the drawing under way and starts the timer afresh: a series of resizes gives one
    // drawing, one interval after the last. The main window also calls it on opening.
    void scheduleRedraw();
    // The redraw timer's signal: the redraw once the whole interval since the last resize has
    // passed on the clock; a timer that came early is set again for what is left.
    void redrawTimerTimedOut();
    void redrawTimerFired();
    // A click on the picture copies it to the clipboard.
    void pictureClicked();
    void saveClicked();
    // Ctrl+P, or «Печать…» of the picture's context menu: the picture alone, as lines, as
    // large as the page allows.
    void printPicture();
    // Where printing asks its questions; null gives Qt's dialogs again.
    void setPrintDialogs(PrintDialogs *dialogs) { m_printDialogs = dialogs; }
    std::shared_ptr<const QImage> pictureToKeep();

    // One frame of turning the orthogonal picture by hand: drawn at the picture's size, its
    // curves from at least detailPoints of the points (0: all), and shown when whole.
    void drawTurnFrame(std::int32_t detailPoints = 0);

signals:
    // A drawing has ended, finished or stopped, for a picture of the given size.
    void drawingEnded(QSize pictureSize);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setObjectNames();
    void setStartingState();
    void windowClosed();

    QSize windowSize() const override;
    void setWindowSize(QSize size) override;
    int panelWidth() const override;
    int buttonWidth() const override;
    void placeButton(int width, int left) override;
    QString buttonCaption() const override;
    void setButtonCaption(const QString &caption) override;
    void setCaption(const QString &caption) override;
    PictureTarget &drawingTarget() override;
    bool fixedScale() const override;
    void drawn(QSize pictureSize) override;
    EnlargeTurnFit *turnFit() override { return &m_turnFit; }

    Session &m_session;
    const ScaleSwitch &m_scale;
    ImageControl *m_picture = nullptr;
    QFrame *m_buttonPanel = nullptr;
    QPushButton *m_saveButton = nullptr;
    QTimer *m_redrawTimer = nullptr;
    SteadyClock m_steadyClock;
    RedrawDelay m_redrawDelay;
    // The picture as lines, at the size shown, from the values, view and scale the next
    // redraw would use.
    PictureDrawing drawnAsLines();

    std::unique_ptr<PrintDialogs> m_realPrintDialogs;
    PrintDialogs *m_printDialogs = nullptr;
    EnlargeTurnFit m_turnFit;
    std::unique_ptr<SaveNameDialog> m_realSaveDialog;
    SaveNameDialog *m_saveDialog = nullptr;
};

} // namespace vortella
