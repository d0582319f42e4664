/*
 * Builds the animation window and carries a parameter sweep between its controls, the main window
 * and the session's model. The constructor lays out one row per swept parameter, and a row's index
 * ties together its caption, its fields, its lesson key and its SweepParam value. Start runs
 * SweepRun to its end inside the click handler, and the run calls back here for field texts,
 * rebuilds, pictures and labels. Messages are handled during a run, so Stop, closing either window
 * or a second Start can arrive while that handler is still on the stack. m_running marks that
 * span, while the model's stopRequested is what asks the run to end.
 */
#include "animation/sweepwindow.h"

#include "animation/core/framepacer.h"
#include "animation/core/sweeprun.h"
#include "animation/core/sweepstate.h"
#include "animation/eventloopclock.h"
#include "lesson/core/lesson.h"
#include "lesson/core/lessonfields.h"
#include "model/modelstate.h"
#include "base/handlerguard.h"
#include "base/numberformat.h"
#include "hosts/widgets/beep.h"
#include "hosts/widgets/imagecontrol.h"
#include "render/drawingmode.h"
#include "forms/editfield.h"
#include "forms/formsetup.h"
#include "session/mainwindowlink.h"
#include "session/session.h"
#include "shell/core/buildcycle.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <utility>
#include <vector>

namespace vortella {

namespace {

// Design-time geometry of the client area (pixels).
constexpr int kClientWidth = 622;
constexpr int kClientHeight = 314;
// Rows start at 22 + row * 44 inside the group, so the sixth begins at 242 and its fields end at
// 242 + 17 + 21 = 280, within the group's height of 300. A seventh row would not fit.
constexpr int kRowHeight = 44;
constexpr int kFieldHeight = 21;

// Each parameter row's caption and the parameter's name in its field labels.
struct RowTexts
{
    // Only marked for translation in the table; createControls passes it to tr() when the caption
    // is made.
    const char *title;
    const char *name;
};
// The order must follow SweepParam, because the row number is used as the index here and as the
// enum value in setStartingState.
constexpr RowTexts kRows[] = {
    {QT_TRANSLATE_NOOP("vortella::SweepWindow", "Амплитуда A1"), "A1"},
    {QT_TRANSLATE_NOOP("vortella::SweepWindow", "Амплитуда A2"), "A2"},
    {QT_TRANSLATE_NOOP("vortella::SweepWindow", "Частота w1"), "w1"},
    {QT_TRANSLATE_NOOP("vortella::SweepWindow", "Частота w2"), "w2"},
    {QT_TRANSLATE_NOOP("vortella::SweepWindow", "Начальная фаза fi1"), "fi1"},
    {QT_TRANSLATE_NOOP("vortella::SweepWindow", "Начальная фаза fi2"), "fi2"},
};

} // namespace

// m_clock borrows the clock that m_realClock owns, so m_realClock has to be declared first in the
// class: members are initialised in declaration order, not in the order listed here.
SweepWindow::SweepWindow(Session &session, MainWindowLink &main, QWidget *parent)
    : QWidget(parent),
      m_session(session),
      m_main(main),
      m_sweep(session.sweep()),
      m_realClock(std::make_unique<EventLoopClock>()),
      m_clock(m_realClock.get())
{
    setUpForm(*this, QStringLiteral("Form5"), kFixedTitleBar | kSecondaryWindow | kEightPointFont);
    setFixedSize(kClientWidth, kClientHeight);
    // Null installs the default switch, so m_depthOrderedSwitch is callable before the owner hands
    // in another one.
    setDepthOrderedSwitch(nullptr);

    createControls();
    // Needs the controls and their connections in place, since it sets the rows' state by toggling
    // their boxes.
    setStartingState();
    // Closing the main window ends a run under way, as closing this one does.
    m_main.mainWidget().installEventFilter(this);
}

// Defined here rather than in the header because destroying the unique_ptr needs the complete
// EventLoopClock, which the header only forward declares.
SweepWindow::~SweepWindow() = default;

void SweepWindow::createControls()
{
    auto label = [](QWidget *parent, const QString &text, int x, int y) {
        auto *l = new QLabel(text, parent);
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    // Every edit field is made through this helper, so each one gets the select-on-click behaviour
    // of fieldClicked.
    auto field = [this](QWidget *parent, int x, int y, int w) {
        auto *e = new EditField(parent);
        e->setGeometry(x, y, w, kFieldHeight);
        connect(e, &EditField::clicked, this, &SweepWindow::fieldClicked);
        return e;
    };

    m_rangeGroup = new QGroupBox(tr("Укажите варьируемые параметры и пределы их изменения"), this);
    m_rangeGroup->setGeometry(8, 6, 424, 300);
    for (int row = 0; row < kSweepParamCount; ++row) {
        const RowTexts &t = kRows[row];
        ParameterRow &r = m_rows[static_cast<size_t>(row)];
        const int y = 22 + row * kRowHeight;
        r.box = new QCheckBox(m_rangeGroup);
        r.box->move(10, y);
        r.caption = label(m_rangeGroup, tr(t.title), 30, y + 1);
        const QString name = QString::fromLatin1(t.name);
        r.startLabel = label(m_rangeGroup, name + tr(" нач. ="), 30, y + 20);
        r.startField = field(m_rangeGroup, 96, y + 17, 110);
        r.endLabel = label(m_rangeGroup, name + tr(" кон. ="), 222, y + 20);
        r.endField = field(m_rangeGroup, 290, y + 17, 110);
    }
    // The row number is captured by value, so each box keeps its own number after the loop has
    // moved on.
    for (int row = 0; row < kSweepParamCount; ++row)
        connect(m_rows[static_cast<size_t>(row)].box, &QCheckBox::toggled, this,
                [this, row] { rowToggled(row); });

    m_valuePanel = new QFrame(this);
    m_valuePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_valuePanel->setGeometry(440, 12, 174, 176);
    const char *const valueNames[] = {"A1 =", "A2 =", "w1 =", "w2 =", "fi1 =", "fi2 ="};
    for (int i = 0; i < kSweepParamCount; ++i) {
        const auto n = static_cast<size_t>(i);
        m_valueCaptions[n] =
            label(m_valuePanel, QString::fromLatin1(valueNames[i]), 10, 8 + 23 * i);
        m_valueLabels[n] = label(m_valuePanel, QString(), 48, 8 + 23 * i);
        // The label is created empty and adjustSize shrinks it to match; without a minimum width
        // the values set later would be cut off.
        m_valueLabels[n]->setMinimumWidth(120);
    }
    m_frameCaption = label(m_valuePanel, tr("Кадр"), 10, 8 + 23 * 6);
    m_frameLabel = label(m_valuePanel, QString(), 48, 8 + 23 * 6);
    m_frameLabel->setMinimumWidth(120);

    m_frameCountPanel = new QFrame(this);
    m_frameCountPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_frameCountPanel->setGeometry(440, 194, 174, 58);
    m_frameCountCaption = label(m_frameCountPanel, tr("Количество \"кадров\""), 10, 6);
    m_frameCountField = field(m_frameCountPanel, 10, 28, 154);
    m_frameCountField->setText(QStringLiteral("100"));

    // "Старт" and "Стоп" share one place; one of them is shown at a time.
    m_startButton = new QPushButton(tr("Старт"), this);
    m_startButton->setGeometry(457, 260, 139, 44);
    m_stopButton = new QPushButton(tr("Стоп"), this);
    m_stopButton->setGeometry(457, 260, 139, 44);
    connect(m_startButton, &QPushButton::clicked, this, &SweepWindow::startClicked);
    connect(m_stopButton, &QPushButton::clicked, this, &SweepWindow::stopClicked);

    setObjectNames();
}

// The names outside tools and tests find the controls by.
void SweepWindow::setObjectNames()
{
    struct RowNames
    {
        const char *box, *caption, *startLabel, *startField, *endLabel, *endField;
    };
    // Listed in SweepParam order and written out in full because the numbering is irregular: the
    // first row's labels are 3, 1, 2, while the second row's are 4, 5, 6.
    static constexpr RowNames rowNames[kSweepParamCount] = {
        {"CheckBox1", "Label3", "Label1", "Edit1", "Label2", "Edit2"},
        {"CheckBox2", "Label4", "Label5", "Edit3", "Label6", "Edit4"},
        {"CheckBox3", "Label7", "Label8", "Edit5", "Label9", "Edit6"},
        {"CheckBox4", "Label10", "Label11", "Edit7", "Label12", "Edit8"},
        {"CheckBox5", "Label13", "Label14", "Edit9", "Label15", "Edit10"},
        {"CheckBox6", "Label16", "Label17", "Edit11", "Label18", "Edit12"},
    };
    static constexpr const char *valueCaptionNames[kSweepParamCount] = {
        "Label19", "Label20", "Label21", "Label22", "Label23", "Label24"};
    static constexpr const char *valueLabelNames[kSweepParamCount] = {
        "Label25", "Label26", "Label27", "Label28", "Label29", "Label30"};

    const std::pair<QObject *, const char *> names[] = {
        {m_rangeGroup, "GroupBox1"},
        {m_valuePanel, "Panel1"},
        {m_frameCaption, "Label32"},
        {m_frameLabel, "Label33"},
        {m_frameCountPanel, "Panel2"},
        {m_frameCountCaption, "Label31"},
        {m_frameCountField, "Edit13"},
        {m_startButton, "Button1"},
        {m_stopButton, "Button2"},
    };
    for (const auto &[control, name] : names)
        control->setObjectName(QLatin1String(name));
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const ParameterRow &r = m_rows[i];
        const RowNames &n = rowNames[i];
        r.box->setObjectName(QLatin1String(n.box));
        r.caption->setObjectName(QLatin1String(n.caption));
        r.startLabel->setObjectName(QLatin1String(n.startLabel));
        r.startField->setObjectName(QLatin1String(n.startField));
        r.endLabel->setObjectName(QLatin1String(n.endLabel));
        r.endField->setObjectName(QLatin1String(n.endField));
        m_valueCaptions[i]->setObjectName(QLatin1String(valueCaptionNames[i]));
        m_valueLabels[i]->setObjectName(QLatin1String(valueLabelNames[i]));
    }
}

void SweepWindow::setStartingState()
{
    setRunning(false);
    // A child widget does not paint its palette's window colour by itself; without this the white
    // set below would not show.
    m_valuePanel->setAutoFillBackground(true);
    QPalette p = m_valuePanel->palette();
    p.setColor(QPalette::Window, Qt::white);
    m_valuePanel->setPalette(p);
    clearValueLabels();
    // Every row's rule runs once: only the w1 row stays open.
    const int w1 = static_cast<int>(SweepParam::w1);
    for (int row = 0; row < kSweepParamCount; ++row) {
        if (row == w1)
            continue;
        // A new box is already unchecked, so setChecked(false) alone would emit no toggled signal
        // and the row's fields would stay open. Ticking it first makes the second call a real
        // change, which greys the row through rowToggled.
        m_rows[static_cast<size_t>(row)].box->setChecked(true);
        m_rows[static_cast<size_t>(row)].box->setChecked(false);
    }
    ParameterRow &w1Row = m_rows[static_cast<size_t>(w1)];
    w1Row.box->setChecked(true);
    w1Row.startField->setText(QStringLiteral("10"));
    w1Row.endField->setText(formatNumber(10.5));
}

void SweepWindow::openFromMenu()
{
    setWindowTitle(tr("Vortella - Анимация"));
    // The top edge at the top of the screen, clear of the main window's pictures as far as
    // can be; the first opening centres it across, later ones keep where the user put it.
    const QScreen *screen = m_main.mainWidget().screen();
    const QRect area = screen ? screen->geometry() : QRect();
    // On a screen 1920 pixels wide starting at 0 the centre is 959, so a frame 622 wide goes to
    // 959 - 311 = 648. Later openings reuse x() only; the top edge is reset each time.
    const int left = m_placed ? x() : area.center().x() - frameGeometry().width() / 2;
    m_placed = true;
    move(left, area.top());
    show();
    raise();
    activateWindow();
    clearValueLabels();
}

void SweepWindow::clearValueLabels()
{
    for (QLabel *value : m_valueLabels)
        value->clear();
    m_frameLabel->clear();
}

// Replaces the route by which setDepthOrdered takes effect. A null function restores the direct
// write to the session's drawing mode, so the stored function is not left empty.
void SweepWindow::setDepthOrderedSwitch(std::function<void(bool)> apply)
{
    if (!apply)
        apply = [this](bool on) { m_session.drawingMode().depthOrdered = on; };
    m_depthOrderedSwitch = std::move(apply);
}

// The clock is borrowed, not owned, and must outlive the runs that use it. startClicked reads the
// pointer when it builds the pacer for a run.
void SweepWindow::setClock(SweepClock *clock)
{
    m_clock = clock;
}

// ---- Start, stop, close ---------------------------------------------------------------------

void SweepWindow::startClicked()
{
    // "Старт" is hidden while a run is under way, but a build the run started may let a click
    // through before it is.
    if (m_running)
        return;
    // Set before the run starts, because handlers nested inside it consult the flag: the check
    // above, eventFilter and callers of running().
    m_running = true;
    FramePacer pacer(m_clock);
    // Returns only when the run is over. The pacer and the SweepRun live on this stack frame, so
    // the window must not be destroyed from a handler that runs meanwhile.
    runGuarded(m_session.dialogs(), [&] {
        SweepRun(*this, m_sweep, m_session.drawContext(), m_session.dialogs(), pacer).run();
    });
    m_running = false;
}

// Normally called from a message handled inside the run, so the run is still on the stack when
// this returns and m_running stays true until startClicked unwinds.
void SweepWindow::stopClicked()
{
    SweepRun::stop(*this, m_session.model());
}

void SweepWindow::windowClosed()
{
    ModelState &m = m_session.model();
    m.stopRequested = true;
    // The values go back at once instead of waiting for the run to unwind. Before the first run
    // nothing is held and the model is left alone; otherwise the zeros SweepState starts with
    // would overwrite it.
    SweepRun::restoreSavedModel(m_sweep, m);
    m.oscLocksViewControls = true;
    setViewControlsEnabled(true);
}

void SweepWindow::closeEvent(QCloseEvent *event)
{
    windowClosed();
    event->accept();
}

bool SweepWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the main window's close event before that window does. m_running is tested
    // as well as visibility so that a run is ended even when this window is hidden. The event is
    // then passed on, not swallowed.
    if (watched == &m_main.mainWidget() && event->type() == QEvent::Close && (m_running || isVisible()))
        close();
    return QWidget::eventFilter(watched, event);
}

// ---- Rows -----------------------------------------------------------------------------------

void SweepWindow::rowToggled(int row)
{
    const ParameterRow &r = m_rows[static_cast<size_t>(row)];
    const bool open = r.box->isChecked();
    for (QLabel *l : {r.caption, r.startLabel, r.endLabel})
        l->setEnabled(open);
    setFieldOpen(r.startField, open);
    setFieldOpen(r.endField, open);
}

// Relies on sender(), so it acts only when invoked by a signal; a direct call finds no sender and
// does nothing.
void SweepWindow::fieldClicked()
{
    if (auto *field = qobject_cast<QLineEdit *>(sender()))
        field->selectAll();
}

// ---- What the run asks of the windows -------------------------------------------------------

EditField *SweepWindow::field(SweepField field) const
{
    // The row is ignored for the frame count, which has a single field.
    if (field.kind == SweepField::Kind::FrameCount)
        return m_frameCountField;
    // at() throws on a row outside the table; a negative row turns into a huge index in the cast
    // and is refused too.
    const ParameterRow &r = m_rows.at(static_cast<size_t>(field.row));
    return field.kind == SweepField::Kind::Start ? r.startField : r.endField;
}

QString SweepWindow::fieldText(SweepField field) const
{
    // The parameter hides the method of the same name, hence the explicit this.
    return this->field(field)->text();
}

void SweepWindow::setFieldText(SweepField field, const QString &text)
{
    this->field(field)->setText(text);
}

void SweepWindow::focusField(SweepField field)
{
    this->field(field)->setFocus();
}

namespace {

// The key of a row's switch.
LessonKey rowKey(int row)
{
    // Requires the six sweep switches to be consecutive in LessonKey and in row order: row 2, the
    // w1 row, is SweepA1 + 2.
    return static_cast<LessonKey>(static_cast<int>(LessonKey::SweepA1) + row);
}

} // namespace

void SweepWindow::capture(Lesson &lesson) const
{
    for (int row = 0; row < kSweepParamCount; ++row)
        lesson.setFlag(rowKey(row), rowTicked(row));
    // An empty field too: the document leaves out those that start empty.
    for (const auto &[key, field] : lessonfields::sweepFields())
        lesson.setFieldText(key, fieldText(field));
}

void SweepWindow::apply(const Lesson &lesson)
{
    // The values of the old lesson's last frame are not this lesson's.
    clearValueLabels();
    for (int row = 0; row < kSweepParamCount; ++row) {
        // A flag the lesson does not state leaves the row as it is. Where the tick does change,
        // rowToggled opens or greys the row's fields.
        if (const auto on = lesson.flag(rowKey(row)))
            m_rows[static_cast<size_t>(row)].box->setChecked(*on);
    }
    for (const auto &[key, field] : lessonfields::sweepFields()) {
        // Tests whether the lesson has a text at all, not whether it is empty: a stated empty text
        // clears the field, a missing one keeps what was typed.
        if (const auto text = lesson.fieldText(key))
            setFieldText(field, *text);
    }
}

bool SweepWindow::rowTicked(int row) const
{
    return m_rows.at(static_cast<size_t>(row)).box->isChecked();
}

void SweepWindow::beep()
{
    // Qualified to reach the free function; a plain beep() would call this method again without
    // end.
    vortella::beep();
}

void SweepWindow::showCredit(const QString &heading, const QString &line)
{
    m_main.showCredit(heading, line);
}

// Switches the buttons only. m_running belongs to startClicked and can still be true after this
// has shown "Старт" again, until the run returns.
void SweepWindow::setRunning(bool running)
{
    m_startButton->setEnabled(!running);
    m_startButton->setVisible(!running);
    m_stopButton->setEnabled(running);
    m_stopButton->setVisible(running);
}

void SweepWindow::showValues(const SweepLabels &labels)
{
    // The parameters' values, then the frame number.
    for (size_t i = 0; i < m_valueLabels.size(); ++i)
        m_valueLabels[i]->setText(labels[i]);
    // The last entry is the frame number, so the labels must hold one more entry than there are
    // parameters.
    m_frameLabel->setText(labels.back());
}

void SweepWindow::setStepInPeriods(const QString &text)
{
    m_main.setStepInPeriods(text);
}

void SweepWindow::rebuild()
{
    try {
        BuildCycle(m_main, m_session.drawContext(), m_session.dialogs()).run();
    } catch (...) {
        // Refused input has restored the build buttons already; a failed sampling has not.
        m_main.restoreBuildButtons();
        // Passed on unchanged so that the run learns of the failure and can end; swallowing it
        // would let the sweep go on after a failed build.
        throw;
    }
}

void SweepWindow::selectVariableScale()
{
    m_main.selectVariableScale();
}

bool SweepWindow::fixedScale() const
{
    return m_main.fixedScale();
}

void SweepWindow::setAnglesToZero()
{
    m_main.setAngleFields(QStringLiteral("0"), QStringLiteral("0"));
}

void SweepWindow::setViewControlsEnabled(bool enabled)
{
    m_main.setViewControlsEnabled(enabled);
}

void SweepWindow::setDepthOrdered(bool on)
{
    // Goes through the installed switch, so the change may land in the settings window's check box
    // instead of directly in the drawing mode.
    m_depthOrderedSwitch(on);
}

PictureTarget &SweepWindow::picture(Picture picture)
{
    // Translates between the sweep's and the build's separate picture enums; anything other than
    // Dimetric gives the orthogonal picture.
    return m_main.picture(picture == Picture::Dimetric ? BuildHost::Picture::Dimetric
                                                       : BuildHost::Picture::Orthogonal);
}

void SweepWindow::clearDimetric()
{
    m_main.picture(BuildHost::Picture::Dimetric).attach(nullptr);
}

// The frame number is not needed here, as showValues receives it among the labels.
void SweepWindow::frameDrawn(int)
{
    // The frame reaches the screen before the next one starts.
    m_main.repaintPictures();
}

} // namespace vortella
