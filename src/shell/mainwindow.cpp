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

    QString text(Field field) const override { return m_form.field(field)->text(); }
    void setText(Field field, const QString &text) override { m_form.field(field)->setText(text); }
    // A value longer than its field would otherwise show only its end.
    void showDerived(Field field, const QString &text) override
    {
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
        const ImageControl::WholeFrame whole(*m_form.m_orthogonalPicture);
        m_form.m_viewFields->redrawOrthogonal(detailPoints);
    }
    std::int32_t turnPointCount() const override
    {
        const ModelState &m = m_form.m_session.model();
        return m.pointsReady() ? m.stepCount + 1 : 0;
    }
    bool mainPictureFollows() const override { return false; }

private:
    MainWindow &m_form;
};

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
    setUpForm(*this, QStringLiteral("Form1"), kFixedTitleBar | kEightPointFont);
    setWindowTitle(programCaption());

    createControls();
    connectHandlers();
    setStartValues();

    adjustSize();
    setFixedSize(size());
}

QString MainWindow::programCaption()
{
    return tr("Vortella - Сложение гармонических колебаний в пространстве");
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A changed lesson is saved, its changes discarded, or the window stays.
    if (!m_lessons.closeLesson()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    event->accept();
    m_windows.endProgram();
}

MainWindow::~MainWindow() = default;

ViewTurning &MainWindow::viewTurning()
{
    return *m_fields;
}

QLineEdit *MainWindow::field(Field which) const
{
    return m_fieldEdits[static_cast<size_t>(which)];
}

QScrollBar *MainWindow::viewBar(ViewControl control) const
{
    return m_viewBars[static_cast<size_t>(control)];
}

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

    viewBar(ViewControl::Alfa)->setRange(0, 360);
    viewBar(ViewControl::Beta)->setRange(0, 360);
    viewBar(ViewControl::Scale)->setRange(0, 200);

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

} // namespace vortella
