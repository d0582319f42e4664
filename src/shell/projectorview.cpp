/*
 * Shows the two pictures of the model and a line of parameters full screen in a window of its own.
 * Entering, resizing, Enter and C all lead to redraw, which draws both pictures with this view's
 * own mode and colors; a turning frame redraws only the orthogonal one. The model is shared with
 * the main window, so the orthogonal drawing puts the main window's fit back afterwards. Leaving
 * only hides the window and tells the host, so it can be entered again.
 */
#include "shell/projectorview.h"

#include "base/handlerguard.h"
#include "hosts/widgets/imagecontrol.h"
#include "model/modelstate.h"
#include "render/dimetricrenderer.h"
#include "render/drawcontext.h"
#include "render/orthogonalrenderer.h"
#include "session/session.h"
#include "shell/core/projectorlayout.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace vortella {

// A picture of projector mode: drawn in the screen's device pixels, with every line and dot
// kLineScale times as wide as in the main window (or as the screen's own ratio, if larger).
class ProjectorView::Picture : public ImageControl
{
public:
    using ImageControl::ImageControl;

    qreal pixelRatio() const override
    {
        return std::max<qreal>(ProjectorLayout::kLineScale, devicePixelRatioF());
    }
    // The device pixels, in pixels of that ratio (the picture's last pixels may fall outside).
    QSize clientSize() const override
    {
        // Rounded up so that the edge is covered. If kLineScale were 2, a widget 801 wide on a
        // screen of ratio 1 would give 400.5, so 401 pixels, which span 802 device pixels.
        const qreal toDevice = devicePixelRatioF() / pixelRatio();
        return {static_cast<int>(std::ceil(width() * toDevice)),
                static_cast<int>(std::ceil(height() * toDevice))};
    }
};

ProjectorView::ProjectorView(Session &session, ProjectorHost &host)
    : QWidget(nullptr), m_session(session), m_host(host)
{
    setObjectName(QStringLiteral("ProjectorView"));
    setWindowTitle(tr("Vortella - Режим проектора"));
    // Qt leaves this window out when it decides whether the last window has closed and the program
    // should quit.
    setAttribute(Qt::WA_QuitOnClose, false);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);

    m_line = new QLabel(this);
    m_line->setObjectName(QStringLiteral("ProjectorLine"));
    m_line->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    m_dimetric = new Picture(this);
    m_dimetric->setObjectName(QStringLiteral("ProjectorDimetric"));
    m_orthogonal = new Picture(this);
    m_orthogonal->setObjectName(QStringLiteral("ProjectorOrthogonal"));
    // Focus given to the window lands on the orthogonal picture, where the turning keys are
    // wanted. Keys the picture does not accept pass up to keyPressEvent here.
    setFocusProxy(m_orthogonal);

    // The screen settles its full size in a few steps: drawn once it has.
    m_redrawTimer = new QTimer(this);
    m_redrawTimer->setSingleShot(true);
    m_redrawTimer->setInterval(100);
    connect(m_redrawTimer, &QTimer::timeout, this, &ProjectorView::redraw);
}

ProjectorView::~ProjectorView() = default;

ImageControl *ProjectorView::dimetricPicture() const
{
    return m_dimetric;
}

ImageControl *ProjectorView::orthogonalPicture() const
{
    return m_orthogonal;
}

void ProjectorView::enter(QScreen *screen)
{
    m_leaving = false;
    // The screen and its geometry are set before the window is shown, so that full screen opens
    // there. Without a screen the window keeps the one it has.
    if (screen) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
    showFullScreen();
    raise();
    activateWindow();
    m_orthogonal->setFocus();
    redraw();
}

void ProjectorView::leave()
{
    // Hiding or the host's answer may lead back here; the flag, set before both, makes such a
    // nested call return at once. A hidden window has nothing to leave.
    if (m_leaving || !isVisible())
        return;
    m_leaving = true;
    m_redrawTimer->stop();
    hide();
    m_host.projectorLeft();
    m_leaving = false;
}

void ProjectorView::closeEvent(QCloseEvent *event)
{
    // The close is refused and turned into leave, so closing from the system takes the same path
    // as Escape and the host is told.
    event->ignore();
    leave();
}

void ProjectorView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const ProjectorLayout l = ProjectorLayout::forScreen(size());
    QFont font = m_line->font();
    font.setPixelSize(l.fontPixels);
    m_line->setFont(font);
    m_line->setGeometry(l.line);
    m_dimetric->setGeometry(l.dimetric);
    m_orthogonal->setGeometry(l.orthogonal);
    // Each further resize starts the 100 ms again: steps at 0, 40 and 90 ms give one redraw, at
    // about 190 ms.
    if (isVisible())
        m_redrawTimer->start();
}

// Run before each drawing, so changes made in the session since the last one are picked up.
void ProjectorView::takeSettings()
{
    m_mode = m_session.drawingMode();
    // A projector shows finished pictures: no oscilloscope run, no drawing step by step.
    m_mode.oscilloscope = false;
    m_mode.stepwise = false;
    m_colors = m_distinguishable ? ColorTable::distinguishable() : m_session.colors();
    // Whichever table was chosen, the area and the three axes take their default colors; only the
    // other slots follow the choice.
    m_colors.colorArea = ColorTable::defaultOf(ColorTable::Area);
    for (ColorTable::Slot axes : {ColorTable::Axes1, ColorTable::Axes2, ColorTable::AxesTime})
        m_colors.slot(axes) = ColorTable::defaultOf(axes);
}

void ProjectorView::showLine()
{
    const QString line = m_host.parameterLine();
    // In the layout's type, smaller where the line would not fit, down to 20 pixels.
    const ProjectorLayout l = ProjectorLayout::forScreen(size());
    QFont font = m_line->font();
    int pixels = l.fontPixels;
    // From a layout size of 23 the loop tries 23, 22, 21 and 20 and stops at the first that fits.
    // At 20 it stops in any case, and a line still too wide is cut with an ellipsis below; the
    // tooltip keeps it whole. A layout size under 20 is used as it is.
    for (;; --pixels) {
        font.setPixelSize(pixels);
        if (pixels <= 20 || QFontMetrics(font).horizontalAdvance(line) <= m_line->width())
            break;
    }
    m_line->setFont(font);
    m_line->setText(QFontMetrics(font).elidedText(line, Qt::ElideRight, m_line->width()));
    m_line->setToolTip(line);
}

void ProjectorView::redraw()
{
    // This drawing makes a waiting one needless. The line is renewed even when there is no data;
    // the pictures are then left alone.
    m_redrawTimer->stop();
    showLine();
    runGuarded(m_session.dialogs(), [this] {
        ModelState &m = m_session.model();
        if (!m.dataReady || !isVisible())
            return;
        m.stopRequested = false;
        takeSettings();
        const DrawContext &base = m_session.drawContext();
        DrawContext ctx{base.model, m_mode, m_colors, base.curves, base.depth, base.pump,
                        base.dialogs, base.viewControls};
        drawDimetric(*m_dimetric, ctx);
        // A stop requested while the first picture was being drawn skips the second as well.
        if (!m.stopRequested)
            drawOrthogonalPicture(0);
    });
}

void ProjectorView::drawOrthogonalPicture(std::int32_t detailPoints)
{
    ModelState &m = m_session.model();
    if (!m.dataReady)
        return;
    takeSettings();
    const DrawContext &base = m_session.drawContext();
    DrawContext ctx{base.model, m_mode, m_colors, base.curves, base.depth, base.pump,
                    base.dialogs, base.viewControls};
    ctx.detailPoints = detailPoints;
    // The figure fits this picture; the main window's fit stays as it was.
    const bool mainFitValid = m.fitScaleValid;
    const double mainBaseScale = m.ortBaseScale;
    const auto generation = m.generation;
    // Marking the fit invalid makes the drawing work out a scale for this picture's size, which
    // overwrites the shared values saved above.
    m.fitScaleValid = false;
    drawOrthogonal(*m_orthogonal, ctx, m.alfa, m.beta, m_host.fixedScale());
    // If the generation changed during the drawing, the saved fit belongs to the earlier state of
    // the model and must not be put back.
    if (m.generation == generation) {
        m.fitScaleValid = mainFitValid;
        m.ortBaseScale = mainBaseScale;
    }
}

QSize ProjectorView::turnPictureSize() const
{
    return m_orthogonal->size();
}

void ProjectorView::drawTurnFrame(std::int32_t detailPoints)
{
    if (!isVisible())
        return;
    const ImageControl::WholeFrame whole(*m_orthogonal);
    // A stop left over from an earlier drawing must not cut this frame short.
    m_session.model().stopRequested = false;
    drawOrthogonalPicture(detailPoints);
    showLine();
}

std::int32_t ProjectorView::turnPointCount() const
{
    const ModelState &m = m_session.model();
    // Steps lie between points, so 100 steps make 101 points; 0 says there is nothing to turn yet.
    return m.pointsReady() ? m.stepCount + 1 : 0;
}

void ProjectorView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_F11:
        leave();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The host builds first, so the redraw shows the new arrays and the new parameter line.
        m_host.buildFromProjector();
        redraw();
        return;
    case Qt::Key_C:
        // The choice is not reset by enter or leave, so it lasts until C is pressed again.
        m_distinguishable = !m_distinguishable;
        redraw();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace vortella
