/*
 * Builds a fixed three-page settings form and keeps its controls in step with the session's
 * drawing record and the colour table. Values leave the controls by two paths: a toggled check box
 * copies the switches into DrawingMode at once, while number texts wait until DrawingChecks has
 * passed them, at closing or when a lesson is applied. Accepted texts are kept apart from the
 * fields, and a lesson captures those. Colour changes go through ColorSettings first, and showSlot
 * then repaints panels from its table. The depth arrangement is worked out from the record, not
 * from the check box, so mirroring has to come before it.
 */
#include "settings/settingswindow.h"

#include "lesson/core/lesson.h"
#include "lesson/core/lessonfields.h"
#include "base/handlerguard.h"
#include "base/language.h"
#include "hosts/widgets/applicationsetup.h"
#include "settings/core/colorsettings.h"
#include "settings/core/deptharrangement.h"
#include "settings/core/drawingchecks.h"
#include "render/drawingmode.h"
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
// Both client sizes also set the size of the tab widget, which fills the window.
constexpr int kClientHeight = 408;
constexpr int kFieldHeight = 21;

} // namespace

// The number fields as the close sequence's checks see them. A refused field may lie on a page
// that is not shown: its page comes to the front so the focus can reach it.
class SettingsWindow::Fields : public DrawingFields
{
public:
    // Stores the reference and nothing more: it runs in the window's initializer list, when the
    // controls are still null.
    explicit Fields(SettingsWindow &form) : m_form(form) {}

    // Hands over the text as it stands in the field, accepted or not.
    QString text(int field) const override
    {
        return m_form.field(static_cast<DrawingChecks::Field>(field))->text();
    }
    void focus(int field) override
    {
        QLineEdit *e = m_form.field(static_cast<DrawingChecks::Field>(field));
        QTabWidget *pages = m_form.m_pages;
        for (int i = 0; i < pages->count(); ++i) {
            // The field is nested inside a group box, so the page is found by ancestry and not by
            // comparing parents.
            if (pages->widget(i)->isAncestorOf(e))
                pages->setCurrentIndex(i);
        }
        // Comes after the page switch, because a widget on a hidden page cannot take the keyboard
        // focus.
        e->setFocus();
    }

private:
    // The window owns this object through m_fields, so the reference stays valid as long as the
    // object lives.
    SettingsWindow &m_form;
};

// The initializers follow the order of the members in the class: m_checks takes a reference to
// *m_fields and m_chooser takes m_qtChooser's pointer, so each source has to be declared before
// its user.
SettingsWindow::SettingsWindow(Session &session, QWidget *parent)
    : QWidget(parent),
      m_session(session),
      m_fields(std::make_unique<Fields>(*this)),
      m_checks(std::make_unique<DrawingChecks>(*m_fields, session.drawingMode())),
      m_colors(std::make_unique<ColorSettings>(session.colors(), session.dialogs(),
                                               session.settingsPath(), session.settingsSeed(),
                                               session.settingsLockedFolder())),
      m_qtChooser(std::make_unique<QtColorChooser>(this)),
      m_chooser(m_qtChooser.get())
{
    setUpForm(*this, QStringLiteral("Form4"), kFixedTitleBar | kSecondaryWindow | kEightPointFont);
    setWindowTitle(tr("Vortella - Настройки"));
    // The controls stand at absolute pixel positions with no layout, so a resized window would not
    // rearrange them.
    setFixedSize(kClientWidth, kClientHeight);

    // These three steps cannot be swapped. Connecting needs the controls to exist, and the start
    // values are written into the fields and read back from the boxes.
    createControls();
    connectHandlers();
    setStartValues();
}

// Defined here and not in the header because the unique_ptr members need complete types to delete,
// and Fields is complete only in this file.
SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::createControls()
{
    m_pages = new QTabWidget(this);
    m_pages->setGeometry(0, 0, kClientWidth, kClientHeight);
    // The page is created without a parent; addTab places it under the tab widget, which then
    // deletes it.
    auto page = [this](const QString &title) {
        auto *p = new QWidget;
        m_pages->addTab(p, title);
        return p;
    };
    // Each create function reads its page from the member, so the member is assigned before the
    // call.
    m_modePage = page(tr("Режим построений"));
    createModePage();
    m_colorPage = page(tr("Цвета"));
    createColorPage();
    m_scalePage = page(tr("Масштаб оси времени"));
    createScalePage();
    m_pages->setCurrentIndex(0);
    // Runs after the three pages are built, because it dereferences their control pointers.
    setObjectNames();
}

// A fixed picture of w x h pixels, built into the program (":/settings/<resource>.jpg"), in a
// lowered panel.
SettingsWindow::Illustration SettingsWindow::addIllustration(QWidget *parent,
                                                             const QString &resource, int x,
                                                             int y, int w, int h)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The frame is two pixels larger each way, leaving a one-pixel border around the label at 1,
    // 1: a 296 x 111 picture gets a 298 x 113 frame.
    frame->setGeometry(x, y, w + 2, h + 2);
    auto *img = new QLabel(frame);
    img->setGeometry(1, 1, w, h);
    // The English interface's version of a picture that carries words, where it has one.
    const QString english = QStringLiteral(":/settings/%1-en.jpg").arg(resource);
    // An English picture that is not in the resources falls back to the common one, so a picture
    // without words needs no second copy.
    img->setPixmap(QPixmap(programLanguage() == Language::English && QFile::exists(english)
                               ? english
                               : QStringLiteral(":/settings/%1.jpg").arg(resource)));
    return {frame, img};
}

void SettingsWindow::createModePage()
{
    QWidget *page = m_modePage;
    auto group = [](QWidget *parent, int x, int y, int w, int h) {
        auto *box = new QGroupBox(parent);
        box->setGeometry(x, y, w, h);
        return box;
    };
    // A width of 0 gives a single line as long as its text. A positive width turns on wrapping,
    // and the width has to be fixed before adjustSize so that the height is worked out for the
    // wrapped lines.
    auto label = [](QWidget *parent, const QString &text, int x, int y, int w = 0) {
        auto *l = new QLabel(text, parent);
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
    auto check = [this, &label](QWidget *parent, QLabel *&boxLabel, const QString &text, int x,
                                int y, int w = 0) {
        auto *c = new QCheckBox(parent);
        c->setGeometry(x, y, 16, 16);
        // boxLabel refers to the caller's member pointer, so this assignment fills for instance
        // m_gridLabel. The label starts 19 pixels right of the box and 1 below: a box at 8, 10 has
        // its label at 27, 11.
        boxLabel = label(parent, text, x + 19, y + 1, w);
        // The box has no text of its own, so a screen reader would otherwise have nothing to
        // announce.
        c->setAccessibleName(text);
        boxLabel->installEventFilter(this);
        // eventFilter looks the clicked label up in this list to find its box. Installing the
        // filter without adding the pair would leave the label dead.
        m_boxLabels.emplace_back(boxLabel, c);
        return c;
    };
    auto field = [](QWidget *parent, int x, int y, int w) {
        auto *e = new EditField(parent);
        e->setGeometry(x, y, w, kFieldHeight);
        return e;
    };
    m_widthGroup = group(page, 4, 2, 340, 180);
    m_depthOrderBox = check(m_widthGroup, m_depthOrderLabel,
                            tr("учитывать взаимное расположение точек по \"глубине\""), 8, 10);
    m_lineWidthCaption =
        label(m_widthGroup, tr("Укажите толщину линий (целое число от 1 до 50):"), 8, 36);
    m_lineWidthField = field(m_widthGroup, 270, 32, 50);
    // Stands at 8, 36 like the line-width caption, so the two must not be visible together. Both
    // are among the controls applyDepthArrangement can show or hide.
    m_thickenCaption = label(m_widthGroup, tr("Увеличить толщину линий:"), 8, 36);
    m_doubleWidthBox = check(m_widthGroup, m_doubleWidthLabel, tr("вдвое"), 160, 35);
    m_tripleWidthBox = check(m_widthGroup, m_tripleWidthLabel, tr("втрое"), 230, 35);
    m_widthPicture = addIllustration(m_widthGroup, QStringLiteral("image2"), 21, 61, 296, 111);

    m_stepwiseGroup = group(page, 4, 186, 340, 180);
    m_stepwiseBox = check(m_stepwiseGroup, m_stepwiseLabel,
                          tr("пошаговое построение a1(t) + a2(t)"), 8, 10);
    m_delayCaption =
        label(m_stepwiseGroup, tr("Задержка при построении (0, 1, 2, ..., 100)"), 8, 36);
    m_delayField = field(m_stepwiseGroup, 270, 32, 50);
    m_stepwisePicture =
        addIllustration(m_stepwiseGroup, QStringLiteral("image3"), 21, 61, 296, 111);

    m_oscilloscopeGroup = group(page, 350, 2, 211, 324);
    m_oscilloscopeBox = check(m_oscilloscopeGroup, m_oscilloscopeLabel,
                              tr("эмуляция работы осциллографа"), 8, 10, 180);
    m_gridBox = check(m_oscilloscopeGroup, m_gridLabel, tr("показать сетку"), 8, 32);
    m_afterglowCaption = label(m_oscilloscopeGroup, tr("Время \"послесвечения\""), 8, 60);
    m_afterglowField = field(m_oscilloscopeGroup, 150, 56, 50);
    m_dotDiameterCaption = label(m_oscilloscopeGroup, tr("Диаметр \"точки\""), 8, 88);
    m_dotDiameterField = field(m_oscilloscopeGroup, 150, 84, 50);
    m_oscilloscopePicture =
        addIllustration(m_oscilloscopeGroup, QStringLiteral("image4"), 4, 116, 201, 201);

    m_okButton = new QPushButton(tr("Ok"), page);
    m_okButton->setGeometry(486, 338, 75, 25);
}

void SettingsWindow::createColorPage()
{
    QWidget *page = m_colorPage;
    // Makes the panel and caption of one slot and stores them under the slot's index. The loops
    // over SlotCount dereference every panel and caption, so a slot added to ColorTable needs a
    // row here too.
    auto slotRow = [this, page](ColorTable::Slot slot, int x, int y) {
        auto *p = new QFrame(page);
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        p->setGeometry(x, y, 20, 20);
        // Without this the frame would not paint its own background, and the palette colour set by
        // showSlot would not be seen.
        p->setAutoFillBackground(true);
        p->setCursor(Qt::PointingHandCursor);
        // A plain frame has no clicked signal, so its clicks are picked up in eventFilter.
        p->installEventFilter(this);
        m_colorPanels.at(slot) = p;
        auto *l = new QLabel(page);
        l->move(x + 28, y + 3);
        m_colorCaptions.at(slot) = l;
    };
    slotRow(ColorTable::A1, 10, 12);
    slotRow(ColorTable::A2, 10, 40);
    slotRow(ColorTable::A3, 10, 68);
    slotRow(ColorTable::Axes1, 276, 12);
    slotRow(ColorTable::Axes2, 276, 40);
    slotRow(ColorTable::AxesTime, 276, 68);
    slotRow(ColorTable::Area, 276, 96);
    slotRow(ColorTable::Grid, 276, 124);

    m_defaultColorsButton = new QPushButton(tr("Цвета по умолчанию"), page);
    m_defaultColorsButton->setGeometry(10, 96, 150, 25);
    m_saveColorsButton = new QPushButton(tr("Сохранить цвета"), page);
    m_saveColorsButton->setGeometry(166, 96, 100, 25);
    // The second scheme, under the two: its curves told apart with any colour vision.
    m_distinguishableColorsButton =
        new QPushButton(tr("Цвета, различимые при дальтонизме"), page);
    m_distinguishableColorsButton->setGeometry(10, 123, 256, 25);

    // The button above ends at 123 + 25 = 148, so the picture begins two pixels below it.
    m_colorPicture = addIllustration(page, QStringLiteral("image5"), 8, 150, 547, 219);
}

void SettingsWindow::createScalePage()
{
    QWidget *page = m_scalePage;
    m_scaleGroup = new QGroupBox(tr("Укажите коэффициенты масштабирования:"), page);
    m_scaleGroup->setGeometry(8, 4, 549, 100);
    // caption and field are references to member pointers, filled in by the call. The caption sits
    // three pixels lower than the field to line up with the text inside it.
    auto row = [this](QLabel *&caption, EditField *&field, const QString &text, int y) {
        caption = new QLabel(text, m_scaleGroup);
        caption->move(16, y + 3);
        caption->adjustSize();
        field = new EditField(m_scaleGroup);
        field->setGeometry(200, y, 60, kFieldHeight);
    };
    row(m_dimetricCaption, m_dimetricField, tr("для диметрической проекции"), 30);
    row(m_orthogonalCaption, m_orthogonalField, tr("для ортогональной проекции"), 62);

    m_scaleOkButton = new QPushButton(tr("Ok"), page);
    m_scaleOkButton->setGeometry(482, 114, 75, 25);

    m_scalePicture = addIllustration(page, QStringLiteral("image6"), 8, 150, 547, 219);
}

// The names outside tools and tests find the controls by; the only place that knows them.
void SettingsWindow::setObjectNames()
{
    // The table copies the pointers as they are at this moment, so a control created later would
    // need its name set separately.
    const std::pair<QObject *, const char *> names[] = {
        {m_pages, "PageControl1"},
        {m_modePage, "TabSheet1"},
        {m_colorPage, "TabSheet2"},
        {m_scalePage, "TabSheet4"},

        {m_widthGroup, "GroupBox2"},
        {m_depthOrderBox, "CheckBox1"},
        {m_depthOrderLabel, "Label8"},
        {m_lineWidthCaption, "Label10"},
        {m_lineWidthField, "Edit1"},
        {m_thickenCaption, "Label18"},
        {m_doubleWidthBox, "CheckBox2"},
        {m_doubleWidthLabel, "Label9"},
        {m_tripleWidthBox, "CheckBox5"},
        {m_tripleWidthLabel, "Label16"},
        {m_widthPicture.frame, "Panel8"},
        {m_widthPicture.picture, "Image2"},
        {m_stepwiseGroup, "GroupBox3"},
        {m_stepwiseBox, "CheckBox3"},
        {m_stepwiseLabel, "Label13"},
        {m_delayCaption, "Label15"},
        {m_delayField, "Edit4"},
        {m_stepwisePicture.frame, "Panel9"},
        {m_stepwisePicture.picture, "Image3"},
        {m_oscilloscopeGroup, "GroupBox4"},
        {m_oscilloscopeBox, "CheckBox4"},
        {m_oscilloscopeLabel, "Label14"},
        {m_gridBox, "CheckBox6"},
        {m_gridLabel, "Label20"},
        {m_afterglowCaption, "Label17"},
        {m_afterglowField, "Edit5"},
        {m_dotDiameterCaption, "Label21"},
        {m_dotDiameterField, "Edit6"},
        {m_oscilloscopePicture.frame, "Panel10"},
        {m_oscilloscopePicture.picture, "Image4"},
        {m_okButton, "Button7"},

        {m_colorPanels.at(ColorTable::A1), "Panel1"},
        {m_colorCaptions.at(ColorTable::A1), "Label1"},
        {m_colorPanels.at(ColorTable::A2), "Panel2"},
        {m_colorCaptions.at(ColorTable::A2), "Label2"},
        {m_colorPanels.at(ColorTable::A3), "Panel3"},
        {m_colorCaptions.at(ColorTable::A3), "Label3"},
        {m_colorPanels.at(ColorTable::Axes1), "Panel4"},
        {m_colorCaptions.at(ColorTable::Axes1), "Label4"},
        {m_colorPanels.at(ColorTable::Axes2), "Panel5"},
        {m_colorCaptions.at(ColorTable::Axes2), "Label5"},
        {m_colorPanels.at(ColorTable::AxesTime), "Panel6"},
        {m_colorCaptions.at(ColorTable::AxesTime), "Label6"},
        {m_colorPanels.at(ColorTable::Area), "Panel7"},
        {m_colorCaptions.at(ColorTable::Area), "Label7"},
        {m_colorPanels.at(ColorTable::Grid), "Panel13"},
        {m_colorCaptions.at(ColorTable::Grid), "Label19"},
        {m_defaultColorsButton, "Button1"},
        {m_saveColorsButton, "Button2"},
        {m_distinguishableColorsButton, "distinguishableColorsButton"},
        {m_colorPicture.frame, "Panel11"},
        {m_colorPicture.picture, "Image5"},

        {m_scaleGroup, "GroupBox1"},
        {m_dimetricCaption, "Label11"},
        {m_dimetricField, "Edit2"},
        {m_orthogonalCaption, "Label12"},
        {m_orthogonalField, "Edit3"},
        {m_scaleOkButton, "Button8"},
        {m_scalePicture.frame, "Panel12"},
        {m_scalePicture.picture, "Image6"},
    };
    // setObjectName is called on each entry without a null test, so a control dropped from its
    // page has to leave this table as well.
    for (const auto &[control, name] : names)
        control->setObjectName(QLatin1String(name));
}

void SettingsWindow::connectHandlers()
{
    // A check box's click event also runs when the program ticks it.
    for (QCheckBox *box : {m_depthOrderBox, m_stepwiseBox, m_oscilloscopeBox, m_gridBox})
        connect(box, &QCheckBox::toggled, this, &SettingsWindow::switchToggled);
    // These two boxes have handlers of their own because ticking one must clear the other before
    // the record is left in its final state.
    connect(m_doubleWidthBox, &QCheckBox::toggled, this, &SettingsWindow::doubleWidthToggled);
    connect(m_tripleWidthBox, &QCheckBox::toggled, this, &SettingsWindow::tripleWidthToggled);

    connect(m_okButton, &QPushButton::clicked, this, &SettingsWindow::okClicked);
    connect(m_scaleOkButton, &QPushButton::clicked, this, &SettingsWindow::okClicked);
    connect(m_defaultColorsButton, &QPushButton::clicked, this,
            &SettingsWindow::defaultColorsClicked);
    connect(m_saveColorsButton, &QPushButton::clicked, this, &SettingsWindow::saveColorsClicked);
    connect(m_distinguishableColorsButton, &QPushButton::clicked, this,
            &SettingsWindow::distinguishableColorsClicked);

    // The lambda captures f by value, since the loop variable is gone by the time a click arrives.
    for (EditField *f : {m_lineWidthField, m_dimetricField, m_orthogonalField, m_delayField,
                         m_afterglowField, m_dotDiameterField})
        connect(f, &EditField::clicked, this, [this, f] { fieldClicked(f); });
}

void SettingsWindow::setStartValues()
{
    // The checks are not run here, so the numbers go straight into the record and the texts into
    // the fields separately. Neither is derived from the other: a changed start value has to be
    // changed both here and in DrawingChecks::startText.
    DrawingMode &mode = m_session.drawingMode();
    mode.lineWidth = 1;
    mode.dimTimeCoef = 3;
    mode.ortTimeCoef = 4;
    mode.afterglowTime = 0.75;
    mode.dotDiameter = 3;
    for (DrawingChecks::Field f :
         {DrawingChecks::LineWidthField, DrawingChecks::DimTimeCoefField,
          DrawingChecks::OrtTimeCoefField, DrawingChecks::StepDelayField,
          DrawingChecks::AfterglowTimeField, DrawingChecks::DotDiameterField})
        field(f)->setText(DrawingChecks::startText(f));
    // Fills m_acceptedTexts before any lesson can be captured; capture reads it with at(), which
    // throws for a field that has no entry.
    acceptTexts();
    // The boxes have sent no toggled signal yet, so the record has to be filled by hand before the
    // depth arrangement reads depthOrdered from it.
    mirrorSwitches();
    applyDepthArrangement();

    m_colors->colorsSaved = true;
    m_colors->loadColors();
    // Until this pass the panels have no colour of their own and the captions are empty.
    for (int s = 0; s < ColorTable::SlotCount; ++s)
        showSlot(static_cast<ColorTable::Slot>(s), ColorSettings::Prefix::Load);
}

// Maps a check's field number to its control. Callers use the result without a null test, so a new
// DrawingChecks::Field needs a case here.
EditField *SettingsWindow::field(DrawingChecks::Field field) const
{
    switch (field) {
    case DrawingChecks::LineWidthField:
        return m_lineWidthField;
    case DrawingChecks::DimTimeCoefField:
        return m_dimetricField;
    case DrawingChecks::OrtTimeCoefField:
        return m_orthogonalField;
    case DrawingChecks::StepDelayField:
        return m_delayField;
    case DrawingChecks::AfterglowTimeField:
        return m_afterglowField;
    case DrawingChecks::DotDiameterField:
        return m_dotDiameterField;
    }
    return nullptr;
}

// Maps a name in the depth arrangement to its control. As with field(), the result is dereferenced
// untested, so a new DepthControl must be given a case.
QWidget *SettingsWindow::depthControl(DepthControl control) const
{
    switch (control) {
    case DepthControl::LineWidthCaption:
        return m_lineWidthCaption;
    case DepthControl::LineWidthField:
        return m_lineWidthField;
    case DepthControl::ThickenCaption:
        return m_thickenCaption;
    case DepthControl::DoubleWidthBox:
        return m_doubleWidthBox;
    case DepthControl::DoubleWidthLabel:
        return m_doubleWidthLabel;
    case DepthControl::TripleWidthBox:
        return m_tripleWidthBox;
    case DepthControl::TripleWidthLabel:
        return m_tripleWidthLabel;
    case DepthControl::StepwiseBox:
        return m_stepwiseBox;
    case DepthControl::StepwiseLabel:
        return m_stepwiseLabel;
    case DepthControl::DelayCaption:
        return m_delayCaption;
    case DepthControl::DelayField:
        return m_delayField;
    }
    return nullptr;
}

// Null goes back to the window's own dialog, so m_chooser is never null. A chooser passed in has
// to outlive its use here or be replaced first.
void SettingsWindow::setColorChooser(ColorChooser *chooser)
{
    m_chooser = chooser ? chooser : m_qtChooser.get();
}

bool SettingsWindow::colorsSaved() const
{
    return m_colors->colorsSaved;
}

void SettingsWindow::showSettings()
{
    applyDepthArrangement();
    // The first showing places the window in the middle of the screen; later ones keep
    // wherever the user moved it.
    if (!m_placed) {
        // Set even when no screen is found, so centring is tried once at most. On a 1920 x 1040
        // available area starting at 0, 0 the centres are 959, 519 and 287, 203, which puts the
        // window at 672, 316.
        m_placed = true;
        if (const QScreen *s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
    // show() does nothing for a window that is already visible; raise() and activateWindow() are
    // what bring that one forward.
    show();
    raise();
    activateWindow();
}

void SettingsWindow::setDepthOrdered(bool depthOrdered)
{
    // A changed value sends toggled, and switchToggled then updates the record and the
    // arrangement. Setting the value the box already has sends no signal and does nothing.
    m_depthOrderBox->setChecked(depthOrdered);
}

// The readers (the renderers, also inside a drawing under way) read the record, so every
// tick is copied there the moment it changes.
void SettingsWindow::mirrorSwitches()
{
    // Copies all six switches whichever one changed, so a handler need not say which box it served
    // and repeated calls do no harm.
    DrawingMode &mode = m_session.drawingMode();
    mode.depthOrdered = m_depthOrderBox->isChecked();
    mode.doubleWidth = m_doubleWidthBox->isChecked();
    mode.stepwise = m_stepwiseBox->isChecked();
    mode.oscilloscope = m_oscilloscopeBox->isChecked();
    mode.tripleWidth = m_tripleWidthBox->isChecked();
    mode.showGrid = m_gridBox->isChecked();
}

void SettingsWindow::applyDepthArrangement()
{
    // An entry's visible and enabled are optional: an empty one leaves that property of the
    // control as it was, which is different from false.
    for (const ControlLook &look : depthArrangement(m_session.drawingMode().depthOrdered)) {
        QWidget *w = depthControl(look.control);
        if (look.visible)
            w->setVisible(*look.visible);
        if (look.enabled)
            w->setEnabled(*look.enabled);
    }
}

namespace {

using K = LessonKey;

} // namespace

// Switches are read live from the boxes, but numbers come from the accepted texts. If a field was
// accepted as 1 and the user has since typed 20 without closing the window, the lesson gets 1.
void SettingsWindow::capture(Lesson &lesson) const
{
    for (const auto &[key, box] : switchKeys())
        lesson.setFlag(key, box->isChecked());
    for (const auto &[key, which] : lessonfields::drawingFields())
        lesson.setFieldText(key, m_acceptedTexts.at(which));
}

// Does no checking itself, so apart from the start values it is called only after validateAll has
// passed. Listeners are told last, when the map holds the new text of every field.
void SettingsWindow::acceptTexts()
{
    for (const auto &[key, which] : lessonfields::drawingFields())
        m_acceptedTexts[which] = field(which)->text();
    lessonValuesChanged();
}

void SettingsWindow::apply(const Lesson &lesson)
{
    // The switches cleared before those ticked: "вдвое" and "втрое" clear each other.
    for (const bool on : {false, true}) {
        // Each box is set in just one of the two passes. A lesson with both widths ticked ends
        // with "втрое" alone, since TripleWidth follows DoubleWidth in switchKeys and its handler
        // clears the other.
        for (const auto &[key, box] : switchKeys()) {
            if (lesson.flag(key) == on)
                box->setChecked(on);
        }
    }
    for (const auto &[key, which] : lessonfields::drawingFields()) {
        // A field the lesson has no text for keeps what it shows, and that text is then checked
        // along with the rest. After a refusal the new texts stay in the fields, but
        // m_acceptedTexts keeps the former ones.
        if (const auto text = lesson.fieldText(key))
            field(which)->setText(*text);
    }
    // As the close sequence shows a refusal (a value the lesson left as the user typed it):
    // its message, and the other windows still take the lesson.
    if (runGuarded(m_session.dialogs(), [this] { m_checks->validateAll(); }))
        acceptTexts();
}

// Shared by capture and apply, so a switch added here is both stored and restored. The order
// matters to apply when a lesson ticks both widths.
std::vector<std::pair<LessonKey, QCheckBox *>> SettingsWindow::switchKeys() const
{
    return {{K::DepthOrdered, m_depthOrderBox}, {K::DoubleWidth, m_doubleWidthBox},
            {K::TripleWidth, m_tripleWidthBox}, {K::Stepwise, m_stepwiseBox},
            {K::Oscilloscope, m_oscilloscopeBox}, {K::Grid, m_gridBox}};
}

void SettingsWindow::switchToggled()
{
    // Must precede the arrangement, which would otherwise be worked out from the former
    // depthOrdered.
    mirrorSwitches();
    applyDepthArrangement();
}

// "вдвое" and "втрое" exclude each other; both may be clear.
void SettingsWindow::doubleWidthToggled()
{
    // With "втрое" ticked, ticking "вдвое" runs tripleWidthToggled inside this setChecked call.
    // That handler finds its own box clear, leaves this one alone and mirrors, so the two handlers
    // cannot call each other endlessly.
    if (m_doubleWidthBox->isChecked())
        m_tripleWidthBox->setChecked(false);
    mirrorSwitches();
}

// The mirror image of doubleWidthToggled. Clearing a box skips the branch, which is how both can
// end up clear.
void SettingsWindow::tripleWidthToggled()
{
    if (m_tripleWidthBox->isChecked())
        m_doubleWidthBox->setChecked(false);
    mirrorSwitches();
}

void SettingsWindow::okClicked()
{
    // Goes through closeEvent, so Ok runs the same checks and colour question as the title bar's
    // close button and may leave the window open.
    close();
}

void SettingsWindow::fieldClicked(EditField *field) { field->selectAll(); }

// Reads the colour from the table, so the table has to be changed before this is called. The
// prefix affects the caption only.
void SettingsWindow::showSlot(ColorTable::Slot slot, ColorSettings::Prefix prefix)
{
    const ColorSlot &c = m_colors->table().slot(slot);
    QFrame *p = m_colorPanels.at(slot);
    QPalette pal = p->palette();
    // Window is the palette role the panel's automatic background fill uses. fromRgb ignores any
    // alpha, so the panel is painted opaque.
    pal.setColor(QPalette::Window, QColor::fromRgb(drawingColor(c)));
    p->setPalette(pal);
    QLabel *l = m_colorCaptions.at(slot);
    l->setText(ColorSettings::caption(slot, prefix, c));
    // The label is in no layout, so it has to be resized by hand or a longer caption would be cut
    // off.
    l->adjustSize();
}

// A cancelled dialog gives no value and leaves the slot, its caption and m_lastChosen untouched.
void SettingsWindow::colorPanelClicked(ColorTable::Slot slot)
{
    const std::optional<QColor> chosen = m_chooser->choose(m_lastChosen);
    if (!chosen)
        return;
    // One remembered colour serves all the panels: after red is chosen for A1, a click on the Grid
    // panel opens the dialog with red, not with the grid's own colour.
    m_lastChosen = *chosen;
    m_colors->choose(slot, *chosen);
    showSlot(slot, ColorSettings::Prefix::Choice);
}

void SettingsWindow::defaultColorsClicked()
{
    if (!m_session.dialogs().ask(tr("Вы уверены, что хотите загрузить цвета по умолчанию?")))
        return;
    // The reset may change any slot, so all of them are shown again afterwards.
    m_colors->resetToDefaults();
    for (int s = 0; s < ColorTable::SlotCount; ++s)
        showSlot(static_cast<ColorTable::Slot>(s),
                 ColorSettings::Prefix::Defaults);
}

// Like the defaults button, with the second scheme; the colours are kept in the settings file
// by the next save.
void SettingsWindow::distinguishableColorsClicked()
{
    if (!m_session.dialogs().ask(
            tr("Вы уверены, что хотите загрузить цвета, различимые при дальтонизме?")))
        return;
    // The captions that follow use the Defaults prefix, the same as after the default colours
    // button.
    m_colors->useDistinguishable();
    for (int s = 0; s < ColorTable::SlotCount; ++s)
        showSlot(static_cast<ColorTable::Slot>(s), ColorSettings::Prefix::Defaults);
}

void SettingsWindow::saveColorsClicked()
{
    // Disabled for the length of the save, so that a click handled meanwhile, for example while a
    // message is open, cannot start a second one.
    m_saveColorsButton->setEnabled(false);
    m_colors->saveColors();
    m_saveColorsButton->setEnabled(true);
}

bool SettingsWindow::runCloseSequence()
{
    if (!runGuarded(m_session.dialogs(), [this] { m_checks->validateAll(); }))
        return false;
    // Comes before the colour question, so the numbers stay accepted even if the answer there
    // keeps the window open.
    acceptTexts();
    return m_colors->askAtClose();
}

void SettingsWindow::askAboutUnsavedColours()
{
    // The result is dropped because nothing here can hold up the program's end. The number fields
    // are not checked on this path, so texts typed but not accepted stay out of the record.
    m_colors->askAtClose();
}

void SettingsWindow::closeEvent(QCloseEvent *event)
{
    // An ignored close event leaves the window on the screen, with the user's typed texts still in
    // the fields.
    if (runCloseSequence())
        event->accept();
    else
        event->ignore();
}

bool SettingsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // The cast holds because this class installs its filter on widgets only: the colour panels
        // and the labels beside the check boxes.
        auto *w = static_cast<QWidget *>(watched);
        const auto *me = static_cast<QMouseEvent *>(event);
        // Acts on release and only inside the widget, as a button does: pressing, dragging off and
        // letting go changes nothing.
        if (me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint())) {
            for (int s = 0; s < ColorTable::SlotCount; ++s) {
                const auto slot = static_cast<ColorTable::Slot>(s);
                if (watched == m_colorPanels.at(slot)) {
                    // The dialog runs to its end inside this call, and the event is then reported
                    // as handled.
                    colorPanelClicked(slot);
                    return true;
                }
            }
            for (const auto &[boxLabel, box] : m_boxLabels) {
                if (watched == boxLabel) {
                    // The depth arrangement can disable a box and its label separately, so both
                    // are tested. click() toggles the box and sends toggled, the same path as a
                    // click on the box itself.
                    if (box->isEnabled() && w->isEnabled())
                        box->click();
                    // The release is used up even when the box is disabled, so it does not travel
                    // on to the label.
                    return true;
                }
            }
        }
    }
    // Other events, including releases of other buttons, pass through unchanged.
    return QWidget::eventFilter(watched, event);
}

} // namespace vortella
