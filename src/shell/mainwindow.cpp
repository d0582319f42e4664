#include "shell/mainwindow.h"

#include "forms/editfield.h"
#include "forms/radiogroup.h"
#include "platform/core/systemlocale.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/imagecontrol.h"
#include "session/session.h"
#include "session/windowrequests.h"
#include "shell/picturegrip.h"
#include "shell/core/inputfields.h"
#include "shell/core/inputvalidation.h"
#include "shell/core/unitfields.h"
#include "shell/core/viewfields.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace vortella {

// The window's widgets as the shared input and view rules see them. Setting a text or a
// scroll bar position runs the control's handler through its signal, as typing would.
class MainWindow::Fields : public InputFields, public ViewControlsHost, public ViewTurning,
                       public TurnPicture
{
public:
    explicit Fields(MainWindow &form) : m_form(form) {}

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
    void beep() override { vortella::beep(); }
    void showCredit(const QString &label34, const QString &label33) override
    {
        m_form.showCredit(label34, label33);
    }
    void restoreBuildButtons() override { m_form.RestoreBuildButtons(); }

    void setBarPosition(ViewControl control, int position) override
    {
        m_form.scrollBar(ViewFields::barOf(control))->setValue(position);
    }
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
        const ImageControl::WholeFrame whole(*m_form.m_image2);
        m_form.m_viewFields->redrawOrthogonal();
    }
    bool mainPictureFollows() const override { return false; }

private:
    MainWindow &m_form;
};

MainWindow::MainWindow(Session &session, WindowRequests &windows, QWidget *parent)
    : QMainWindow(parent),
      m_session(session),
      m_windows(windows),
      m_fields(std::make_unique<Fields>(*this)),
      m_validation(std::make_unique<InputValidation>(*m_fields, session.model(), session.dialogs(),
                                                     session.pump())),
      m_unitFields(std::make_unique<UnitFields>(*m_fields, session.model())),
      m_viewFields(std::make_unique<ViewFields>(*m_fields, *m_fields, session.drawContext(),
                                                session.dialogs()))
{
    setUpForm(*this, QStringLiteral("Form1"), kFixedTitleBar | kEightPointFont);
    setWindowTitle(tr("Vortella - Сложение гармонических колебаний в пространстве"));

    createControls();
    connectHandlers();
    FormCreate();

    adjustSize();
    setFixedSize(size());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    event->accept();
    m_windows.endProgram();
}

MainWindow::~MainWindow() = default;

ViewTurning &MainWindow::viewTurning()
{
    return *m_fields;
}

void MainWindow::connectHandlers()
{
    connect(button(1), &QPushButton::clicked, this, &MainWindow::Button1Click);
    connect(button(2), &QPushButton::clicked, this, &MainWindow::Button2Click);
    connect(m_menuAnimation, &QAction::triggered, this, &MainWindow::About1Click);

    // Delphi-style change events: they also run when the program sets the text.
    connect(m_edits.at(3), &QLineEdit::textChanged, this, &MainWindow::Edit3Change);
    connect(m_edits.at(5), &QLineEdit::textChanged, this, &MainWindow::Edit5Change);
    connect(m_edits.at(7), &QLineEdit::textChanged, this, &MainWindow::Edit7Change);
    connect(m_edits.at(9), &QLineEdit::textChanged, this, &MainWindow::Edit9Change);
    connect(m_edits.at(12), &QLineEdit::textChanged, this, &MainWindow::Edit12Change);
    connect(m_edits.at(14), &QLineEdit::textChanged, this, &MainWindow::Edit14Change);
    connect(m_edits.at(16), &QLineEdit::textChanged, this, &MainWindow::Edit16Change);

    // A check box's click event also runs when the program ticks it.
    connect(m_checkBoxes.at(1), &QCheckBox::toggled, this, &MainWindow::CheckBox1Click);
    connect(m_checkBoxes.at(2), &QCheckBox::toggled, this, &MainWindow::CheckBox2Click);
    connect(m_checkBoxes.at(3), &QCheckBox::toggled, this, &MainWindow::CheckBox3Click);
    connect(m_checkBoxes.at(4), &QCheckBox::toggled, this, &MainWindow::CheckBox4Click);
    connect(m_checkBoxes.at(5), &QCheckBox::toggled, this, &MainWindow::CheckBox5Click);
    connect(m_checkBoxes.at(6), &QCheckBox::toggled, this, &MainWindow::CheckBox6Click);
    connect(m_radioGroup1, &RadioGroup::clicked, this, &MainWindow::RadioGroup1Click);

    connect(scrollBar(1), &QScrollBar::valueChanged, this, &MainWindow::ScrollBar1Change);
    connect(scrollBar(2), &QScrollBar::valueChanged, this, &MainWindow::ScrollBar2Change);
    connect(scrollBar(3), &QScrollBar::valueChanged, this, &MainWindow::ScrollBar3Change);
    connect(m_edits.at(17), &QLineEdit::textChanged, this, &MainWindow::Edit17Change);
    connect(m_edits.at(18), &QLineEdit::textChanged, this, &MainWindow::Edit18Change);
    connect(m_edits.at(19), &QLineEdit::textChanged, this, &MainWindow::Edit19Change);

    connect(m_image1, &ImageControl::clicked, this, &MainWindow::Image1Click);
    connect(m_image2, &ImageControl::clicked, this, &MainWindow::Image2Click);
    // Turning by hand; a click without a drag still reaches Image2Click.
    m_image2Grip = new PictureGrip(*m_image2, *m_fields, *m_fields, m_session.dialogs());

    connect(m_edits.at(1), &EditField::clicked, this, &MainWindow::Edit1Click);
    connect(m_edits.at(2), &EditField::clicked, this, &MainWindow::Edit2Click);
    connect(m_edits.at(3), &EditField::clicked, this, &MainWindow::Edit3Click);
    connect(m_edits.at(5), &EditField::clicked, this, &MainWindow::Edit5Click);
    connect(m_edits.at(7), &EditField::clicked, this, &MainWindow::Edit7Click);
    connect(m_edits.at(9), &EditField::clicked, this, &MainWindow::Edit9Click);
    connect(m_edits.at(12), &EditField::clicked, this, &MainWindow::Edit12Click);
    connect(m_edits.at(14), &EditField::clicked, this, &MainWindow::Edit14Click);
    connect(m_edits.at(16), &EditField::clicked, this, &MainWindow::Edit16Click);
    connect(m_edits.at(17), &EditField::clicked, this, &MainWindow::Edit17Click);
    connect(m_edits.at(18), &EditField::clicked, this, &MainWindow::Edit18Click);
    connect(m_edits.at(19), &EditField::clicked, this, &MainWindow::Edit19Click);

    connect(m_menuHelp, &QAction::triggered, this, &MainWindow::N2Click);
    connect(m_menuAbout, &QAction::triggered, this, &MainWindow::About2Click);
    connect(m_menuSettings, &QAction::triggered, this, &MainWindow::N1Click);
}

void MainWindow::FormCreate()
{
    // The help file is named here; the menu opens it through the desktop.
    m_session.setHelpFile(QStringLiteral("Vortella.chm"));
    KeyboardLayouts &kb = m_session.keyboard();
    ModelState &m = m_session.model();
    m.RussianLayout = kb.load(QStringLiteral("00000419"));
    m.EnglishLayout = kb.load(QStringLiteral("00000409"));
    kb.activate(m.RussianLayout);
    setThreadLocale(programLanguage());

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
    for (int n : {18, 17, 19})
        setFieldOpen(edit(n), false);
}

} // namespace vortella
