/*
 * Builds the main window with its numbered controls and links their signals to the rules that
 * validate, convert and draw. The nested Fields adapter lets the shared rule objects read and set
 * the widgets without knowing the window; texts and positions set through it run the same handlers
 * as typing. The constructor creates the controls, connects the signals and then loads the start
 * values, in that order. Button1Click starts a build, shown by swapping the build and stop buttons
 * and by the picture captions, while stopping goes through a flag in the shared model. The view
 * controls start locked.
 */
#include "shell/tform1.h"

#include "animation/tform5.h"
#include "platform/widgets/applicationsetup.h"

#include "model/sampling.h"
#include "platform/core/systemlocale.h"
#include "platform/widgets/beep.h"
#include "platform/core/handlerguard.h"
#include "platform/widgets/imagecontrol.h"
#include "settings/tform4.h"
#include "shell/appowner.h"
#include "shell/editfield.h"
#include "shell/picturegrip.h"
#include "shell/core/buildcycle.h"
#include "shell/core/inputfields.h"
#include "shell/core/inputvalidation.h"
#include "shell/core/unitfields.h"
#include "shell/core/viewfields.h"
#include "shell/radiogroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>

#include <initializer_list>

namespace vortella {

namespace {

// Design-time geometry of the client area (pixels).
constexpr int kClientWidth = 706;
constexpr int kClientHeight = 535;
constexpr int kFieldHeight = 21;
constexpr int kFieldWidth = 86;
// The other unit's fields show converted values of up to fourteen characters
// ("3110,487775831"), whole in Tahoma and in the DejaVu fallback.
constexpr int kOtherFieldWidth = 92;
constexpr int kViewFieldWidth = 40;

} // namespace

// The window's widgets as the shared input and view rules see them. Setting a text or a
// scroll bar position runs the control's handler through its signal, as typing would.
class TForm1::Fields : public InputFields, public ViewControlsHost, public ViewTurning,
                       public TurnPicture
{
public:
    // Stores only the reference, so the adapter can be made before the form has any widget; its
    // other methods need the widgets to exist.
    explicit Fields(TForm1 &form) : m_form(form) {}

    QString text(int field) const override { return m_form.edit(field)->text(); }
    void setText(int field, const QString &text) override { m_form.edit(field)->setText(text); }
    // A value longer than its field would otherwise show only its end.
    void showDerived(int field, const QString &text) override
    {
        m_form.edit(field)->setText(text);
        m_form.edit(field)->setCursorPosition(0);
    }
    void focus(int field) override { m_form.edit(field)->setFocus(); }
    bool circular() const override { return m_form.checkBox(1)->isChecked(); }
    bool radians() const override { return m_form.checkBox(2)->isChecked(); }
    bool periods() const override { return m_form.checkBox(3)->isChecked(); }
    // The qualification is needed: a plain beep() here would name this method and call itself
    // without end.
    void beep() override { vortella::beep(); }
    void showCredit(const QString &label34, const QString &label33) override
    {
        // The credits go into the picture captions, 34 under the dimetric and 33 under the
        // orthogonal one; setWaiting later writes over them.
        m_form.label(34)->setText(label34);
        m_form.label(33)->setText(label33);
    }
    void restoreBuildButtons() override { m_form.RestoreBuildButtons(); }

    void setBarPosition(ViewControl control, int position) override
    {
        m_form.scrollBar(ViewFields::barOf(control))->setValue(position);
    }
    // Goes through the button's handler, so a rebuild gets the same error guard and button
    // recovery as a click.
    void rebuild() override { m_form.Button1Click(); }
    bool fixedScale() const override { return m_form.fixedScale(); }
    PictureTarget &orthogonalPicture() override { return *m_form.m_image2; }

    // The view controls as a gesture on either orthogonal picture moves them.
    int barPosition(ViewControl control) const override
    {
        return m_form.scrollBar(ViewFields::barOf(control))->value();
    }
    bool barEnabled(ViewControl control) const override
    {
        return m_form.scrollBar(ViewFields::barOf(control))->isEnabled();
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

    // Image2 as the hand turns it.
    QSize turnPictureSize() const override { return m_form.m_image2->size(); }
    bool showsOrthogonal() const override { return true; }
    void drawTurnFrame() override
    {
        // The object must be named: it lives until the method ends and so spans the whole redraw,
        // where a temporary would be gone before the drawing began.
        const ImageControl::WholeFrame whole(*m_form.m_image2);
        m_form.m_viewFields->redrawOrthogonal();
    }
    bool mainPictureFollows() const override { return false; }

private:
    TForm1 &m_form;
};

// The three rule objects are handed *m_fields, so it has to be initialised before them, which
// means declared before them in the class.
TForm1::TForm1(AppOwner &owner, QWidget *parent)
    : QMainWindow(parent),
      m_owner(owner),
      m_fields(std::make_unique<Fields>(*this)),
      m_validation(std::make_unique<InputValidation>(*m_fields, owner.model(), owner.dialogs(),
                                                     owner.pump())),
      m_unitFields(std::make_unique<UnitFields>(*m_fields, owner.model())),
      m_viewFields(std::make_unique<ViewFields>(*m_fields, *m_fields, owner.drawContext(),
                                                owner.dialogs()))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vortella - Сложение гармонических колебаний в пространстве"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    // Set before the controls are made: labels and check boxes take their size from their text in
    // the font they inherit.
    QFont font = windowFont();
    font.setPointSize(8);
    setFont(font);

    // The order matters. Controls get their first texts while no handler is connected, and
    // FormCreate sets the start texts with the handlers in place, so the derived fields follow.
    createControls();
    connectHandlers();
    FormCreate();

    // The client area has a fixed size, so adjustSize settles the window around it and the menu
    // bar, and setFixedSize then freezes the result.
    adjustSize();
    setFixedSize(size());
}

// Defined here because Fields is complete only in this source, and destroying the owned adapter
// needs the full type.
TForm1::~TForm1() = default;

ViewTurning &TForm1::viewTurning()
{
    return *m_fields;
}

// The local helpers below create a widget, name it with its number and store it in the array slot
// of that number, which is how edit(), label() and the rest find it later. The Qt parent owns the
// widget; the arrays only point to it.
void TForm1::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    auto group = [this](QWidget *parent, int n, const QString &title, int x, int y, int w,
                        int h) {
        auto *box = new QGroupBox(title, parent);
        box->setObjectName(QStringLiteral("GroupBox%1").arg(n));
        box->setGeometry(x, y, w, h);
        m_groupBoxes[static_cast<size_t>(n)] = box;
        return box;
    };
    auto label = [this](QWidget *parent, int n, const QString &text, int x, int y) {
        auto *l = new QLabel(text, parent);
        l->setObjectName(QStringLiteral("Label%1").arg(n));
        l->move(x, y);
        l->adjustSize();
        m_labels[static_cast<size_t>(n)] = l;
        return l;
    };
    auto field = [this](QWidget *parent, int n, const QString &text, int x, int y,
                        int w = kFieldWidth) {
        auto *e = new EditField(parent);
        e->setObjectName(QStringLiteral("Edit%1").arg(n));
        e->setGeometry(x, y, w, kFieldHeight);
        e->setText(text);
        // Disabled text in the desktop's grey-text shade, readable on the scroll-bar grey.
        QPalette p = e->palette();
        p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6d, 0x6d, 0x6d));
        e->setPalette(p);
        // Comes after setPalette: setFieldColor starts from the field's current palette and so
        // keeps the disabled text shade.
        setFieldColor(e, windowColor());
        m_edits[static_cast<size_t>(n)] = e;
        return e;
    };
    auto check = [this](QWidget *parent, int n, const QString &text, int x, int y, bool on) {
        auto *c = new QCheckBox(text, parent);
        c->setObjectName(QStringLiteral("CheckBox%1").arg(n));
        c->move(x, y);
        c->adjustSize();
        c->setChecked(on);
        m_checkBoxes[static_cast<size_t>(n)] = c;
        return c;
    };
    // One line of a unit pair: name, field, unit; then the other unit's field and unit.
    constexpr int nameX = 8, fieldX = 50, unitX = 139, otherFieldX = 216,
                  otherUnitX = otherFieldX + kOtherFieldWidth + 3;
    // Number 0 for the name label means that the row has no name of its own. Labels start 3 pixels
    // lower than the field beside them.
    auto pairRow = [&](QWidget *parent, int y, int nameLabel, const QString &name, int ownEdit,
                       const QString &ownText, int ownUnit, const QString &ownUnitText) {
        if (nameLabel)
            label(parent, nameLabel, name, nameX, y + 3);
        field(parent, ownEdit, ownText, fieldX, y);
        label(parent, ownUnit, ownUnitText, unitX, y + 3);
    };
    // The name stands 28 pixels left of the other unit's field, at 216 - 28 = 188; the unit
    // follows the field at 216 + 92 + 3 = 311.
    auto otherRow = [&](QWidget *parent, int y, int nameLabel, const QString &name, int edit,
                        int unit, const QString &unitText) {
        if (nameLabel)
            label(parent, nameLabel, name, otherFieldX - 28, y + 3);
        field(parent, edit, QString(), otherFieldX, y, kOtherFieldWidth);
        label(parent, unit, unitText, otherUnitX, y + 3);
    };

    // Left column: the formulas and every model input.
    QGroupBox *g1 = group(client, 1, QStringLiteral("Суммируемые колебания"), 6, 4, 350, 58);
    label(g1, 1, QStringLiteral("a1(t) = A1*sin(w1*t+fi1)"), 12, 18);
    label(g1, 2, QStringLiteral("a2(t) = A2*sin(w2*t+fi2)"), 12, 36);

    // The inner groups are placed by hand with 4 pixels between them: the first ends at 18 + 50 =
    // 68 and the next starts at 72. The last ends at 276 + 124 = 400 of the 408 available, so a
    // taller group means moving those below it.
    QGroupBox *g2 = group(client, 2, QStringLiteral("Исходные данные:"), 6, 66, 350, 408);

    QGroupBox *g3 = group(g2, 3, QStringLiteral("Амплитуда:"), 8, 18, 334, 50);
    label(g3, 3, QStringLiteral("A1 ="), nameX, 22);
    field(g3, 1, QStringLiteral("10"), fieldX, 19);
    label(g3, 4, QStringLiteral("A2 ="), otherFieldX - 28, 22);
    field(g3, 2, QStringLiteral("10"), otherFieldX, 19, kOtherFieldWidth);

    QGroupBox *g4 = group(g2, 4, QStringLiteral("Частота:"), 8, 72, 334, 98);
    check(g4, 1, QStringLiteral("круговая"), nameX, 17, true);
    pairRow(g4, 40, 5, QStringLiteral("w1 ="), 3, QStringLiteral("10"), 10,
            QStringLiteral("2*pi/сек"));
    otherRow(g4, 40, 6, QStringLiteral("f1  ="), 4, 12, QStringLiteral("Гц"));
    pairRow(g4, 68, 7, QStringLiteral("w2 ="), 5, QStringLiteral("10"), 16,
            QStringLiteral("2*pi/сек"));
    otherRow(g4, 68, 8, QStringLiteral("f2  ="), 6, 17, QStringLiteral("Гц"));

    QGroupBox *g5 = group(g2, 5, QStringLiteral("Начальная фаза:"), 8, 174, 334, 98);
    // Unticked, so here the row's own fields 7 and 9 hold degrees and 8 and 10 show radians. In
    // the other two unit groups the box starts ticked and names the unit of the row's own fields.
    check(g5, 2, QStringLiteral("в радианах"), nameX, 17, false);
    pairRow(g5, 40, 9, QStringLiteral("fi1 ="), 7, QStringLiteral("0"), 20,
            QStringLiteral("град."));
    otherRow(g5, 40, 0, QString(), 8, 21, QStringLiteral("рад."));
    pairRow(g5, 68, 18, QStringLiteral("fi2 ="), 9, QStringLiteral("0"), 22,
            QStringLiteral("град."));
    otherRow(g5, 68, 0, QString(), 10, 23, QStringLiteral("рад."));

    QGroupBox *g6 = group(g2, 6, QStringLiteral("Время:"), 8, 276, 334, 124);
    check(g6, 3, QStringLiteral("в периодах"), nameX, 17, true);
    // Field numbers run the other way round in this group: the input fields are the even 12, 14
    // and 16, the seconds are 11, 13 and 15.
    pairRow(g6, 40, 11, QStringLiteral("t нач.="), 12, QStringLiteral("0"), 24,
            QStringLiteral("пер."));
    otherRow(g6, 40, 0, QString(), 11, 19, QStringLiteral("сек"));
    pairRow(g6, 68, 14, QStringLiteral("t кон.="), 14, QStringLiteral("1"), 26,
            QStringLiteral("пер."));
    otherRow(g6, 68, 0, QString(), 13, 25, QStringLiteral("сек"));
    pairRow(g6, 96, 13, QStringLiteral("шаг ="), 16, QStringLiteral("0,1"), 27,
            QStringLiteral("пер."));
    otherRow(g6, 96, 0, QString(), 15, 15, QStringLiteral("сек"));

    // Build and stop share one place; the stop button shows only while a build runs.
    for (int n : {1, 2}) {
        auto *b = new QPushButton(n == 1 ? QStringLiteral("Построить изображение")
                                         : QStringLiteral("Стоп"),
                                  client);
        b->setObjectName(QStringLiteral("Button%1").arg(n));
        // Centred under the 350-pixel left column: (350 - 165) / 2 is 92 in integers, so x is 98.
        b->setGeometry(6 + (350 - 165) / 2, 486, 165, 33);
        m_buttons[static_cast<size_t>(n)] = b;
    }
    button(2)->setEnabled(false);
    button(2)->hide();

    // Right column: the pictures, the view controls and the output switches.
    auto picture = [&](int n, int x, int y, int w, int h) {
        auto *panel = new QFrame(client);
        panel->setObjectName(QStringLiteral("Panel%1").arg(n));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setLineWidth(1);
        // The one-pixel frame lies around the image: a 321 by 202 image gets a 323 by 204 panel
        // and starts at 1, 1 inside it.
        panel->setGeometry(x, y, w + 2, h + 2);
        QPalette p = panel->palette();
        p.setColor(QPalette::Window, Qt::white);
        panel->setPalette(p);
        panel->setAutoFillBackground(true);
        auto *image = new ImageControl(panel);
        image->setObjectName(QStringLiteral("Image%1").arg(n));
        image->setGeometry(1, 1, w, h);
        (n == 1 ? m_panel1 : m_panel2) = panel;
        (n == 1 ? m_image1 : m_image2) = image;
    };
    constexpr int rightX = 362;
    picture(1, rightX, 6, 321, 202);
    QLabel *caption1 = label(client, 34, QStringLiteral("Диметрическая проекция"), rightX, 212);
    // A fixed geometry replaces the size fitted to the text, so the longer or shorter texts put
    // here later stay centred under the 323-pixel panel.
    caption1->setGeometry(rightX, 212, 323, 16);
    caption1->setAlignment(Qt::AlignCenter);

    picture(2, rightX, 232, 297, 139);
    auto scroll = [&](int n, Qt::Orientation o, int max, int pos, int x, int y, int w, int h) {
        auto *s = new QScrollBar(o, client);
        s->setObjectName(QStringLiteral("ScrollBar%1").arg(n));
        // The range comes before the value, because a new QScrollBar ends at 99 and would cut a
        // larger start position down to that.
        s->setRange(0, max);
        s->setValue(pos);
        s->setGeometry(x, y, w, h);
        m_scrollBars[static_cast<size_t>(n)] = s;
        return s;
    };
    auto viewScroll = [&](ViewControl c, Qt::Orientation o, int x, int y, int w, int h) {
        return scroll(ViewFields::barOf(c), o, ViewFields::barMaximum(c), ViewFields::barStart(c),
                      x, y, w, h);
    };
    // The bars stand beside the 299-pixel panel: it ends at x 661, Beta starts at 663 and Scale at
    // 684, and the height of 141 is the panel's.
    viewScroll(ViewControl::Beta, Qt::Vertical, rightX + 301, 232, 17, 141);
    viewScroll(ViewControl::Scale, Qt::Vertical, rightX + 322, 232, 17, 141);
    viewScroll(ViewControl::Alfa, Qt::Horizontal, rightX, 375, 299, 17)->setPageStep(10);
    QLabel *caption2 = label(client, 33, QStringLiteral("Ортогональная проекция"), rightX, 394);
    caption2->setGeometry(rightX, 394, 299, 16);
    caption2->setAlignment(Qt::AlignCenter);

    constexpr int viewY = 414;
    label(client, 28, QStringLiteral("Alfa = "), rightX, viewY + 3);
    auto viewField = [&](ViewControl c, int x) {
        field(client, ViewFields::fieldOf(c), ViewFields::startText(c), x, viewY,
              kViewFieldWidth);
    };
    viewField(ViewControl::Alfa, rightX + 40);
    label(client, 31, QStringLiteral("град."), rightX + 84, viewY + 3);
    label(client, 30, QStringLiteral("Beta ="), rightX + 130, viewY + 3);
    viewField(ViewControl::Beta, rightX + 170);
    label(client, 32, QStringLiteral("град."), rightX + 214, viewY + 3);
    label(client, 29, QStringLiteral("R ="), rightX + 262, viewY + 3);
    viewField(ViewControl::Scale, rightX + 286);

    QGroupBox *g7 = group(client, 7, QStringLiteral("Параметры вывода:"), rightX, 442, 339, 88);
    QGroupBox *g8 = group(g7, 8, QStringLiteral("Показать:"), 8, 16, 160, 66);
    check(g8, 4, QStringLiteral("a1(t)"), 10, 18, true);
    check(g8, 5, QStringLiteral("a2(t)"), 80, 18, true);
    check(g8, 6, QStringLiteral("a1(t) + a2(t)"), 10, 40, true);
    m_radioGroup1 = new RadioGroup(
        QStringLiteral("Масштаб"),
        {QStringLiteral("Фиксированный"), QStringLiteral("Переменный")}, g7);
    m_radioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    m_radioGroup1->setGeometry(174, 16, 157, 66);
    // Index 0 is the fixed scale, the value fixedScale() tests for; reordering the choices would
    // swap the modes.
    m_radioGroup1->setItemIndex(0);

    // The menu items stand in the bar itself, as in the original window.
    auto menuItem = [this](const char *name, const QString &text) {
        QAction *a = menuBar()->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    m_menuSettings = menuItem("N1", QStringLiteral("Настройки"));
    // The object name About1 belongs to the animation item and About2 to the About window; the
    // handlers carry the same names.
    m_menuAnimation = menuItem("About1", QStringLiteral("Анимация"));
    m_menuHelp = menuItem("N2", QStringLiteral("Справка"));
    m_menuAbout = menuItem("About2", QStringLiteral("About"));

    // The fields of the unit not chosen at design time are read-only and grey.
    CheckBox1Click();
    // Called directly, since the check box signals are connected only later, in connectHandlers.
    CheckBox2Click();
    CheckBox3Click();
}

void TForm1::connectHandlers()
{
    connect(button(1), &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(button(2), &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(m_menuAnimation, &QAction::triggered, this, &TForm1::About1Click);

    // Delphi-style change events: they also run when the program sets the text.
    connect(m_edits[3], &QLineEdit::textChanged, this, &TForm1::Edit3Change);
    // Fields 4, 6, 8, 10, 11, 13 and 15 have no change handler here, so a converted value written
    // to one of them starts no conversion back.
    connect(m_edits[5], &QLineEdit::textChanged, this, &TForm1::Edit5Change);
    connect(m_edits[7], &QLineEdit::textChanged, this, &TForm1::Edit7Change);
    connect(m_edits[9], &QLineEdit::textChanged, this, &TForm1::Edit9Change);
    connect(m_edits[12], &QLineEdit::textChanged, this, &TForm1::Edit12Change);
    connect(m_edits[14], &QLineEdit::textChanged, this, &TForm1::Edit14Change);
    connect(m_edits[16], &QLineEdit::textChanged, this, &TForm1::Edit16Change);

    // A check box's click event also runs when the program ticks it.
    connect(m_checkBoxes[1], &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
    connect(m_checkBoxes[2], &QCheckBox::toggled, this, &TForm1::CheckBox2Click);
    connect(m_checkBoxes[3], &QCheckBox::toggled, this, &TForm1::CheckBox3Click);
    connect(m_checkBoxes[4], &QCheckBox::toggled, this, &TForm1::CheckBox4Click);
    connect(m_checkBoxes[5], &QCheckBox::toggled, this, &TForm1::CheckBox5Click);
    connect(m_checkBoxes[6], &QCheckBox::toggled, this, &TForm1::CheckBox6Click);
    connect(m_radioGroup1, &RadioGroup::clicked, this, &TForm1::RadioGroup1Click);

    connect(scrollBar(1), &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(scrollBar(2), &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    connect(scrollBar(3), &QScrollBar::valueChanged, this, &TForm1::ScrollBar3Change);
    // Fields 17 to 19 and the scroll bars can change each other; both kinds of widget signal only
    // a real change, so writing an equal value ends the exchange.
    connect(m_edits[17], &QLineEdit::textChanged, this, &TForm1::Edit17Change);
    connect(m_edits[18], &QLineEdit::textChanged, this, &TForm1::Edit18Change);
    connect(m_edits[19], &QLineEdit::textChanged, this, &TForm1::Edit19Change);

    connect(m_image1, &ImageControl::clicked, this, &TForm1::Image1Click);
    connect(m_image2, &ImageControl::clicked, this, &TForm1::Image2Click);
    // Turning by hand; a click without a drag still reaches Image2Click.
    m_image2Grip = new PictureGrip(*m_image2, *m_fields, *m_fields, m_owner.dialogs());

    connect(m_edits[1], &EditField::clicked, this, &TForm1::Edit1Click);
    connect(m_edits[2], &EditField::clicked, this, &TForm1::Edit2Click);
    connect(m_edits[3], &EditField::clicked, this, &TForm1::Edit3Click);
    connect(m_edits[5], &EditField::clicked, this, &TForm1::Edit5Click);
    connect(m_edits[7], &EditField::clicked, this, &TForm1::Edit7Click);
    connect(m_edits[9], &EditField::clicked, this, &TForm1::Edit9Click);
    connect(m_edits[12], &EditField::clicked, this, &TForm1::Edit12Click);
    connect(m_edits[14], &EditField::clicked, this, &TForm1::Edit14Click);
    connect(m_edits[16], &EditField::clicked, this, &TForm1::Edit16Click);
    connect(m_edits[17], &EditField::clicked, this, &TForm1::Edit17Click);
    connect(m_edits[18], &EditField::clicked, this, &TForm1::Edit18Click);
    connect(m_edits[19], &EditField::clicked, this, &TForm1::Edit19Click);

    connect(m_menuHelp, &QAction::triggered, this, &TForm1::N2Click);
    connect(m_menuAbout, &QAction::triggered, this, &TForm1::About2Click);
    connect(m_menuSettings, &QAction::triggered, this, &TForm1::N1Click);
}

// Runs once the handlers are connected, so each text and range set here can start them. Everything
// a handler touches, the model and the rule objects included, must exist by now.
void TForm1::FormCreate()
{
    // The help file is named here; the menu opens it through the desktop.
    m_owner.setHelpFile(QStringLiteral("Vortella.chm"));
    KeyboardLayouts &kb = m_owner.keyboard();
    ModelState &m = m_owner.model();
    m.RussianLayout = kb.load(QStringLiteral("00000419"));
    m.EnglishLayout = kb.load(QStringLiteral("00000409"));
    kb.activate(m.RussianLayout);
    setThreadLocaleRussian();

    for (const auto &[field, text] : UnitFields::startTexts())
        edit(field)->setText(text);

    // Setting a text already ran its handler when the text changed; run all of them once
    // more, so every read-only field and the period follow the texts above.
    Edit3Change();
    Edit5Change();
    Edit7Change();
    Edit9Change();
    Edit12Change();
    Edit14Change();
    Edit16Change();

    // setRange pulls a position outside the new range to its nearest end and then signals the
    // change, so narrowing a range can also move the view.
    scrollBar(1)->setRange(0, 360);
    scrollBar(3)->setRange(0, 360);
    scrollBar(2)->setRange(0, 200);

    m.AlfaSet = false;
    m.BetaSet = false;
    m.RSet = false;

    // The view controls wait for the first build.
    for (int n : {1, 2, 3})
        scrollBar(n)->setEnabled(false);
    for (int n : {28, 31, 30, 32, 29})
        label(n)->setEnabled(false);
    // setFieldOpen also turns these fields grey, unlike setViewControlsEnabled(false), which keeps
    // their colour.
    for (int n : {18, 17, 19})
        setFieldOpen(edit(n), false);
}

void TForm1::N1Click()
{
    // With no settings window, form4() gives null and the click does nothing.
    if (TForm4 *settings = m_owner.form4())
        settings->showSettings();
}

// Numbers count from 1, as in the object names; slot 0 is never filled. at() throws
// std::out_of_range for a number past the end, and a negative one becomes a huge size_t and throws
// as well. The five lookups below work the same way.
QLineEdit *TForm1::edit(int n) const
{
    return m_edits.at(static_cast<size_t>(n));
}

QLabel *TForm1::label(int n) const
{
    return m_labels.at(static_cast<size_t>(n));
}

QCheckBox *TForm1::checkBox(int n) const
{
    return m_checkBoxes.at(static_cast<size_t>(n));
}

QGroupBox *TForm1::groupBox(int n) const
{
    return m_groupBoxes.at(static_cast<size_t>(n));
}

QScrollBar *TForm1::scrollBar(int n) const
{
    return m_scrollBars.at(static_cast<size_t>(n));
}

QPushButton *TForm1::button(int n) const
{
    return m_buttons.at(static_cast<size_t>(n));
}

QColor TForm1::windowColor()
{
    return QColor(Qt::white);
}

QColor TForm1::scrollBarColor() const
{
    // Midlight is the palette's light grey, the shade of a scroll bar's track.
    return QApplication::palette().color(QPalette::Active, QPalette::Midlight);
}

void TForm1::setFieldColor(QLineEdit *field, const QColor &color)
{
    // Works on a copy of the field's own palette, since a fresh one would lose the grey set for
    // disabled text.
    QPalette p = field->palette();
    p.setColor(QPalette::Base, color);  // every colour group, the disabled one included
    field->setPalette(p);
}

// An open field is enabled and white, a closed one disabled and grey; both are set here together
// so that the colour tells the state.
void TForm1::setFieldOpen(QLineEdit *field, bool open)
{
    field->setEnabled(open);
    setFieldColor(field, open ? windowColor() : scrollBarColor());
}

// ---- Build and stop -------------------------------------------------------------------------

void TForm1::Button1Click()
{
    // The inner catch only restores the buttons and passes the exception on; runGuarded outside it
    // shows the error. The build button is therefore back before the message appears.
    runGuarded(m_owner.dialogs(), [this] {
        try {
            buildCycle();
        } catch (...) {
            // Refused input has restored the buttons already; a failed sampling has not.
            RestoreBuildButtons();
            // Without the rethrow the guard would see a normal end and the error would go
            // unreported.
            throw;
        }
    });
}

void TForm1::buildCycle()
{
    BuildCycle(*this, m_owner.drawContext(), m_owner.dialogs()).run();
}

void TForm1::showStopButton()
{
    // RestoreBuildButtons is the exact reverse. Both buttons have the same geometry, so one must
    // be hidden while the other shows.
    button(1)->setEnabled(false);
    button(1)->hide();
    button(2)->setEnabled(true);
    button(2)->show();
}

void TForm1::setWaiting(Picture picture, bool waiting)
{
    // Label 34 belongs to the dimetric picture, 33 to the orthogonal. Each call sets both colour
    // and text, so a call with false brings the title back in black whatever stood there, credits
    // included.
    QLabel *caption = label(picture == Picture::Dimetric ? 34 : 33);
    QPalette p = caption->palette();
    p.setColor(QPalette::WindowText, waiting ? QColor(Qt::red) : QColor(Qt::black));
    caption->setPalette(p);
    if (waiting)
        caption->setText(QStringLiteral("Подождите, пожалуйста!"));
    else if (picture == Picture::Dimetric)
        caption->setText(QStringLiteral("Диметрическая проекция"));
    else
        caption->setText(QStringLiteral("Ортогональная проекция"));
}

// Unlocks the controls after FormCreate has locked them, including the angle labels, which
// setViewControlsEnabled leaves alone. In variable scale mode the scale controls are not touched,
// so they stay as they were.
void TForm1::enableViewControls()
{
    scrollBar(1)->setEnabled(true);
    scrollBar(3)->setEnabled(true);
    for (int n : {28, 31, 30, 32})
        label(n)->setEnabled(true);
    setFieldOpen(edit(18), true);
    setFieldOpen(edit(17), true);
    if (fixedScale()) {
        scrollBar(2)->setEnabled(true);
        label(29)->setEnabled(true);
        setFieldOpen(edit(19), true);
    }
}

void TForm1::setViewControlsEnabled(bool enabled)
{
    scrollBar(1)->setEnabled(enabled);
    scrollBar(3)->setEnabled(enabled);
    if (!enabled) {
        // Locked fields keep their colour.
        scrollBar(2)->setEnabled(false);
        for (int n : {17, 18, 19})
            edit(n)->setEnabled(false);
        return;
    }
    setFieldOpen(edit(17), true);
    setFieldOpen(edit(18), true);
    // In the variable scale mode R has no effect: the scale controls stay grey.
    const bool fixed = fixedScale();
    scrollBar(2)->setEnabled(fixed);
    label(29)->setEnabled(fixed);
    setFieldOpen(edit(19), fixed);
}

void TForm1::setAngleFields(const QString &beta, const QString &alfa)
{
    // Both calls run the change handlers, Beta's before Alfa's; a text equal to the present one
    // runs none.
    edit(17)->setText(beta);
    edit(18)->setText(alfa);
}

void TForm1::setStepInPeriods(const QString &text)
{
    edit(16)->setText(text);
}

bool TForm1::fixedScale() const
{
    return m_radioGroup1->itemIndex() == 0;
}

PictureTarget &TForm1::picture(Picture picture)
{
    if (picture == Picture::Dimetric)
        return *m_image1;
    return *m_image2;
}

void TForm1::Button2Click()
{
    // Only raises a flag: the running build has to look at it to stop, and the buttons are left as
    // they are.
    m_owner.model().StopRequested = true;
}

void TForm1::RestoreBuildButtons()
{
    button(1)->setEnabled(true);
    button(1)->show();
    button(2)->setEnabled(false);
    button(2)->hide();
}

// ---- Curve switches and scale mode ----------------------------------------------------------

void TForm1::CheckBox4Click()
{
    // Only the flag is stored; no redraw is asked for here, so a shown picture keeps its curves
    // until something draws again.
    m_owner.curves().ShowA1 = checkBox(4)->isChecked();
}

void TForm1::CheckBox5Click()
{
    m_owner.curves().ShowA2 = checkBox(5)->isChecked();
}

void TForm1::CheckBox6Click()
{
    // The switch for the sum a1(t) + a2(t) is kept under the name ShowA3.
    m_owner.curves().ShowA3 = checkBox(6)->isChecked();
}

void TForm1::RadioGroup1Click()
{
    // In variable mode the bar, label and field of R are all closed. This handler stores no mode;
    // fixedScale() reads it from the group when asked.
    const bool fixed = m_radioGroup1->itemIndex() == 0;
    scrollBar(2)->setEnabled(fixed);
    label(29)->setEnabled(fixed);
    setFieldOpen(edit(19), fixed);
}

// ---- Menu ----------------------------------------------------------------------------------

void TForm1::About1Click()
{
    if (!m_owner.model().DataReady) {
        m_owner.dialogs().message(QStringLiteral(
            "Массив данных не сформирован!\rНажмите клавишу \"Построение изображения\"!"));
        return;
    }
    m_owner.form5()->openFromMenu();
}

// ---- Select-all fields ----------------------------------------------------------------------

void TForm1::Edit1Click() { edit(1)->selectAll(); }
// Selecting everything lets the next key typed replace the old value; the converted fields 4, 6,
// 8, 10, 11, 13 and 15 have no such handler.
void TForm1::Edit2Click() { edit(2)->selectAll(); }
void TForm1::Edit3Click() { edit(3)->selectAll(); }
void TForm1::Edit5Click() { edit(5)->selectAll(); }
void TForm1::Edit7Click() { edit(7)->selectAll(); }
void TForm1::Edit9Click() { edit(9)->selectAll(); }
void TForm1::Edit12Click() { edit(12)->selectAll(); }
void TForm1::Edit14Click() { edit(14)->selectAll(); }
void TForm1::Edit16Click() { edit(16)->selectAll(); }
void TForm1::Edit17Click() { edit(17)->selectAll(); }
void TForm1::Edit18Click() { edit(18)->selectAll(); }
void TForm1::Edit19Click() { edit(19)->selectAll(); }

} // namespace vortella
