#include "animation/sweepwindow.h"

#include "animation/core/framepacer.h"
#include "animation/core/sweeprun.h"
#include "animation/core/sweepstate.h"
#include "animation/eventloopclock.h"
#include "model/modelstate.h"
#include "platform/core/handlerguard.h"
#include "platform/core/numberformat.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/imagecontrol.h"
#include "settings/core/drawingmode.h"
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

namespace vortella {

namespace {

// Design-time geometry of the client area (pixels).
constexpr int kClientWidth = 622;
constexpr int kClientHeight = 314;
constexpr int kRowHeight = 44;
constexpr int kFieldHeight = 21;

// Row n's controls: check box, row label, start label, end label (numbers of the labels).
struct RowNames
{
    const char *title;
    const char *name;
    int rowLabel, startLabel, endLabel;
};
constexpr RowNames kRows[] = {
    {QT_TRANSLATE_NOOP("vortella::SweepWindow", "Амплитуда A1"), "A1", 3, 1, 2},
    {QT_TRANSLATE_NOOP("vortella::SweepWindow", "Амплитуда A2"), "A2", 4, 5, 6},
    {QT_TRANSLATE_NOOP("vortella::SweepWindow", "Частота w1"), "w1", 7, 8, 9},
    {QT_TRANSLATE_NOOP("vortella::SweepWindow", "Частота w2"), "w2", 10, 11, 12},
    {QT_TRANSLATE_NOOP("vortella::SweepWindow", "Начальная фаза fi1"), "fi1", 13, 14, 15},
    {QT_TRANSLATE_NOOP("vortella::SweepWindow", "Начальная фаза fi2"), "fi2", 16, 17, 18},
};

} // namespace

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
    setDepthOrderedSwitch(nullptr);

    createControls();
    FormCreate();
    // Closing the main window ends a run under way, as closing this one does.
    m_main.mainWidget().installEventFilter(this);
}

SweepWindow::~SweepWindow() = default;

void SweepWindow::createControls()
{
    auto label = [this](QWidget *parent, int n, const QString &text, int x, int y) {
        auto *l = m_labels.add(n, new QLabel(text, parent));
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    auto edit = [this](QWidget *parent, int n, int x, int y, int w) {
        auto *e = m_edits.add(n, new EditField(parent));
        e->setGeometry(x, y, w, kFieldHeight);
        connect(e, &EditField::clicked, this, &SweepWindow::Edit1Click);
        return e;
    };

    m_groupBox1 = new QGroupBox(tr("Укажите варьируемые параметры и пределы их изменения"), this);
    m_groupBox1->setObjectName(QStringLiteral("GroupBox1"));
    m_groupBox1->setGeometry(8, 6, 424, 300);
    for (int row = 0; row < kSweepParamCount; ++row) {
        const RowNames &r = kRows[row];
        const int y = 22 + row * kRowHeight;
        auto *box = m_checkBoxes.add(row + 1, new QCheckBox(m_groupBox1));
        box->move(10, y);
        label(m_groupBox1, r.rowLabel, tr(r.title), 30, y + 1);
        const QString name = QString::fromLatin1(r.name);
        label(m_groupBox1, r.startLabel, name + tr(" нач. ="), 30, y + 20);
        edit(m_groupBox1, 2 * row + 1, 96, y + 17, 110);
        label(m_groupBox1, r.endLabel, name + tr(" кон. ="), 222, y + 20);
        edit(m_groupBox1, 2 * row + 2, 290, y + 17, 110);
    }
    connect(m_checkBoxes.at(1), &QCheckBox::toggled, this, &SweepWindow::CheckBox1Click);
    connect(m_checkBoxes.at(2), &QCheckBox::toggled, this, &SweepWindow::CheckBox2Click);
    connect(m_checkBoxes.at(3), &QCheckBox::toggled, this, &SweepWindow::CheckBox3Click);
    connect(m_checkBoxes.at(4), &QCheckBox::toggled, this, &SweepWindow::CheckBox4Click);
    connect(m_checkBoxes.at(5), &QCheckBox::toggled, this, &SweepWindow::CheckBox5Click);
    connect(m_checkBoxes.at(6), &QCheckBox::toggled, this, &SweepWindow::CheckBox6Click);

    m_panel1 = new QFrame(this);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_panel1->setGeometry(440, 12, 174, 176);
    const char *const valueNames[] = {"A1 =", "A2 =", "w1 =", "w2 =", "fi1 =", "fi2 ="};
    for (int i = 0; i < 6; ++i) {
        label(m_panel1, 19 + i, QString::fromLatin1(valueNames[i]), 10, 8 + 23 * i);
        label(m_panel1, 25 + i, QString(), 48, 8 + 23 * i)->setMinimumWidth(120);
    }
    label(m_panel1, 32, tr("Кадр"), 10, 8 + 23 * 6);
    label(m_panel1, 33, QString(), 48, 8 + 23 * 6)->setMinimumWidth(120);

    m_panel2 = new QFrame(this);
    m_panel2->setObjectName(QStringLiteral("Panel2"));
    m_panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_panel2->setGeometry(440, 194, 174, 58);
    label(m_panel2, 31, tr("Количество \"кадров\""), 10, 6);
    edit(m_panel2, 13, 10, 28, 154)->setText(QStringLiteral("100"));

    // "Старт" and "Стоп" share one place; one of them is shown at a time.
    for (int n : {1, 2}) {
        auto *b = m_buttons.add(n, new QPushButton(n == 1 ? tr("Старт") : tr("Стоп"), this));
        b->setGeometry(457, 260, 139, 44);
    }
    connect(m_buttons.at(1), &QPushButton::clicked, this, &SweepWindow::Button1Click);
    connect(m_buttons.at(2), &QPushButton::clicked, this, &SweepWindow::Button2Click);
}

void SweepWindow::FormCreate()
{
    setRunning(false);
    m_panel1->setAutoFillBackground(true);
    QPalette p = m_panel1->palette();
    p.setColor(QPalette::Window, Qt::white);
    m_panel1->setPalette(p);
    clearValueLabels();
    // Every row's rule runs once: only the w1 row stays open.
    for (int n : {1, 2, 4, 5, 6}) {
        m_checkBoxes.at(n)->setChecked(true);
        m_checkBoxes.at(n)->setChecked(false);
    }
    m_checkBoxes.at(3)->setChecked(true);
    edit(5)->setText(QStringLiteral("10"));
    edit(6)->setText(formatNumber(10.5));
}

void SweepWindow::openFromMenu()
{
    setWindowTitle(tr("Vortella - Анимация"));
    // The top edge at the top of the screen, clear of the main window's pictures as far as
    // can be; the first opening centres it across, later ones keep where the user put it.
    const QScreen *screen = m_main.mainWidget().screen();
    const QRect area = screen ? screen->geometry() : QRect();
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
    for (int n : {25, 26, 27, 28, 29, 30, 33})
        label(n)->clear();
}

void SweepWindow::setDepthOrderedSwitch(std::function<void(bool)> apply)
{
    if (!apply)
        apply = [this](bool on) { m_session.drawingMode().DepthOrdered = on; };
    m_depthOrderedSwitch = std::move(apply);
}

void SweepWindow::setClock(SweepClock *clock)
{
    m_clock = clock;
}

// ---- Start, stop, close ---------------------------------------------------------------------

void SweepWindow::Button1Click()
{
    // "Старт" is hidden while a run is under way, but a build the run started may let a click
    // through before it is.
    if (m_running)
        return;
    m_running = true;
    FramePacer pacer(m_clock);
    runGuarded(m_session.dialogs(), [&] {
        SweepRun(*this, m_sweep, m_session.drawContext(), m_session.dialogs(), pacer).run();
    });
    m_running = false;
}

void SweepWindow::Button2Click()
{
    SweepRun::stop(*this, m_session.model());
}

void SweepWindow::FormClose()
{
    ModelState &m = m_session.model();
    m.StopRequested = true;
    SweepRun::restoreSavedModel(m_sweep, m);
    m.OscLocksViewControls = true;
    setViewControlsEnabled(true);
}

void SweepWindow::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

bool SweepWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_main.mainWidget() && event->type() == QEvent::Close && (m_running || isVisible()))
        close();
    return QWidget::eventFilter(watched, event);
}

// ---- Rows -----------------------------------------------------------------------------------

void SweepWindow::rowClicked(int row)
{
    const RowNames &r = kRows[row];
    const bool open = m_checkBoxes.at(row + 1)->isChecked();
    for (int n : {r.rowLabel, r.startLabel, r.endLabel})
        label(n)->setEnabled(open);
    setFieldOpen(edit(2 * row + 1), open);
    setFieldOpen(edit(2 * row + 2), open);
}

void SweepWindow::CheckBox1Click() { rowClicked(0); }
void SweepWindow::CheckBox2Click() { rowClicked(1); }
void SweepWindow::CheckBox3Click() { rowClicked(2); }
void SweepWindow::CheckBox4Click() { rowClicked(3); }
void SweepWindow::CheckBox5Click() { rowClicked(4); }
void SweepWindow::CheckBox6Click() { rowClicked(5); }

void SweepWindow::Edit1Click()
{
    if (auto *field = qobject_cast<QLineEdit *>(sender()))
        field->selectAll();
}

// ---- What the run asks of the windows -------------------------------------------------------

QString SweepWindow::fieldText(int field) const
{
    return edit(field)->text();
}

void SweepWindow::setFieldText(int field, const QString &text)
{
    edit(field)->setText(text);
}

void SweepWindow::focusField(int field)
{
    edit(field)->setFocus();
}

bool SweepWindow::rowTicked(int row) const
{
    return checkBox(row + 1)->isChecked();
}

void SweepWindow::beep()
{
    vortella::beep();
}

void SweepWindow::showCredit(const QString &label34, const QString &label33)
{
    m_main.showCredit(label34, label33);
}

void SweepWindow::setRunning(bool running)
{
    button(1)->setEnabled(!running);
    button(1)->setVisible(!running);
    button(2)->setEnabled(running);
    button(2)->setVisible(running);
}

void SweepWindow::showValues(const SweepLabels &labels)
{
    const int numbers[] = {25, 26, 27, 28, 29, 30, 33};
    for (size_t i = 0; i < labels.size(); ++i)
        label(numbers[i])->setText(labels[i]);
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
    m_depthOrderedSwitch(on);
}

PictureTarget &SweepWindow::picture(Picture picture)
{
    return m_main.picture(picture == Picture::Dimetric ? BuildHost::Picture::Dimetric
                                                       : BuildHost::Picture::Orthogonal);
}

void SweepWindow::clearDimetric()
{
    m_main.picture(BuildHost::Picture::Dimetric).attach(nullptr);
}

void SweepWindow::frameDrawn(int)
{
    // The frame reaches the screen before the next one starts.
    m_main.repaintPictures();
}

} // namespace vortella
