#include "settings/settingswindow.h"

#include "platform/core/handlerguard.h"
#include "platform/core/language.h"
#include "platform/widgets/applicationsetup.h"
#include "settings/core/colorsettings.h"
#include "settings/core/deptharrangement.h"
#include "settings/core/drawingchecks.h"
#include "settings/core/drawingmode.h"
#include "settings/qtcolorchooser.h"
#include "forms/formsetup.h"
#include "session/session.h"
#include "forms/editfield.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

namespace vortella {

namespace {

// Design-time geometry (pixels).
constexpr int kClientWidth = 575;
constexpr int kClientHeight = 408;
constexpr int kFieldHeight = 21;

constexpr std::array<int, ColorTable::SlotCount> kPanels = {1, 2, 3, 4, 5, 6, 7, 13};
constexpr std::array<int, ColorTable::SlotCount> kLabels = {1, 2, 3, 4, 5, 6, 7, 19};

} // namespace

// The number fields as the close sequence's checks see them. A refused field may lie on a page
// that is not shown: its page comes to the front so the focus can reach it.
class SettingsWindow::Fields : public DrawingFields
{
public:
    explicit Fields(SettingsWindow &form) : m_form(form) {}

    QString text(int field) const override { return m_form.edit(field)->text(); }
    void focus(int field) override
    {
        QLineEdit *e = m_form.edit(field);
        QTabWidget *pages = m_form.m_pageControl;
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->widget(i)->isAncestorOf(e))
                pages->setCurrentIndex(i);
        }
        e->setFocus();
    }

private:
    SettingsWindow &m_form;
};

SettingsWindow::SettingsWindow(Session &session, QWidget *parent)
    : QWidget(parent),
      m_session(session),
      m_fields(std::make_unique<Fields>(*this)),
      m_checks(std::make_unique<DrawingChecks>(*m_fields, session.drawingMode())),
      m_colors(std::make_unique<ColorSettings>(session.colors(), session.dialogs(),
                                               session.settingsPath(), session.settingsSeed())),
      m_qtChooser(std::make_unique<QtColorChooser>(this)),
      m_chooser(m_qtChooser.get())
{
    setUpForm(*this, QStringLiteral("Form4"), kFixedTitleBar | kSecondaryWindow | kEightPointFont);
    setWindowTitle(tr("Vortella - Настройки"));
    setFixedSize(kClientWidth, kClientHeight);

    createControls();
    connectHandlers();
    FormCreate();
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::createControls()
{
    m_pageControl = new QTabWidget(this);
    m_pageControl->setObjectName(QStringLiteral("PageControl1"));
    m_pageControl->setGeometry(0, 0, kClientWidth, kClientHeight);
    auto page = [this](const char *name, const QString &title) {
        auto *p = new QWidget;
        p->setObjectName(QString::fromLatin1(name));
        m_pageControl->addTab(p, title);
        return p;
    };
    createModePage(page("TabSheet1", tr("Режим построений")));
    createColorPage(page("TabSheet2", tr("Цвета")));
    createScalePage(page("TabSheet4", tr("Масштаб оси времени")));
    m_pageControl->setCurrentIndex(0);
}

// A fixed picture of w x h pixels, built into the program, in a lowered panel.
void SettingsWindow::addIllustration(QWidget *parent, int panelN, int imageN, int x, int y, int w, int h)
{
    auto *frame = m_panels.add(panelN, new QFrame(parent));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setGeometry(x, y, w + 2, h + 2);
    auto *img = m_images.add(imageN, new QLabel(frame));
    img->setGeometry(1, 1, w, h);
    // The English interface's version of a picture that carries words, where it has one.
    const QString english = QStringLiteral(":/settings/image%1-en.jpg").arg(imageN);
    img->setPixmap(QPixmap(programLanguage() == Language::English && QFile::exists(english)
                               ? english
                               : QStringLiteral(":/settings/image%1.jpg").arg(imageN)));
}

void SettingsWindow::createModePage(QWidget *page)
{
    auto group = [this](QWidget *parent, int n, int x, int y, int w, int h) {
        auto *box = m_groupBoxes.add(n, new QGroupBox(parent));
        box->setGeometry(x, y, w, h);
        return box;
    };
    auto label = [this](QWidget *parent, int n, const QString &text, int x, int y, int w = 0) {
        auto *l = m_labels.add(n, new QLabel(text, parent));
        l->move(x, y);
        if (w > 0) {
            l->setWordWrap(true);
            l->setFixedWidth(w);
        }
        l->adjustSize();
        return l;
    };
    // A check box without a caption; the label beside it carries the text and a click on the
    // label ticks it, as a caption would.
    auto check = [this, &label](QWidget *parent, int n, int labelN, const QString &text, int x,
                                int y, int w = 0) {
        auto *c = m_checkBoxes.add(n, new QCheckBox(parent));
        c->setGeometry(x, y, 16, 16);
        QLabel *l = label(parent, labelN, text, x + 19, y + 1, w);
        c->setAccessibleName(text);
        l->installEventFilter(this);
        l->setProperty("checkBox", n);
        return c;
    };
    auto field = [this](QWidget *parent, int n, int x, int y, int w) {
        auto *e = m_edits.add(n, new EditField(parent));
        e->setGeometry(x, y, w, kFieldHeight);
        return e;
    };
    QGroupBox *g2 = group(page, 2, 4, 2, 340, 180);
    check(g2, 1, 8, tr("учитывать взаимное расположение точек по \"глубине\""), 8, 10);
    label(g2, 10, tr("Укажите толщину линий (целое число от 1 до 50):"), 8, 36);
    field(g2, 1, 270, 32, 50);
    label(g2, 18, tr("Увеличить толщину линий:"), 8, 36);
    check(g2, 2, 9, tr("вдвое"), 160, 35);
    check(g2, 5, 16, tr("втрое"), 230, 35);
    addIllustration(g2, 8, 2, 21, 61, 296, 111);

    QGroupBox *g3 = group(page, 3, 4, 186, 340, 180);
    check(g3, 3, 13, tr("пошаговое построение a1(t) + a2(t)"), 8, 10);
    label(g3, 15, tr("Задержка при построении (0, 1, 2, ..., 100)"), 8, 36);
    field(g3, 4, 270, 32, 50);
    addIllustration(g3, 9, 3, 21, 61, 296, 111);

    QGroupBox *g4 = group(page, 4, 350, 2, 211, 324);
    check(g4, 4, 14, tr("эмуляция работы осциллографа"), 8, 10, 180);
    check(g4, 6, 20, tr("показать сетку"), 8, 32);
    label(g4, 17, tr("Время \"послесвечения\""), 8, 60);
    field(g4, 5, 150, 56, 50);
    label(g4, 21, tr("Диаметр \"точки\""), 8, 88);
    field(g4, 6, 150, 84, 50);
    addIllustration(g4, 10, 4, 4, 116, 201, 201);

    auto *ok = m_buttons.add(7, new QPushButton(QStringLiteral("Ok"), page));
    ok->setGeometry(486, 338, 75, 25);
}

void SettingsWindow::createColorPage(QWidget *page)
{
    auto slotRow = [this, page](ColorTable::Slot slot, int x, int y) {
        auto *p = m_panels.add(panelOf(slot), new QFrame(page));
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        p->setGeometry(x, y, 20, 20);
        p->setAutoFillBackground(true);
        p->setCursor(Qt::PointingHandCursor);
        p->installEventFilter(this);
        auto *l = m_labels.add(labelOf(slot), new QLabel(page));
        l->move(x + 28, y + 3);
    };
    slotRow(ColorTable::A1, 10, 12);
    slotRow(ColorTable::A2, 10, 40);
    slotRow(ColorTable::A3, 10, 68);
    slotRow(ColorTable::Axes1, 276, 12);
    slotRow(ColorTable::Axes2, 276, 40);
    slotRow(ColorTable::AxesTime, 276, 68);
    slotRow(ColorTable::Area, 276, 96);
    slotRow(ColorTable::Grid, 276, 124);

    auto *defaults = m_buttons.add(1, new QPushButton(tr("Цвета по умолчанию"), page));
    defaults->setGeometry(10, 108, 150, 25);
    auto *save = m_buttons.add(2, new QPushButton(tr("Сохранить цвета"), page));
    save->setGeometry(166, 108, 100, 25);

    addIllustration(page, 11, 5, 8, 150, 547, 219);
}

void SettingsWindow::createScalePage(QWidget *page)
{
    auto *g1 =
        m_groupBoxes.add(1, new QGroupBox(tr("Укажите коэффициенты масштабирования:"), page));
    g1->setGeometry(8, 4, 549, 100);
    auto row = [this, g1](int labelN, const QString &text, int editN, int y) {
        auto *l = m_labels.add(labelN, new QLabel(text, g1));
        l->move(16, y + 3);
        l->adjustSize();
        auto *e = m_edits.add(editN, new EditField(g1));
        e->setGeometry(200, y, 60, kFieldHeight);
    };
    row(11, tr("для диметрической проекции"), 2, 30);
    row(12, tr("для ортогональной проекции"), 3, 62);

    auto *ok = m_buttons.add(8, new QPushButton(QStringLiteral("Ok"), page));
    ok->setGeometry(482, 114, 75, 25);

    addIllustration(page, 12, 6, 8, 150, 547, 219);
}

void SettingsWindow::connectHandlers()
{
    // A check box's click event also runs when the program ticks it.
    for (int n : {1, 3, 4, 6})
        connect(m_checkBoxes.at(n), &QCheckBox::toggled, this,
                &SettingsWindow::CheckBox1Click);
    connect(m_checkBoxes.at(2), &QCheckBox::toggled, this, &SettingsWindow::CheckBox2Click);
    connect(m_checkBoxes.at(5), &QCheckBox::toggled, this, &SettingsWindow::CheckBox5Click);

    connect(m_buttons.at(7), &QPushButton::clicked, this, &SettingsWindow::Button7Click);
    connect(m_buttons.at(8), &QPushButton::clicked, this, &SettingsWindow::Button7Click);
    connect(m_buttons.at(1), &QPushButton::clicked, this, &SettingsWindow::Button1Click);
    connect(m_buttons.at(2), &QPushButton::clicked, this, &SettingsWindow::Button2Click);

    connect(m_edits.at(1), &EditField::clicked, this, &SettingsWindow::Edit1Click);
    connect(m_edits.at(2), &EditField::clicked, this, &SettingsWindow::Edit2Click);
    connect(m_edits.at(3), &EditField::clicked, this, &SettingsWindow::Edit3Click);
    connect(m_edits.at(4), &EditField::clicked, this, &SettingsWindow::Edit4Click);
    connect(m_edits.at(5), &EditField::clicked, this, &SettingsWindow::Edit5Click);
    connect(m_edits.at(6), &EditField::clicked, this, &SettingsWindow::Edit6Click);
}

void SettingsWindow::FormCreate()
{
    DrawingMode &mode = m_session.drawingMode();
    mode.LineWidth = 1;
    mode.DimTimeCoef = 3;
    mode.OrtTimeCoef = 4;
    mode.AfterglowTime = 0.75;
    mode.DotDiameter = 3;
    for (int n = 1; n <= 6; ++n)
        edit(n)->setText(DrawingChecks::startText(n));
    mirrorSwitches();
    applyDepthArrangement();

    m_colors->ColorsSaved = true;
    m_colors->LoadColors();
    for (int s = 0; s < ColorTable::SlotCount; ++s)
        showSlot(static_cast<ColorTable::Slot>(s), ColorSettings::Prefix::Load);
}

QFrame *SettingsWindow::panel(int n) const { return m_panels.at(n); }
QLabel *SettingsWindow::image(int n) const { return m_images.at(n); }

int SettingsWindow::panelOf(ColorTable::Slot slot) { return kPanels.at(static_cast<size_t>(slot)); }
int SettingsWindow::labelOf(ColorTable::Slot slot) { return kLabels.at(static_cast<size_t>(slot)); }

void SettingsWindow::setColorChooser(ColorChooser *chooser)
{
    m_chooser = chooser ? chooser : m_qtChooser.get();
}

bool SettingsWindow::colorsSaved() const
{
    return m_colors->ColorsSaved;
}

void SettingsWindow::showSettings()
{
    applyDepthArrangement();
    // The first showing places the window in the middle of the screen; later ones keep
    // wherever the user moved it.
    if (!m_placed) {
        m_placed = true;
        if (const QScreen *s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

void SettingsWindow::setDepthOrdered(bool depthOrdered)
{
    checkBox(1)->setChecked(depthOrdered);
}

// The readers (the renderers, also inside a drawing under way) read the record, so every
// tick is copied there the moment it changes.
void SettingsWindow::mirrorSwitches()
{
    DrawingMode &mode = m_session.drawingMode();
    mode.DepthOrdered = checkBox(1)->isChecked();
    mode.DoubleWidth = checkBox(2)->isChecked();
    mode.Stepwise = checkBox(3)->isChecked();
    mode.Oscilloscope = checkBox(4)->isChecked();
    mode.TripleWidth = checkBox(5)->isChecked();
    mode.ShowGrid = checkBox(6)->isChecked();
}

void SettingsWindow::applyDepthArrangement()
{
    for (const ControlLook &look : depthArrangement(m_session.drawingMode().DepthOrdered)) {
        auto *w = findChild<QWidget *>(look.name);
        if (look.visible)
            w->setVisible(*look.visible);
        if (look.enabled)
            w->setEnabled(*look.enabled);
    }
}

void SettingsWindow::CheckBox1Click()
{
    mirrorSwitches();
    applyDepthArrangement();
}

// "вдвое" and "втрое" exclude each other; both may be clear.
void SettingsWindow::CheckBox2Click()
{
    if (checkBox(2)->isChecked())
        checkBox(5)->setChecked(false);
    mirrorSwitches();
}

void SettingsWindow::CheckBox5Click()
{
    if (checkBox(5)->isChecked())
        checkBox(2)->setChecked(false);
    mirrorSwitches();
}

void SettingsWindow::Button7Click()
{
    close();
}

void SettingsWindow::Edit1Click() { edit(1)->selectAll(); }
void SettingsWindow::Edit2Click() { edit(2)->selectAll(); }
void SettingsWindow::Edit3Click() { edit(3)->selectAll(); }
void SettingsWindow::Edit4Click() { edit(4)->selectAll(); }
void SettingsWindow::Edit5Click() { edit(5)->selectAll(); }
void SettingsWindow::Edit6Click() { edit(6)->selectAll(); }

void SettingsWindow::showSlot(ColorTable::Slot slot, ColorSettings::Prefix prefix)
{
    const ColorSlot &c = m_colors->table().slot(slot);
    QFrame *p = panel(panelOf(slot));
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(drawingColor(c)));
    p->setPalette(pal);
    QLabel *l = label(labelOf(slot));
    l->setText(ColorSettings::caption(slot, prefix, c));
    l->adjustSize();
}

void SettingsWindow::Panel1Click(ColorTable::Slot slot)
{
    const std::optional<QColor> chosen = m_chooser->choose(m_lastChosen);
    if (!chosen)
        return;
    m_lastChosen = *chosen;
    m_colors->choose(slot, *chosen);
    showSlot(slot, ColorSettings::Prefix::Choice);
}

void SettingsWindow::Button1Click()
{
    if (!m_session.dialogs().ask(tr("Вы уверены, что хотите загрузить цвета по умолчанию?")))
        return;
    m_colors->resetToDefaults();
    for (int s = 0; s < ColorTable::SlotCount; ++s)
        showSlot(static_cast<ColorTable::Slot>(s),
                 ColorSettings::Prefix::Defaults);
}

void SettingsWindow::Button2Click()
{
    button(2)->setEnabled(false);
    m_colors->SaveColors();
    button(2)->setEnabled(true);
}

bool SettingsWindow::FormClose()
{
    if (!runGuarded(m_session.dialogs(), [this] { m_checks->validateAll(); }))
        return false;
    return m_colors->askAtClose();
}

void SettingsWindow::askAboutUnsavedColours()
{
    m_colors->askAtClose();
}

void SettingsWindow::closeEvent(QCloseEvent *event)
{
    if (FormClose())
        event->accept();
    else
        event->ignore();
}

bool SettingsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *w = static_cast<QWidget *>(watched);
        const auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint())) {
            for (int s = 0; s < ColorTable::SlotCount; ++s) {
                const auto slot = static_cast<ColorTable::Slot>(s);
                if (watched == panel(panelOf(slot))) {
                    Panel1Click(slot);
                    return true;
                }
            }
            const QVariant n = w->property("checkBox");
            if (n.isValid()) {
                QCheckBox *c = checkBox(n.toInt());
                if (c->isEnabled() && w->isEnabled())
                    c->click();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vortella
