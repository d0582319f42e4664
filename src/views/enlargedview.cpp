#include "views/enlargedview.h"

#include "forms/formsetup.h"
#include "model/modelstate.h"
#include "model/sampling.h"
#include "base/handlerguard.h"
#include "hosts/messagepump.h"
#include "hosts/widgets/imagecontrol.h"
#include "render/offscreentarget.h"
#include "session/scaleswitch.h"
#include "session/session.h"
#include "views/core/enlargerules.h"
#include "views/core/picturesave.h"
#include "views/qtsavenamedialog.h"
#include "print/core/picturescene.h"
#include "print/core/vectorfile.h"
#include "print/core/worksheet.h"
#include "hosts/widgets/qtprintdialogs.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace vortella {

namespace {

// Design geometry in pixels: the client area holds the picture (688 × 414) above the panel.
constexpr int kClientWidth = 688;
constexpr int kClientHeight = 449;
constexpr int kLeft = 219;
constexpr int kTop = 193;
constexpr int kPanelHeight = 35;
const QRect kButtonDesign(292, 4, 143, 29);
constexpr int kTimerInterval = 1000;  // ms

} // namespace

EnlargedView::EnlargedView(Session &session, const ScaleSwitch &scale, QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_session(session),
      m_scale(scale),
      m_redrawDelay(m_steadyClock, std::chrono::milliseconds(kTimerInterval)),
      m_realSaveDialog(std::make_unique<QtSaveNameDialog>(this)),
      m_saveDialog(m_realSaveDialog.get())
{
    setUpForm(*this, QStringLiteral("Form2"), kSecondaryWindow | kEightPointFont);
    setWindowTitle(QStringLiteral("Form2"));

    m_picture = new ImageControl(this);
    // Turned by hand at up to the screen's size, frame after frame.
    m_picture->setRedrawsInPlace(true);
    m_buttonPanel = new QFrame(this);
    m_buttonPanel->setFrameShape(QFrame::NoFrame);
    m_buttonPanel->setFixedHeight(kPanelHeight);
    m_saveButton = new QPushButton(enlarge::inLanguage(enlarge::kSaveCaption), m_buttonPanel);
    m_saveButton->setGeometry(kButtonDesign);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window's own minimum-size rule applies, not the layout's.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_picture, 1);
    layout->addWidget(m_buttonPanel);

    m_redrawTimer = new QTimer(this);
    m_redrawTimer->setInterval(kTimerInterval);
    // A coarse timer may come up to 5 % early; the redraw keeps its whole second.
    m_redrawTimer->setTimerType(Qt::PreciseTimer);
    setObjectNames();

    connect(m_redrawTimer, &QTimer::timeout, this, &EnlargedView::redrawTimerTimedOut);
    connect(m_picture, &ImageControl::clicked, this, &EnlargedView::pictureClicked);
    connect(m_saveButton, &QPushButton::clicked, this, &EnlargedView::saveClicked);
    // Printing: Ctrl+P in the window, or the picture's context menu.
    auto *print = new QAction(tr("Печать…"), this);
    print->setObjectName(QStringLiteral("PrintItem"));
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, &EnlargedView::printPicture);
    addAction(print);
    m_picture->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_picture->addAction(print);

    setMinimumSize(1, 1);
    resize(kClientWidth, kClientHeight);
    move(kLeft, kTop);
    setStartingState();
}

// The names outside tools and tests find the controls by.
void EnlargedView::setObjectNames()
{
    const std::pair<QObject *, const char *> names[] = {
        {m_picture, "Image1"},
        {m_buttonPanel, "Panel1"},
        {m_saveButton, "Button1"},
        {m_redrawTimer, "Timer1"},
    };
    for (const auto &[control, name] : names)
        control->setObjectName(QLatin1String(name));
}

EnlargedView::~EnlargedView()
{
    // The timer is a child object, which the base class deletes only after this class's own
    // members are gone.
    m_redrawTimer->stop();
}

void EnlargedView::setTimerInterval(int milliseconds)
{
    // Timer and delay must hold the same interval: with a longer one in the delay, a tick would
    // count as early and be put off.
    m_redrawTimer->setInterval(milliseconds);
    m_redrawDelay.setInterval(std::chrono::milliseconds(milliseconds));
}

void EnlargedView::setClock(const MonotonicClock *clock)
{
    // Null brings back the view's own clock. A given clock is kept by address and must outlive its
    // use here. The start time already stored came from the former clock, so a redraw should be
    // scheduled after a change.
    m_redrawDelay.setClock(clock ? *clock : m_steadyClock);
}

void EnlargedView::openFor(bool orthogonal)
{
    ModelState &m = m_session.model();
    show();
    raise();
    activateWindow();
    setWindowTitle(orthogonal ? enlarge::inLanguage(enlarge::kOrthogonalCaption)
                              : enlarge::inLanguage(enlarge::kDimetricCaption));
    sampleCurves(m);
    m.enlargeDimetric = !orthogonal;
    m.enlargeOrthogonal = orthogonal;
    // No picture until the timer draws one at the window's size.
    m_picture->attach(nullptr);
    m_session.pump().pump();
    scheduleRedraw();
}

void EnlargedView::setSaveDialog(SaveNameDialog *dialog)
{
    // Null returns to the real file dialog; a dialog passed in stays the caller's and must outlive
    // its use here.
    m_saveDialog = dialog ? dialog : m_realSaveDialog.get();
}

void EnlargedView::setStartingState()
{
    m_redrawTimer->stop();
    m_session.model().stopRequested = true;
}

void EnlargedView::windowClosed()
{
    // The drawing under way ends at its next check; a restarted timer still draws once.
    m_session.model().stopRequested = true;
}

void EnlargedView::scheduleRedraw()
{
    m_session.model().stopRequested = true;
    m_redrawTimer->stop();
    m_redrawDelay.restart();
    m_redrawTimer->start(m_redrawDelay.interval());
}

void EnlargedView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    scheduleRedraw();
}

void EnlargedView::closeEvent(QCloseEvent *event)
{
    windowClosed();
    event->accept();  // hidden, never destroyed
}

void EnlargedView::redrawTimerTimedOut()
{
    // With an interval of 1000 ms, a tick after 960 ms leaves 40 ms; the timer is set to those and
    // nothing is drawn yet.
    if (const auto left = m_redrawDelay.remaining(); left > std::chrono::milliseconds::zero()) {
        m_redrawTimer->start(left);
        return;
    }
    redrawTimerFired();
}

// The timer stops before the drawing, not after it: drawings handle messages, and a resize among
// them starts the timer again. A stop afterwards would cancel that redraw.
void EnlargedView::redrawTimerFired()
{
    // Every tick is one redraw.
    m_redrawTimer->stop();
    runGuarded(m_session.dialogs(),
               [this] { EnlargeRedraw(*this, m_session.drawContext(), m_session.dialogs()).run(); });
}

void EnlargedView::pictureClicked()
{
    runGuarded(m_session.dialogs(), [this] {
        const std::shared_ptr<const QImage> picture = pictureToKeep();
        if (!picture || picture->isNull()) {
            m_session.dialogs().message(enlarge::inLanguage(enlarge::kNoPictureMessage));
            return;
        }
        QGuiApplication::clipboard()->setImage(*picture);
        m_session.dialogs().message(enlarge::inLanguage(enlarge::kCopiedMessage));
    });
}

// A saved or copied picture has its size in client pixels, whatever the screen's scaling: on a
// scaled screen it is drawn once more at that size (the oscilloscope's moving trace, which has
// no one picture to draw again, is scaled down instead). With Shift held it keeps the screen's
// pixels as shown.
std::shared_ptr<const QImage> EnlargedView::pictureToKeep()
{
    std::shared_ptr<const QImage> shown = m_picture->shownImage();
    if (!shown || shown->isNull() || m_picture->pixelRatio() == 1.0
        || QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier))
        return shown;
    const QSize client = m_picture->clientSize();
    const ModelState &m = m_session.drawContext().model;
    if (m_session.drawContext().mode.oscilloscope && m.enlargeOrthogonal)
        return std::make_shared<const QImage>(
            shown->scaled(client, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    OffscreenTarget target(client);
    if (!EnlargeRedraw(*this, m_session.drawContext(), m_session.dialogs()).drawOn(target))
        return nullptr;
    return target.image();
}

void EnlargedView::saveClicked()
{
    // SVG and PDF: the picture drawn again as lines, at the size shown, from the same values,
    // view and scale as the next redraw would use.
    const auto vector = [this](const QString &path, bool pdf, bool monochrome) {
        const PictureDrawing drawing = drawnAsLines();
        const VectorStyle style{monochrome};
        const VectorSize paper = VectorSize::pixels(drawing.scene.grid);
        return writeWholeFile(pdf ? pdfDocument(drawing.scene, paper, style, windowTitle())
                                  : svgDocument(drawing.scene, paper, style, windowTitle()),
                              path);
    };
    runGuarded(m_session.dialogs(), [&] {
        savePicture(pictureToKeep(), *m_saveDialog, m_session.dialogs(),
                    m_session.pictureFolder(), vector, svgAvailable());
    });
}

PictureDrawing EnlargedView::drawnAsLines()
{
    const ModelState &m = m_session.model();
    return drawPicture(m, m_session.drawingMode(), m_session.colors(), m_session.curves(),
                       {!m.enlargeOrthogonal, m_picture->clientSize(), fixedScale(), false});
}

void EnlargedView::printPicture()
{
    runGuarded(m_session.dialogs(), [this] {
        const std::shared_ptr<const QImage> shown = m_picture->shownImage();
        if (!shown || shown->isNull()) {
            m_session.dialogs().message(enlarge::inLanguage(enlarge::kNoPictureMessage));
            return;
        }
        const PictureDrawing drawing = drawnAsLines();
        if (!m_printDialogs && !m_realPrintDialogs)
            m_realPrintDialogs = std::make_unique<QtPrintDialogs>(this);
        PrintDialogs &dialogs = m_printDialogs ? *m_printDialogs : *m_realPrintDialogs;
        dialogs.print([&](QPagedPaintDevice &device, QPainter &painter) {
            paintPictureOnPage(painter, device, drawing.scene, VectorStyle{});
        });
    });
}

// ---- Turning by hand ------------------------------------------------------------------------

void EnlargedView::drawTurnFrame(std::int32_t detailPoints)
{
    // It needs a name to last until the drawing returns; an unnamed temporary would be destroyed
    // at the end of its own statement.
    const ImageControl::WholeFrame whole(*m_picture);
    // Not wrapped in runGuarded(), so an exception from the drawing reaches the caller.
    EnlargeRedraw(*this, m_session.drawContext(), m_session.dialogs()).drawTurnFrame(detailPoints);
}

// ---- What the redraw asks of the window -----------------------------------------------------

QSize EnlargedView::windowSize() const
{
    // The size without the window frame, so the minimum-size rule applies to the client area.
    return size();
}

void EnlargedView::setWindowSize(QSize size)
{
    // On a visible window this leads to resizeEvent() and so to scheduleRedraw(): another tick
    // follows the one that corrected the size.
    resize(size);
}

int EnlargedView::panelWidth() const
{
    return m_buttonPanel->width();
}

int EnlargedView::buttonWidth() const
{
    return m_saveButton->width();
}

void EnlargedView::placeButton(int width, int left)
{
    // Only left and width change; top 4 and height 29 stay from the design. A panel of 688 pixels
    // moves the button from left 292, width 143 to left 260, width 169.
    m_saveButton->setGeometry(left, m_saveButton->y(), width, m_saveButton->height());
}

QString EnlargedView::buttonCaption() const
{
    // The redraw reads this before it shows the wait caption, to put the same text back
    // afterwards.
    return m_saveButton->text();
}

void EnlargedView::setButtonCaption(const QString &caption)
{
    m_saveButton->setText(caption);
}

void EnlargedView::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

PictureTarget &EnlargedView::drawingTarget()
{
    return *m_picture;
}

bool EnlargedView::fixedScale() const
{
    // Asked anew for each orthogonal drawing, so a changed switch takes effect at the next one.
    return m_scale.fixedScale();
}

void EnlargedView::drawn(QSize pictureSize)
{
    // Reached after a tick's drawing returns, stopped or finished, with the size taken before it
    // began. Frames from drawTurnFrame() and drawings that throw don't emit the signal.
    emit drawingEnded(pictureSize);
}

} // namespace vortella
