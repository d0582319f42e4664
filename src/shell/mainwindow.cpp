/*
 * Connects the main window's widgets to the input and view rules that live in other classes. The
 * nested Fields adapter hands those rules the window's texts, check boxes, scroll bars and
 * orthogonal picture, and every change made through it comes back as a widget signal to the
 * window's handlers. The constructor therefore creates the controls, connects them and only then
 * sets the start values. A resize moves the controls at once, while the pictures are redrawn only
 * after a timer has rested. Projector mode is made on first use and turns its picture through the
 * same adapter, so both views share one set of view controls.
 */
#include "shell/mainwindow.h"

#include "forms/editfield.h"
#include "forms/radiogroup.h"
#include "lesson/core/lessonmenu.h"
#include "model/modelstate.h"
#include "base/systemlocale.h"
#include "hosts/widgets/beep.h"
#include "hosts/widgets/imagecontrol.h"
#include "session/session.h"
#include "session/windowrequests.h"
#include "shell/picturegrip.h"
#include "shell/core/inputfields.h"
#include "shell/core/inputvalidation.h"
#include "shell/core/unitfields.h"
#include "shell/core/viewfields.h"
#include "shell/core/windowgrowth.h"
#include "render/dimetricrenderer.h"
#include "render/drawcontext.h"
#include "render/drawingmode.h"
#include "render/orthogonalrenderer.h"
#include "base/handlerguard.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace vortella {

namespace {

// How long a resize rests before the pictures are drawn at their new size.
constexpr int kResizeRedrawMs = 500;

} // namespace

// The window's widgets as the shared input and view rules see them. Setting a text or a
// scroll bar position runs the control's handler through its signal, as typing would.
class MainWindow::Fields : public InputFields, public ViewControlsHost, public ViewTurning,
                       public TurnPicture
{
public:
    // Only stores the reference: the window builds this object in its initializer list, before the
    // controls exist and before the array of fields is even initialized. No other method here may
    // run until createControls has filled those pointers.
    explicit Fields(MainWindow &form) : m_form(form) {}

    QString text(Field field) const override { return m_form.field(field)->text(); }
    // QLineEdit signals textChanged only when the text differs, so setting the text a field
    // already holds runs no handler.
    void setText(Field field, const QString &text) override { m_form.field(field)->setText(text); }
    // A value longer than its field would otherwise show only its end.
    void showDerived(Field field, const QString &text) override
    {
        // setText leaves the cursor at the end, so the cursor must go to 0 afterwards, not before,
        // for the beginning of a long value to be visible.
        m_form.field(field)->setText(text);
        m_form.field(field)->setCursorPosition(0);
    }
    void focus(Field field) override { m_form.field(field)->setFocus(); }
    bool circular() const override { return m_form.m_circularBox->isChecked(); }
    bool radians() const override { return m_form.m_radiansBox->isChecked(); }
    bool periods() const override { return m_form.m_periodsBox->isChecked(); }
    void beep() override { vortella::beep(); }
    void showCredit(const QString &dimetricText, const QString &orthogonalText) override
    {
        m_form.showCredit(dimetricText, orthogonalText);
    }
    void restoreBuildButtons() override { m_form.restoreBuildButtons(); }

    void setBarPosition(ViewControl control, int position) override
    {
        // The scroll bar clamps the position to its range and signals only a real change. With a
        // range of 0 to 360, asking for 400 gives 360, and asking again runs no handler. The
        // handler runs inside this call, so its effects are complete when the call returns.
        m_form.viewBar(control)->setValue(position);
    }
    void rebuild() override { m_form.buildClicked(); }
    bool fixedScale() const override { return m_form.fixedScale(); }
    PictureTarget &orthogonalPicture() override { return *m_form.m_orthogonalPicture; }

    // The view controls as a gesture on either orthogonal picture moves them.
    int barPosition(ViewControl control) const override
    {
        return m_form.viewBar(control)->value();
    }
    bool barEnabled(ViewControl control) const override
    {
        return m_form.viewBar(control)->isEnabled();
    }
    void moveBarWithoutDrawing(ViewControl control, int position) override
    {
        m_form.m_viewFields->moveBarWithoutDrawing(control, position);
    }
    bool drawsOnMove() const override { return m_form.m_viewFields->drawsOnMove(); }
    void offerLargerStepOnce(ViewControl control) override
    {
        m_form.m_viewFields->offerLargerStepOnce(control);
    }
    void redrawOrthogonal() override { m_form.m_viewFields->redrawOrthogonal(); }

    // The orthogonal picture as the hand turns it.
    QSize turnPictureSize() const override { return m_form.m_orthogonalPicture->size(); }
    bool showsOrthogonal() const override { return true; }
    void drawTurnFrame(std::int32_t detailPoints) override
    {
        // A named object, so that it lasts until the redraw below has returned or thrown; an
        // unnamed temporary would end before the drawing began.
        const ImageControl::WholeFrame whole(*m_form.m_orthogonalPicture);
        m_form.m_viewFields->redrawOrthogonal(detailPoints);
    }
    std::int32_t turnPointCount() const override
    {
        const ModelState &m = m_form.m_session.model();
        // Steps lie between points, so there is one point more than steps: 100 steps give 101
        // points. Without ready points the count is 0, whatever stepCount still holds.
        return m.pointsReady() ? m.stepCount + 1 : 0;
    }
    bool mainPictureFollows() const override { return false; }

private:
    MainWindow &m_form;
};

// Fields comes first because the three rule objects receive references to it. Members are
// destroyed in reverse order of declaration, so the rules also end before it. ViewFields gets the
// same object twice, once as the fields and once as the host.
MainWindow::MainWindow(Session &session, WindowRequests &windows, LessonMenu &lessons,
                       QWidget *parent)
    : QMainWindow(parent),
      m_session(session),
      m_windows(windows),
      m_lessons(lessons),
      m_fields(std::make_unique<Fields>(*this)),
      m_validation(std::make_unique<InputValidation>(*m_fields, session.model(), session.dialogs(),
                                                     session.pump())),
      m_unitFields(std::make_unique<UnitFields>(*m_fields, session.model())),
      m_viewFields(std::make_unique<ViewFields>(*m_fields, *m_fields, session.drawContext(),
                                                session.dialogs()))
{
    setUpForm(*this, QStringLiteral("Form1"), kGrowingTitleBar | kEightPointFont);
    setWindowTitle(programCaption());

    createControls();
    connectHandlers();
    // Must follow connectHandlers: the start texts rely on the handlers to fill the dependent
    // fields.
    setStartValues();

    m_resizeRedrawTimer = new QTimer(this);
    m_resizeRedrawTimer->setObjectName(QStringLiteral("ResizeRedrawTimer"));
    // Single shot with a restart at every resize gives one redraw per pause, instead of one for
    // each step of a dragged window border.
    m_resizeRedrawTimer->setSingleShot(true);
    m_resizeRedrawTimer->setInterval(kResizeRedrawMs);
    connect(m_resizeRedrawTimer, &QTimer::timeout, this, &MainWindow::redrawAfterResize);

    // The timer already exists here, because a client resize that reaches eventFilter starts it
    // without a null check. The size taken now includes the menu's room, which fitToScreen later
    // subtracts again.
    adjustSize();
    m_designSize = size();
    setMinimumSize(m_designSize);
}

// Watches the client widget, not the window itself, since the layout depends on the client's size
// alone. The event is passed on to the base class, so the client still receives it.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize) {
        layOutForClient(m_client->size());
        // start() on a running timer begins the interval anew, which puts the redraw off until the
        // size has settled.
        m_resizeRedrawTimer->start();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Works out every geometry for one client size. With a 17 pixel scroll bar, a 706 x 435 client
// gives fieldsScroll 17, width -17 and -50 for each picture's height. The fields area becomes 373
// x 435, and a picture panel that grows wider starts 17 pixels further right but is 17 narrower,
// so its right edge stays in place.
void MainWindow::layOutForClient(QSize client)
{
    const int scrollBar = m_fieldsArea->verticalScrollBar()->sizeHint().width();
    const WindowGrowth g = WindowGrowth::forClient(client, scrollBar);
    m_fieldsArea->setGeometry(0, 0, WindowGrowth::kFieldsWidth + g.fieldsScroll,
                              std::min(client.height(), WindowGrowth::kDesignClient.height()));
    // Each control starts again from its design rectangle, not from its present geometry, so
    // repeated resizes never add up and returning to a size restores the same layout.
    for (const GrowingControl &c : m_growing) {
        QRect r = c.design;
        // Only direct children of the client shift by the scroll bar's room. A control inside a
        // panel has coordinates relative to that panel and moves along with it; shifting it too
        // would count the room twice.
        r.translate((c.control->parentWidget() == m_client ? g.fieldsScroll : 0)
                        + (c.moveRight ? g.width : 0),
                    (c.belowDimetric ? g.dimetric : 0) + (c.belowOrthogonal ? g.orthogonal : 0));
        r.setWidth(r.width() + (c.wider ? g.width : 0));
        r.setHeight(r.height() + (c.tallerDimetric ? g.dimetric : 0)
                    + (c.tallerOrthogonal ? g.orthogonal : 0));
        c.control->setGeometry(r);
    }
}

// Chooses the smallest and the opening size together, then centres the window. For example, with a
// 17 pixel scroll bar, a menu 22 high and an 800 x 480 area before the first show, the room is 784
// x 440. That is lower than the 706 x 557 design, so the wanted size is 723 x 557 and the result
// 723 x 440. The client is then 723 x 418, and the pictures keep their full design width beside
// the scroll bar.
void MainWindow::fitToScreen(const QRect &available)
{
    // Before the window is first shown its frame is not known: a title bar's and borders'
    // room is allowed for.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(16, 40);
    // Keeps the room at least one pixel each way when the frame is larger than the available area.
    const QSize room = (available.size() - frame).expandedTo(QSize(1, 1));
    const int scrollBar = m_fieldsArea->verticalScrollBar()->sizeHint().width();
    // What the window needs beyond its client area; it converts between client sizes and window
    // sizes below.
    const QSize menu = m_designSize - WindowGrowth::kDesignClient;
    const QSize layoutSmallest = WindowGrowth::smallestClient(scrollBar) + menu;
    // Shorter than the design, the window is wider by the fields column's scroll bar.
    QSize wanted = m_designSize;
    if (room.height() < m_designSize.height())
        wanted.rwidth() += scrollBar;
    // The order matters: the room limits the wanted size first, then the layout's smallest size
    // has the last word. On a very small screen the window may thus be larger than the room.
    const QSize smallest = wanted.boundedTo(room).expandedTo(layoutSmallest);
    // The client's minimum goes down together with the window's; the two must differ by exactly
    // the menu's room.
    m_client->setMinimumSize(smallest - menu);
    setMinimumSize(smallest);
    resize(smallest);
    const QSize outer = size() + frame;
    // A window larger than the area would get a negative offset; the limit of 0 keeps its top left
    // corner, and with it the title bar, inside the area.
    move(available.left() + std::max(0, (available.width() - outer.width()) / 2),
         available.top() + std::max(0, (available.height() - outer.height()) / 2));
}

bool MainWindow::resizeRedrawPending() const
{
    return m_resizeRedrawTimer->isActive();
}

void MainWindow::setResizeRedrawInterval(int milliseconds)
{
    m_resizeRedrawTimer->setInterval(milliseconds);
}

void MainWindow::redrawAfterResize()
{
    // Ends a pending interval when this is called directly, so the same redraw does not follow a
    // second time.
    m_resizeRedrawTimer->stop();
    runGuarded(m_session.dialogs(), [this] {
        ModelState &m = m_session.model();
        if (!m.dataReady)
            return;
        // Not inside a build, another drawing, an oscilloscope's trace (which locks the view
        // controls while it runs) or a sweep's frames (which draw both pictures at their size
        // themselves): tried again once it has ended.
        if (m_redrawingResized || m_stopButton->isVisible() || m_viewControlsLocked
            || m_session.sweep().savedModelHeld) {
            // Asks again after another full interval, and keeps doing so until the other drawing
            // has ended. The pictures' sizes are compared only then, so resizes in the meantime
            // are covered by one redraw.
            m_resizeRedrawTimer->start();
            return;
        }
        // Compares the shown image with the picture's size in pixels. A picture that shows no
        // image is not stale, so a resize never puts a first drawing into it.
        const auto stale = [](const ImageControl *picture) {
            const auto image = picture->shownImage();
            return image && image->size() != picture->pixelSize();
        };
        const bool dimetric = stale(m_dimetricPicture);
        const bool orthogonal = stale(m_orthogonalPicture);
        if (!dimetric && !orthogonal)
            return;
        // Makes a timer that fires during these drawings take the retry branch above instead of
        // starting a second drawing inside the first.
        m_redrawingResized = true;
        // Clears the flag on every way out, including an exception from a renderer; a flag left
        // set would keep all later redraws waiting.
        const struct Done {
            bool &flag;
            ~Done() { flag = false; }
        } done{m_redrawingResized};
        // A stop request left from earlier must not cancel this redraw. One that arrives during
        // the dimetric drawing is honoured below and skips the orthogonal picture.
        m.stopRequested = false;
        if (dimetric)
            drawDimetric(*m_dimetricPicture, m_session.drawContext());
        if (orthogonal && !m.stopRequested) {
            m.fitScaleValid = false;  // the figure fits the picture's new size
            if (m_session.drawContext().mode.oscilloscope) {
                // The trace is not run again: the frame it ends with, at the new size, and no
                // notice of a too long afterglow, which its run has given.
                DrawContext lastFrame = m_session.drawContext().lastFrameAgain();
                drawOrthogonal(*m_orthogonalPicture, lastFrame, m.alfa, m.beta, fixedScale());
            } else {
                m_viewFields->redrawOrthogonal();
            }
        }
    });
}

QString MainWindow::programCaption()
{
    return tr("Vortella - Сложение гармонических колебаний в пространстве");
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A changed lesson is saved, its changes discarded, or the window stays.
    if (!m_lessons.closeLesson()) {
        // Returning here leaves the window open and never reaches endProgram.
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    event->accept();
    m_windows.endProgram();
}

// Defined here because the header only declares Fields and the rule classes, and unique_ptr needs
// their complete types to destroy them.
MainWindow::~MainWindow() = default;

ViewTurning &MainWindow::viewTurning()
{
    return *m_fields;
}

QLineEdit *MainWindow::field(Field which) const
{
    // The enum's value is the index, so the array must be filled in the order of Field. The entry
    // is null until createControls has run.
    return m_fieldEdits[static_cast<size_t>(which)];
}

QScrollBar *MainWindow::viewBar(ViewControl control) const
{
    // The array holds three bars for the three values of ViewControl; a further value needs a
    // larger array.
    return m_viewBars[static_cast<size_t>(control)];
}

// Needs the controls from createControls, since it connects them without checking for null.
void MainWindow::connectHandlers()
{
    connect(m_buildButton, &QPushButton::clicked, this, &MainWindow::buildClicked);
    connect(m_stopButton, &QPushButton::clicked, this, &MainWindow::stopClicked);
    connect(m_menuAnimation, &QAction::triggered, this, &MainWindow::showAnimationWindow);

    // Delphi-style change events: they also run when the program sets the text.
    auto edited = [this](Field which, void (MainWindow::*handler)()) {
        connect(field(which), &QLineEdit::textChanged, this, handler);
    };
    edited(Field::W1, &MainWindow::w1Edited);
    edited(Field::W2, &MainWindow::w2Edited);
    edited(Field::Fi1Degrees, &MainWindow::fi1DegreesEdited);
    edited(Field::Fi2Degrees, &MainWindow::fi2DegreesEdited);
    edited(Field::TminPeriods, &MainWindow::tminPeriodsEdited);
    edited(Field::TmaxPeriods, &MainWindow::tmaxPeriodsEdited);
    edited(Field::StepPeriods, &MainWindow::stepPeriodsEdited);

    // A check box's click event also runs when the program ticks it.
    connect(m_circularBox, &QCheckBox::toggled, this, &MainWindow::circularFrequencyToggled);
    connect(m_radiansBox, &QCheckBox::toggled, this, &MainWindow::radiansToggled);
    connect(m_periodsBox, &QCheckBox::toggled, this, &MainWindow::periodsToggled);
    connect(m_showA1Box, &QCheckBox::toggled, this, &MainWindow::showA1Toggled);
    connect(m_showA2Box, &QCheckBox::toggled, this, &MainWindow::showA2Toggled);
    connect(m_showSumBox, &QCheckBox::toggled, this, &MainWindow::showSumToggled);
    connect(m_scaleGroup, &RadioGroup::clicked, this, &MainWindow::scaleModeClicked);

    // Bars and fields are connected both ways: a moved bar writes its field, and a changed field
    // moves its bar. Setting either to what it already holds gives no signal, which lets the
    // exchange come to rest.
    connect(viewBar(ViewControl::Alfa), &QScrollBar::valueChanged, this,
            &MainWindow::alfaBarMoved);
    connect(viewBar(ViewControl::Scale), &QScrollBar::valueChanged, this,
            &MainWindow::scaleBarMoved);
    connect(viewBar(ViewControl::Beta), &QScrollBar::valueChanged, this,
            &MainWindow::betaBarMoved);
    edited(Field::Beta, &MainWindow::betaFieldEdited);
    edited(Field::Alfa, &MainWindow::alfaFieldEdited);
    edited(Field::Scale, &MainWindow::scaleFieldEdited);

    connect(m_dimetricPicture, &ImageControl::clicked, this, &MainWindow::dimetricPictureClicked);
    connect(m_orthogonalPicture, &ImageControl::clicked, this,
            &MainWindow::orthogonalPictureClicked);
    // Turning by hand; a click without a drag still reaches orthogonalPictureClicked.
    m_orthogonalGrip =
        new PictureGrip(*m_orthogonalPicture, *m_fields, *m_fields, m_session.dialogs());

    // The fields that take input select their whole text on a click.
    for (Field which : {Field::A1, Field::A2, Field::W1, Field::W2, Field::Fi1Degrees,
                        Field::Fi2Degrees, Field::TminPeriods, Field::TmaxPeriods,
                        Field::StepPeriods, Field::Beta, Field::Alfa, Field::Scale}) {
        // Uses the array directly because field() returns a QLineEdit, which has no clicked
        // signal. The lambda copies which, as the loop variable is gone by the time of a click.
        connect(m_fieldEdits[static_cast<size_t>(which)], &EditField::clicked, this,
                [this, which] { fieldClicked(which); });
    }

    connect(m_menuHelp, &QAction::triggered, this, &MainWindow::showHelp);
    connect(m_menuAbout, &QAction::triggered, this, &MainWindow::showAboutWindow);
    connect(m_menuSettings, &QAction::triggered, this, &MainWindow::showSettingsWindow);
}

void MainWindow::setStartValues()
{
    // The help file is named here; the menu opens it through the desktop.
    m_session.setHelpFile(QStringLiteral("Vortella.chm"));
    KeyboardLayouts &kb = m_session.keyboard();
    ModelState &m = m_session.model();
    // Both layouts are loaded once and their handles kept in the model; only the Russian one is
    // made active here.
    m.russianLayout = kb.load(QStringLiteral("00000419"));
    m.englishLayout = kb.load(QStringLiteral("00000409"));
    kb.activate(m.russianLayout);
    setThreadLocale(programLanguage());

    for (const auto &[which, text] : UnitFields::startTexts())
        field(which)->setText(text);

    // Setting a text already ran its handler when the text changed; run all of them once
    // more, so every read-only field and the period follow the texts above.
    for (Field which : UnitFields::handledFields())
        m_unitFields->fieldChanged(which);

    // A scroll bar clamps to its range, and Qt's default range ends at 99, too low for 360 degrees
    // or for 200 hundredths.
    viewBar(ViewControl::Alfa)->setRange(0, 360);
    viewBar(ViewControl::Beta)->setRange(0, 360);
    viewBar(ViewControl::Scale)->setRange(0, 200);

    // Cleared after the texts and ranges: a bar's handler run by those settings would have marked
    // its value as the user's, and the first build would then keep it instead of the default.
    m.alfaSet = false;
    m.betaSet = false;
    m.rSet = false;

    // The view controls wait for the first build.
    for (QScrollBar *bar : m_viewBars)
        bar->setEnabled(false);
    for (QLabel *l : {m_alfaLabel, m_alfaUnitLabel, m_betaLabel, m_betaUnitLabel, m_scaleLabel})
        l->setEnabled(false);
    for (Field which : {Field::Alfa, Field::Beta, Field::Scale})
        setFieldOpen(field(which), false);
}

// ---- Projector mode --------------------------------------------------------------------------

void MainWindow::enterProjector()
{
    // Made when first asked for.
    if (!m_projector) {
        // The cast has to be written here: ProjectorHost is a private base, so make_unique could
        // not convert the window itself. The view is kept after it is left and used again the next
        // time.
        m_projector = std::make_unique<ProjectorView>(m_session,
                                                      static_cast<ProjectorHost &>(*this));
        // Its orthogonal picture turns this window's view controls.
        m_projectorGrip = std::make_unique<PictureGrip>(
            *m_projector->orthogonalPicture(), *m_fields, *m_projector, m_session.dialogs());
    }
    // Does nothing when the projector is already shown; otherwise it opens on the screen this
    // window is on.
    if (!m_projector->isVisible())
        m_projector->enter(screen());
}

void MainWindow::toggleProjector()
{
    if (m_projector && m_projector->isVisible())
        m_projector->leave();
    else
        enterProjector();
}

void MainWindow::buildFromProjector()
{
    // isHidden tells only whether the button itself was hidden. isVisible would also be false
    // whenever the main window is not shown, and would then refuse every build from the projector.
    if (!m_buildButton->isHidden() && m_buildButton->isEnabled())
        buildClicked();
}

void MainWindow::projectorLeft()
{
    // Shown first, since raising and activating have an effect only on a visible window.
    show();
    raise();
    activateWindow();
}

// Reads the fields' present texts, not the model, so the line follows what is typed even before a
// build.
QString MainWindow::parameterLine() const
{
    const auto text = [this](Field f) { return field(f)->text().trimmed(); };
    const bool hertz = !m_circularBox->isChecked();
    const bool radians = m_radiansBox->isChecked();
    // Chooses each text by the unit switches. With amplitude 5, frequency 2 in hertz and phase 30
    // in degrees, the first wave reads "a1 = 5·sin(2π·2t + 30°)"; with circular frequency the text
    // of the W field stands alone, without the 2π.
    const auto wave = [&](const char *name, Field a, Field w, Field f, Field degrees,
                          Field inRadians) {
        const QString frequency =
            hertz ? QStringLiteral("2π·%1").arg(text(f)) : text(w);
        const QString phase = radians ? text(inRadians) + QLatin1Char(' ') + tr("рад")
                                      : text(degrees) + QStringLiteral("°");
        // All four texts go into one arg call, which replaces the markers in a single pass. With
        // chained calls, a "%2" typed into a field would itself be taken for a marker.
        return QStringLiteral("%1 = %2·sin(%3t + %4)")
            .arg(QLatin1String(name), text(a), frequency, phase);
    };
    // One switch picks both the unit and all three time fields, so that values in periods are
    // never labelled as seconds.
    const bool periods = m_periodsBox->isChecked();
    const QString unit = periods ? tr("пер.") : tr("сек");
    const QString time =
        tr("t = %1…%2 %3, шаг %4")
            .arg(text(periods ? Field::TminPeriods : Field::TminSeconds),
                 text(periods ? Field::TmaxPeriods : Field::TmaxSeconds), unit,
                 text(periods ? Field::StepPeriods : Field::StepSeconds));
    const QString view = QStringLiteral("α = %1°, β = %2°, R = %3")
                             .arg(text(Field::Alfa), text(Field::Beta), text(Field::Scale));
    const QString gap = QStringLiteral("  ");
    return wave("a1", Field::A1, Field::W1, Field::F1, Field::Fi1Degrees, Field::Fi1Radians) + gap
           + wave("a2", Field::A2, Field::W2, Field::F2, Field::Fi2Degrees, Field::Fi2Radians)
           + gap + time + gap + view;
}

} // namespace vortella
