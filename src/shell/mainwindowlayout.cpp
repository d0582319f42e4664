// The main window's controls, where they stand at design time.

#include "shell/mainwindow.h"

#include "forms/editfield.h"
#include "forms/radiogroup.h"
#include "hosts/widgets/imagecontrol.h"
#include "base/language.h"
#include "shell/core/viewfields.h"
#include "shell/core/windowgrowth.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace vortella {

namespace {

// Design-time geometry of the client area (pixels).
constexpr int kClientWidth = 706;
// Also the height of the fields column. The lowest controls end just inside it: the build button
// at 486 + 33 = 519 and the output group at 442 + 88 = 530.
constexpr int kClientHeight = 535;
constexpr int kFieldHeight = 21;
// A field starting at x 50 ends at 136, which leaves 3 pixels before the unit label at 139.
constexpr int kFieldWidth = 86;
// The other unit's fields show converted values of up to fourteen characters
// ("3110,487775831"), whole in Tahoma and in the DejaVu fallback.
constexpr int kOtherFieldWidth = 92;
constexpr int kViewFieldWidth = 40;

} // namespace

// The order of the steps matters: the controls are created first, then their final geometry is
// recorded for growth, then the menus and object names follow, and the unit handlers run last. It
// is meant to run once per window, since the growth rules are appended to m_growing and the
// control pointers are overwritten.
void MainWindow::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setMinimumSize(kClientWidth, kClientHeight);
    // Lets the window's eventFilter() see the client area's events before the client area handles
    // them.
    client->installEventFilter(this);
    setCentralWidget(client);
    m_client = client;

    // The fields column, in an area that scrolls it only where the window is shorter than
    // the column (a small screen at a large scaling); otherwise it stands as it is.
    m_fieldsArea = new QScrollArea(client);
    m_fieldsArea->setObjectName(QStringLiteral("FieldsArea"));
    m_fieldsArea->setFrameShape(QFrame::NoFrame);
    // The first field, not the area, has the focus as the window opens.
    m_fieldsArea->setFocusPolicy(Qt::NoFocus);
    // A vertical bar takes its width from the viewport, which would otherwise bring up a
    // horizontal bar as well.
    m_fieldsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_fieldsArea->setGeometry(0, 0, WindowGrowth::kFieldsWidth, kClientHeight);
    // Created without a parent because setWidget() below takes ownership. The area does not resize
    // its widget by default, so the fixed size set here is the one that counts.
    auto *fieldsColumn = new QWidget;
    fieldsColumn->setFixedSize(WindowGrowth::kFieldsWidth, kClientHeight);
    m_fieldsArea->setWidget(fieldsColumn);

    // There are no layouts in this window: every x and y is relative to the parent passed in, so
    // moving a group moves all that stands in it.
    auto group = [](QWidget *parent, const QString &title, int x, int y, int w, int h) {
        auto *box = new QGroupBox(title, parent);
        box->setGeometry(x, y, w, h);
        return box;
    };
    auto label = [](QWidget *parent, const QString &text, int x, int y) {
        auto *l = new QLabel(text, parent);
        l->move(x, y);
        // Without a layout nothing else sizes the label to its text; a fresh label could cut it
        // off.
        l->adjustSize();
        return l;
    };
    // This local name hides the member function field() for the rest of the method, which is why
    // later code indexes m_fieldEdits directly.
    auto field = [this](QWidget *parent, Field which, const QString &text, int x, int y,
                        int w = kFieldWidth) {
        auto *e = new EditField(parent);
        // The enum value is the index, so each Field must be created exactly once; a second call
        // would replace the pointer and leave the first edit on screen but out of reach.
        m_fieldEdits[static_cast<size_t>(which)] = e;
        e->setGeometry(x, y, w, kFieldHeight);
        e->setText(text);
        // Disabled text in the desktop's grey-text shade, readable on the scroll-bar grey.
        QPalette p = e->palette();
        // Only the disabled group changes; the active and inactive text colours stay as the
        // palette had them.
        p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6d, 0x6d, 0x6d));
        e->setPalette(p);
        setFieldColor(e, windowColor());
        return e;
    };
    // The starting tick is only a state here. What it means for the unit fields is carried out by
    // the calls at the end of createControls().
    auto check = [](QWidget *parent, const QString &text, int x, int y, bool on) {
        auto *c = new QCheckBox(text, parent);
        c->move(x, y);
        c->adjustSize();
        c->setChecked(on);
        return c;
    };
    // One line of a unit pair: name, field, unit; then the other unit's field and unit. A name
    // label serves both units where the name is the same.
    constexpr int nameX = 8, fieldX = 50, unitX = 139, otherFieldX = 216,
                  otherUnitX = otherFieldX + kOtherFieldWidth + 3;
    // Returns a reference to the pointer, so the same lambda stores a label on the left of an
    // assignment and reads it back for the name table.
    auto unitOf = [this](Field which) -> QLabel *& {
        return m_unitLabels[static_cast<size_t>(which)];
    };
    auto nameOf = [this](Field which) -> QLabel *& {
        return m_nameLabels[static_cast<size_t>(which)];
    };
    // Labels stand 3 pixels below the top of the field, which brings their text about level with
    // the text inside the 21-pixel edit. The name label is returned, not stored, as only the
    // frequency rows keep theirs in m_nameLabels.
    auto pairRow = [&](QWidget *parent, int y, const QString &name, Field own,
                       const QString &ownText, const QString &ownUnitText) {
        QLabel *nameLabel = label(parent, name, nameX, y + 3);
        field(parent, own, ownText, fieldX, y);
        unitOf(own) = label(parent, ownUnitText, unitX, y + 3);
        return nameLabel;
    };
    auto otherRow = [&](QWidget *parent, int y, const QString &name, Field other,
                        const QString &unitText) {
        // An empty name creates no label and returns null, so callers that pass one ignore the
        // result. A given name stands at 216 - 28 = 188.
        QLabel *nameLabel =
            name.isEmpty() ? nullptr : label(parent, name, otherFieldX - 28, y + 3);
        field(parent, other, QString(), otherFieldX, y, kOtherFieldWidth);
        // The unit stands at 216 + 92 + 3 = 311, inside the 334-pixel groups these rows are placed
        // in.
        unitOf(other) = label(parent, unitText, otherUnitX, y + 3);
        return nameLabel;
    };

    // Left column: the formulas and every model input.
    QGroupBox *oscillationsGroup =
        group(fieldsColumn, tr("Суммируемые колебания"), 6, 4, 350, 58);
    QLabel *formula1 = label(oscillationsGroup, QStringLiteral("a1(t) = A1*sin(w1*t+fi1)"), 12, 18);
    QLabel *formula2 = label(oscillationsGroup, QStringLiteral("a2(t) = A2*sin(w2*t+fi2)"), 12, 36);

    QGroupBox *inputGroup = group(fieldsColumn, tr("Исходные данные:"), 6, 66, 350, 408);

    // The inner groups are 334 wide at x 8, leaving 8 pixels on each side of the 350-pixel parent.
    QGroupBox *amplitudeGroup = group(inputGroup, tr("Амплитуда:"), 8, 18, 334, 50);
    QLabel *a1Name = label(amplitudeGroup, QStringLiteral("A1 ="), nameX, 22);
    field(amplitudeGroup, Field::A1, QStringLiteral("10"), fieldX, 19);
    QLabel *a2Name = label(amplitudeGroup, QStringLiteral("A2 ="), otherFieldX - 28, 22);
    field(amplitudeGroup, Field::A2, QStringLiteral("10"), otherFieldX, 19, kOtherFieldWidth);

    QGroupBox *frequencyGroup = group(inputGroup, tr("Частота:"), 8, 72, 334, 98);
    m_circularBox = check(frequencyGroup, tr("круговая"), nameX, 17, true);
    // Frequency is the one quantity whose name changes with the unit, w or f, so both labels are
    // kept in m_nameLabels.
    nameOf(Field::W1) = pairRow(frequencyGroup, 40, QStringLiteral("w1 ="), Field::W1,
                                QStringLiteral("10"), tr("2*pi/сек"));
    nameOf(Field::F1) =
        otherRow(frequencyGroup, 40, QStringLiteral("f1  ="), Field::F1, tr("Гц"));
    nameOf(Field::W2) = pairRow(frequencyGroup, 68, QStringLiteral("w2 ="), Field::W2,
                                QStringLiteral("10"), tr("2*pi/сек"));
    nameOf(Field::F2) =
        otherRow(frequencyGroup, 68, QStringLiteral("f2  ="), Field::F2, tr("Гц"));

    QGroupBox *phaseGroup = group(inputGroup, tr("Начальная фаза:"), 8, 174, 334, 98);
    // Unlike the other two switches, this one starts unticked, because the left column holds
    // degrees. Ticking it chooses the right column, whereas ticking the frequency or time switch
    // chooses the left.
    m_radiansBox = check(phaseGroup, tr("в радианах"), nameX, 17, false);
    // One name label serves degrees and radians, hence the empty name in the row for radians that
    // follows.
    QLabel *fi1Name = pairRow(phaseGroup, 40, QStringLiteral("fi1 ="), Field::Fi1Degrees,
                              QStringLiteral("0"), tr("град."));
    otherRow(phaseGroup, 40, QString(), Field::Fi1Radians, tr("рад."));
    QLabel *fi2Name = pairRow(phaseGroup, 68, QStringLiteral("fi2 ="), Field::Fi2Degrees,
                              QStringLiteral("0"), tr("град."));
    otherRow(phaseGroup, 68, QString(), Field::Fi2Radians, tr("рад."));

    QGroupBox *timeGroup = group(inputGroup, tr("Время:"), 8, 276, 334, 124);
    m_periodsBox = check(timeGroup, tr("в периодах"), nameX, 17, true);
    // The starting range is 0 to 1 period with a step of 0.1, that is ten steps.
    QLabel *tminName =
        pairRow(timeGroup, 40, tr("t нач.="), Field::TminPeriods, QStringLiteral("0"), tr("пер."));
    otherRow(timeGroup, 40, QString(), Field::TminSeconds, tr("сек"));
    QLabel *tmaxName =
        pairRow(timeGroup, 68, tr("t кон.="), Field::TmaxPeriods, QStringLiteral("1"), tr("пер."));
    otherRow(timeGroup, 68, QString(), Field::TmaxSeconds, tr("сек"));
    // The step is put together with the separator of the chosen language, so it reads "0,1" where
    // that is a comma and matches how numbers are written in the other fields.
    QLabel *stepName = pairRow(timeGroup, 96, tr("шаг ="), Field::StepPeriods,
                               QStringLiteral("0") + decimalSeparator() + QStringLiteral("1"),
                               tr("пер."));
    otherRow(timeGroup, 96, QString(), Field::StepSeconds, tr("сек"));

    // Build and stop share one place; the stop button shows only while a build runs.
    m_buildButton = new QPushButton(tr("Построить изображение"), fieldsColumn);
    m_stopButton = new QPushButton(tr("Стоп"), fieldsColumn);
    // Centred under the 350-pixel groups that start at x 6: 185 / 2 is 92 in whole numbers, so the
    // buttons stand at x 98.
    for (QPushButton *b : {m_buildButton, m_stopButton})
        b->setGeometry(6 + (350 - 165) / 2, 486, 165, 33);
    // The same resting state that restoreBuildButtons() returns to after a build.
    m_stopButton->setEnabled(false);
    m_stopButton->hide();

    // Right column: the pictures, the view controls and the output switches.
    auto picture = [&](QFrame *&panel, ImageControl *&image, int x, int y, int w, int h) {
        // Both pointers are references to the window's members, so this call fills them in. The
        // image is a child of the panel and moves with it.
        panel = new QFrame(client);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setLineWidth(1);
        // Two pixels more each way than the image leave room for the 1-pixel frame line on every
        // side; the image therefore starts at (1, 1).
        panel->setGeometry(x, y, w + 2, h + 2);
        QPalette p = panel->palette();
        p.setColor(QPalette::Window, Qt::white);
        panel->setPalette(p);
        // Without this the panel would not paint its own white background, and the parent's colour
        // would show until there is a picture.
        panel->setAutoFillBackground(true);
        image = new ImageControl(panel);
        image->setGeometry(1, 1, w, h);
    };
    constexpr int rightX = 362;
    picture(m_dimetricPanel, m_dimetricPicture, rightX, 6, 321, 202);
    m_dimetricCaption = label(client, tr("Диметрическая проекция"), rightX, 212);
    // Replaces the size that label() fitted to the text. At the panel's full width, 321 + 2 = 323,
    // the caption stays centred and has room when setWaiting() or showCredit() changes its text.
    m_dimetricCaption->setGeometry(rightX, 212, 323, 16);
    m_dimetricCaption->setAlignment(Qt::AlignCenter);

    // The panel becomes 299 by 141, and the scroll bars beside and below it take these two
    // lengths, each 2 pixels away from it.
    picture(m_orthogonalPanel, m_orthogonalPicture, rightX, 232, 297, 139);
    auto viewScroll = [&](ViewControl c, Qt::Orientation o, int x, int y, int w, int h) {
        auto *s = new QScrollBar(o, client);
        m_viewBars[static_cast<size_t>(c)] = s;
        // The range must come before the value: a new scroll bar runs from 0 to 99 and would cut a
        // larger start value to 99.
        s->setRange(0, ViewFields::barMaximum(c));
        s->setValue(ViewFields::barStart(c));
        s->setGeometry(x, y, w, h);
        return s;
    };
    viewScroll(ViewControl::Beta, Qt::Vertical, rightX + 301, 232, 17, 141);
    viewScroll(ViewControl::Scale, Qt::Vertical, rightX + 322, 232, 17, 141);
    // A click beside the slider moves Alfa by 10 positions.
    viewScroll(ViewControl::Alfa, Qt::Horizontal, rightX, 375, 299, 17)->setPageStep(10);
    m_orthogonalCaption = label(client, tr("Ортогональная проекция"), rightX, 394);
    m_orthogonalCaption->setGeometry(rightX, 394, 299, 16);
    m_orthogonalCaption->setAlignment(Qt::AlignCenter);

    constexpr int viewY = 414;
    m_alfaLabel = label(client, QStringLiteral("Alfa = "), rightX, viewY + 3);
    auto viewField = [&](ViewControl c, int x) {
        // The field, its starting text and the bar's range and start all come from ViewFields
        // under the same ViewControl, so a bar and its field are paired in one place.
        field(client, ViewFields::fieldOf(c), ViewFields::startText(c), x, viewY,
              kViewFieldWidth);
    };
    // Each 40-pixel field is followed by its unit after a gap of 4: this one ends at rightX + 80
    // and the unit starts at rightX + 84.
    viewField(ViewControl::Alfa, rightX + 40);
    m_alfaUnitLabel = label(client, tr("град."), rightX + 84, viewY + 3);
    m_betaLabel = label(client, QStringLiteral("Beta ="), rightX + 130, viewY + 3);
    viewField(ViewControl::Beta, rightX + 170);
    m_betaUnitLabel = label(client, tr("град."), rightX + 214, viewY + 3);
    m_scaleLabel = label(client, QStringLiteral("R ="), rightX + 262, viewY + 3);
    viewField(ViewControl::Scale, rightX + 286);

    // Ends at 362 + 339 = 701, within the 706-pixel client width.
    QGroupBox *outputGroup = group(client, tr("Параметры вывода:"), rightX, 442, 339, 88);
    QGroupBox *showGroup = group(outputGroup, tr("Показать:"), 8, 16, 160, 66);
    m_showA1Box = check(showGroup, QStringLiteral("a1(t)"), 10, 18, true);
    m_showA2Box = check(showGroup, QStringLiteral("a2(t)"), 80, 18, true);
    m_showSumBox = check(showGroup, QStringLiteral("a1(t) + a2(t)"), 10, 40, true);
    // The order of the items is a contract: fixedScale(), selectVariableScale() and apply() use 0
    // for the fixed scale and 1 for the variable one.
    m_scaleGroup =
        new RadioGroup(tr("Масштаб"), {tr("Фиксированный"), tr("Переменный")}, outputGroup);
    m_scaleGroup->setGeometry(174, 16, 157, 66);
    m_scaleGroup->setItemIndex(0);

    // How the pictures' column follows a growing window.
    auto grows = [this](QWidget *w, GrowingControl rule) {
        rule.control = w;
        // The geometry is taken at this moment and relative to the control's parent, so a control
        // must have its final place before it is registered; a later setGeometry() would not reach
        // the rule.
        rule.design = w->geometry();
        m_growing.push_back(rule);
    };
    grows(m_dimetricPanel, {.wider = true, .tallerDimetric = true});
    // The picture needs the same growth as its panel, since no layout stretches it inside the
    // frame.
    grows(m_dimetricPicture, {.wider = true, .tallerDimetric = true});
    grows(m_dimetricCaption, {.belowDimetric = true, .wider = true});
    grows(m_orthogonalPanel,
          {.belowDimetric = true, .wider = true, .tallerOrthogonal = true});
    // There is no belowDimetric here, unlike for the panel: the panel already carries the picture
    // down, and a second shift would push it out of the frame.
    grows(m_orthogonalPicture, {.wider = true, .tallerOrthogonal = true});
    // These bars stand to the right of the orthogonal picture, so they follow its right edge, keep
    // their width and grow in height with it.
    for (ViewControl c : {ViewControl::Beta, ViewControl::Scale})
        grows(viewBar(c), {.moveRight = true, .belowDimetric = true, .tallerOrthogonal = true});
    // This bar lies under the orthogonal picture: it moves down by the growth of both pictures and
    // widens, but its thickness stays.
    grows(viewBar(ViewControl::Alfa),
          {.belowDimetric = true, .belowOrthogonal = true, .wider = true});
    grows(m_orthogonalCaption, {.belowDimetric = true, .belowOrthogonal = true, .wider = true});
    // These only move down and keep their size and x. The list type is spelled out because labels,
    // edits and a group box give the compiler no common type to deduce.
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_alfaLabel, m_fieldEdits[static_cast<size_t>(ViewFields::fieldOf(ViewControl::Alfa))],
             m_alfaUnitLabel, m_betaLabel,
             m_fieldEdits[static_cast<size_t>(ViewFields::fieldOf(ViewControl::Beta))],
             m_betaUnitLabel, m_scaleLabel,
             m_fieldEdits[static_cast<size_t>(ViewFields::fieldOf(ViewControl::Scale))],
             outputGroup})
        grows(w, {.belowDimetric = true, .belowOrthogonal = true});

    // The lesson files' menu first; the menu items stand in the bar itself after it, as in
    // the original window.
    createFileMenu();
    // These four are plain actions on the bar, not menus, so a click triggers them directly. They
    // are added after createFileMenu() because the bar shows its items in the order they were
    // added.
    m_menuSettings = menuBar()->addAction(tr("Настройки"));
    m_menuAnimation = menuBar()->addAction(tr("Анимация"));
    m_menuHelp = menuBar()->addAction(tr("Справка"));
    m_menuAbout = menuBar()->addAction(QStringLiteral("About"));

    // The names tests and outside tools find the controls by, the window's original ones. No
    // other code knows them.
    auto edit = [this](Field which) -> QObject * {
        // Returned as QObject so that it fits the table below, which mixes widgets with menu
        // actions; QObject is the base they share.
        return m_fieldEdits[static_cast<size_t>(which)];
    };
    auto bar = [this](ViewControl c) -> QObject * { return m_viewBars[static_cast<size_t>(c)]; };
    // The numbers follow neither the enum nor the places on screen: Edit11 is the start time in
    // seconds, though periods stand in the left column, while Edit7 and Edit8 go degrees first.
    // Adding a control should not renumber the others, since tests look them up by these names.
    const std::pair<QObject *, const char *> names[] = {
        {oscillationsGroup, "GroupBox1"},
        {inputGroup, "GroupBox2"},
        {amplitudeGroup, "GroupBox3"},
        {frequencyGroup, "GroupBox4"},
        {phaseGroup, "GroupBox5"},
        {timeGroup, "GroupBox6"},
        {outputGroup, "GroupBox7"},
        {showGroup, "GroupBox8"},
        {edit(Field::A1), "Edit1"},
        {edit(Field::A2), "Edit2"},
        {edit(Field::W1), "Edit3"},
        {edit(Field::F1), "Edit4"},
        {edit(Field::W2), "Edit5"},
        {edit(Field::F2), "Edit6"},
        {edit(Field::Fi1Degrees), "Edit7"},
        {edit(Field::Fi1Radians), "Edit8"},
        {edit(Field::Fi2Degrees), "Edit9"},
        {edit(Field::Fi2Radians), "Edit10"},
        {edit(Field::TminSeconds), "Edit11"},
        {edit(Field::TminPeriods), "Edit12"},
        {edit(Field::TmaxSeconds), "Edit13"},
        {edit(Field::TmaxPeriods), "Edit14"},
        {edit(Field::StepSeconds), "Edit15"},
        {edit(Field::StepPeriods), "Edit16"},
        {edit(Field::Beta), "Edit17"},
        {edit(Field::Alfa), "Edit18"},
        {edit(Field::Scale), "Edit19"},
        {formula1, "Label1"},
        {formula2, "Label2"},
        {a1Name, "Label3"},
        {a2Name, "Label4"},
        {nameOf(Field::W1), "Label5"},
        {nameOf(Field::F1), "Label6"},
        {nameOf(Field::W2), "Label7"},
        {nameOf(Field::F2), "Label8"},
        {fi1Name, "Label9"},
        {unitOf(Field::W1), "Label10"},
        {tminName, "Label11"},
        {unitOf(Field::F1), "Label12"},
        {stepName, "Label13"},
        {tmaxName, "Label14"},
        {unitOf(Field::StepSeconds), "Label15"},
        {unitOf(Field::W2), "Label16"},
        {unitOf(Field::F2), "Label17"},
        {fi2Name, "Label18"},
        {unitOf(Field::TminSeconds), "Label19"},
        {unitOf(Field::Fi1Degrees), "Label20"},
        {unitOf(Field::Fi1Radians), "Label21"},
        {unitOf(Field::Fi2Degrees), "Label22"},
        {unitOf(Field::Fi2Radians), "Label23"},
        {unitOf(Field::TminPeriods), "Label24"},
        {unitOf(Field::TmaxSeconds), "Label25"},
        {unitOf(Field::TmaxPeriods), "Label26"},
        {unitOf(Field::StepPeriods), "Label27"},
        {m_alfaLabel, "Label28"},
        {m_scaleLabel, "Label29"},
        {m_betaLabel, "Label30"},
        {m_alfaUnitLabel, "Label31"},
        {m_betaUnitLabel, "Label32"},
        {m_orthogonalCaption, "Label33"},
        {m_dimetricCaption, "Label34"},
        {m_circularBox, "CheckBox1"},
        {m_radiansBox, "CheckBox2"},
        {m_periodsBox, "CheckBox3"},
        {m_showA1Box, "CheckBox4"},
        {m_showA2Box, "CheckBox5"},
        {m_showSumBox, "CheckBox6"},
        {m_buildButton, "Button1"},
        {m_stopButton, "Button2"},
        {m_dimetricPanel, "Panel1"},
        {m_orthogonalPanel, "Panel2"},
        {m_dimetricPicture, "Image1"},
        {m_orthogonalPicture, "Image2"},
        {bar(ViewControl::Alfa), "ScrollBar1"},
        {bar(ViewControl::Scale), "ScrollBar2"},
        {bar(ViewControl::Beta), "ScrollBar3"},
        {m_scaleGroup, "RadioGroup1"},
        {m_menuSettings, "N1"},
        {m_menuAnimation, "About1"},
        {m_menuHelp, "N2"},
        {m_menuAbout, "About2"},
    };
    // Every pointer is used without a check, so the table must stay below the creation of all its
    // controls, menu actions included. The null that otherRow() returns for an unnamed row must
    // not be listed.
    for (const auto &[control, name] : names)
        control->setObjectName(QString::fromLatin1(name));

    // The fields of the unit not chosen at design time are read-only and grey.
    circularFrequencyToggled();
    // Called directly, as setting the starting ticks above does not by itself put the fields in
    // step with them. The calls come last because the handlers deal with the fields of both units,
    // which must exist by then.
    radiansToggled();
    periodsToggled();
}

} // namespace vortella
