#include "views/enlargedview.h"

#include "forms/formsetup.h"
#include "model/modelstate.h"
#include "model/sampling.h"
#include "platform/core/handlerguard.h"
#include "platform/core/messagepump.h"
#include "platform/widgets/imagecontrol.h"
#include "session/scaleswitch.h"
#include "session/session.h"
#include "views/core/enlargerules.h"
#include "views/core/picturesave.h"
#include "views/qtsavenamedialog.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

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
      m_realSaveDialog(std::make_unique<QtSaveNameDialog>(this)),
      m_saveDialog(m_realSaveDialog.get())
{
    setUpForm(*this, QStringLiteral("Form2"), kSecondaryWindow | kEightPointFont);
    setWindowTitle(QStringLiteral("Form2"));

    m_image1 = new ImageControl(this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_panel1 = new QFrame(this);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setFrameShape(QFrame::NoFrame);
    m_panel1->setFixedHeight(kPanelHeight);
    m_button1 = new QPushButton(enlarge::inLanguage(enlarge::kSaveCaption), m_panel1);
    m_button1->setObjectName(QStringLiteral("Button1"));
    m_button1->setGeometry(kButtonDesign);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window's own minimum-size rule applies, not the layout's.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_image1, 1);
    layout->addWidget(m_panel1);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(kTimerInterval);

    connect(m_timer1, &QTimer::timeout, this, &EnlargedView::Timer1Timer);
    connect(m_image1, &ImageControl::clicked, this, &EnlargedView::Image1Click);
    connect(m_button1, &QPushButton::clicked, this, &EnlargedView::Button1Click);

    setMinimumSize(1, 1);
    resize(kClientWidth, kClientHeight);
    move(kLeft, kTop);
    FormCreate();
}

EnlargedView::~EnlargedView()
{
    m_timer1->stop();
}

void EnlargedView::setTimerInterval(int milliseconds)
{
    m_timer1->setInterval(milliseconds);
}

void EnlargedView::openFor(bool orthogonal)
{
    ModelState &m = m_session.model();
    show();
    raise();
    activateWindow();
    setWindowTitle(orthogonal ? enlarge::inLanguage(enlarge::kOrthogonalCaption)
                              : enlarge::inLanguage(enlarge::kDimetricCaption));
    SampleCurves(m);
    m.EnlargeDimetric = !orthogonal;
    m.EnlargeOrthogonal = orthogonal;
    // No picture until the timer draws one at the window's size.
    m_image1->attach(nullptr);
    m_session.pump().pump();
    FormResize();
}

void EnlargedView::setSaveDialog(SaveNameDialog *dialog)
{
    m_saveDialog = dialog ? dialog : m_realSaveDialog.get();
}

void EnlargedView::FormCreate()
{
    m_timer1->stop();
    m_session.model().StopRequested = true;
}

void EnlargedView::FormClose()
{
    // The drawing under way ends at its next check; a restarted timer still draws once.
    m_session.model().StopRequested = true;
}

void EnlargedView::FormResize()
{
    m_session.model().StopRequested = true;
    m_timer1->stop();
    m_timer1->start();
}

void EnlargedView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void EnlargedView::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();  // hidden, never destroyed
}

void EnlargedView::Timer1Timer()
{
    // Every tick is one redraw.
    m_timer1->stop();
    runGuarded(m_session.dialogs(),
               [this] { EnlargeRedraw(*this, m_session.drawContext(), m_session.dialogs()).run(); });
}

void EnlargedView::Image1Click()
{
    runGuarded(m_session.dialogs(), [this] {
        const std::shared_ptr<const QImage> picture = m_image1->shownImage();
        if (!picture || picture->isNull()) {
            m_session.dialogs().message(enlarge::inLanguage(enlarge::kNoPictureMessage));
            return;
        }
        QGuiApplication::clipboard()->setImage(*picture);
        m_session.dialogs().message(enlarge::inLanguage(enlarge::kCopiedMessage));
    });
}

void EnlargedView::Button1Click()
{
    runGuarded(m_session.dialogs(),
               [this] { savePicture(m_image1->shownImage(), *m_saveDialog, m_session.dialogs()); });
}

// ---- Turning by hand ------------------------------------------------------------------------

void EnlargedView::drawTurnFrame()
{
    const ImageControl::WholeFrame whole(*m_image1);
    EnlargeRedraw(*this, m_session.drawContext(), m_session.dialogs()).drawTurnFrame();
}

// ---- What the redraw asks of the window -----------------------------------------------------

QSize EnlargedView::windowSize() const
{
    return size();
}

void EnlargedView::setWindowSize(QSize size)
{
    resize(size);
}

int EnlargedView::panelWidth() const
{
    return m_panel1->width();
}

int EnlargedView::buttonWidth() const
{
    return m_button1->width();
}

void EnlargedView::placeButton(int width, int left)
{
    m_button1->setGeometry(left, m_button1->y(), width, m_button1->height());
}

QString EnlargedView::buttonCaption() const
{
    return m_button1->text();
}

void EnlargedView::setButtonCaption(const QString &caption)
{
    m_button1->setText(caption);
}

void EnlargedView::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

PictureTarget &EnlargedView::picture()
{
    return *m_image1;
}

bool EnlargedView::fixedScale() const
{
    return m_scale.fixedScale();
}

void EnlargedView::drawn(QSize pictureSize)
{
    emit drawingEnded(pictureSize);
}

} // namespace vortella
