// The main window's controls, where they stand at design time.

#include "shell/mainwindow.h"

#include "forms/editfield.h"
#include "forms/radiogroup.h"
#include "platform/widgets/imagecontrol.h"
#include "platform/core/language.h"
#include "shell/core/viewfields.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>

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

void MainWindow::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    auto group = [this](QWidget *parent, int n, const QString &title, int x, int y, int w,
                        int h) {
        auto *box = m_groupBoxes.add(n, new QGroupBox(title, parent));
        box->setGeometry(x, y, w, h);
        return box;
    };
    auto label = [this](QWidget *parent, int n, const QString &text, int x, int y) {
        auto *l = m_labels.add(n, new QLabel(text, parent));
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    auto field = [this](QWidget *parent, int n, const QString &text, int x, int y,
                        int w = kFieldWidth) {
        auto *e = m_edits.add(n, new EditField(parent));
        e->setGeometry(x, y, w, kFieldHeight);
        e->setText(text);
        // Disabled text in the desktop's grey-text shade, readable on the scroll-bar grey.
        QPalette p = e->palette();
        p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6d, 0x6d, 0x6d));
        e->setPalette(p);
        setFieldColor(e, windowColor());
        return e;
    };
    auto check = [this](QWidget *parent, int n, const QString &text, int x, int y, bool on) {
        auto *c = m_checkBoxes.add(n, new QCheckBox(text, parent));
        c->move(x, y);
        c->adjustSize();
        c->setChecked(on);
        return c;
    };
    // One line of a unit pair: name, field, unit; then the other unit's field and unit.
    constexpr int nameX = 8, fieldX = 50, unitX = 139, otherFieldX = 216,
                  otherUnitX = otherFieldX + kOtherFieldWidth + 3;
    auto pairRow = [&](QWidget *parent, int y, int nameLabel, const QString &name, int ownEdit,
                       const QString &ownText, int ownUnit, const QString &ownUnitText) {
        if (nameLabel)
            label(parent, nameLabel, name, nameX, y + 3);
        field(parent, ownEdit, ownText, fieldX, y);
        label(parent, ownUnit, ownUnitText, unitX, y + 3);
    };
    auto otherRow = [&](QWidget *parent, int y, int nameLabel, const QString &name, int edit,
                        int unit, const QString &unitText) {
        if (nameLabel)
            label(parent, nameLabel, name, otherFieldX - 28, y + 3);
        field(parent, edit, QString(), otherFieldX, y, kOtherFieldWidth);
        label(parent, unit, unitText, otherUnitX, y + 3);
    };

    // Left column: the formulas and every model input.
    QGroupBox *g1 = group(client, 1, tr("Суммируемые колебания"), 6, 4, 350, 58);
    label(g1, 1, QStringLiteral("a1(t) = A1*sin(w1*t+fi1)"), 12, 18);
    label(g1, 2, QStringLiteral("a2(t) = A2*sin(w2*t+fi2)"), 12, 36);

    QGroupBox *g2 = group(client, 2, tr("Исходные данные:"), 6, 66, 350, 408);

    QGroupBox *g3 = group(g2, 3, tr("Амплитуда:"), 8, 18, 334, 50);
    label(g3, 3, QStringLiteral("A1 ="), nameX, 22);
    field(g3, 1, QStringLiteral("10"), fieldX, 19);
    label(g3, 4, QStringLiteral("A2 ="), otherFieldX - 28, 22);
    field(g3, 2, QStringLiteral("10"), otherFieldX, 19, kOtherFieldWidth);

    QGroupBox *g4 = group(g2, 4, tr("Частота:"), 8, 72, 334, 98);
    check(g4, 1, tr("круговая"), nameX, 17, true);
    pairRow(g4, 40, 5, QStringLiteral("w1 ="), 3, QStringLiteral("10"), 10, tr("2*pi/сек"));
    otherRow(g4, 40, 6, QStringLiteral("f1  ="), 4, 12, tr("Гц"));
    pairRow(g4, 68, 7, QStringLiteral("w2 ="), 5, QStringLiteral("10"), 16, tr("2*pi/сек"));
    otherRow(g4, 68, 8, QStringLiteral("f2  ="), 6, 17, tr("Гц"));

    QGroupBox *g5 = group(g2, 5, tr("Начальная фаза:"), 8, 174, 334, 98);
    check(g5, 2, tr("в радианах"), nameX, 17, false);
    pairRow(g5, 40, 9, QStringLiteral("fi1 ="), 7, QStringLiteral("0"), 20, tr("град."));
    otherRow(g5, 40, 0, QString(), 8, 21, tr("рад."));
    pairRow(g5, 68, 18, QStringLiteral("fi2 ="), 9, QStringLiteral("0"), 22, tr("град."));
    otherRow(g5, 68, 0, QString(), 10, 23, tr("рад."));

    QGroupBox *g6 = group(g2, 6, tr("Время:"), 8, 276, 334, 124);
    check(g6, 3, tr("в периодах"), nameX, 17, true);
    pairRow(g6, 40, 11, tr("t нач.="), 12, QStringLiteral("0"), 24, tr("пер."));
    otherRow(g6, 40, 0, QString(), 11, 19, tr("сек"));
    pairRow(g6, 68, 14, tr("t кон.="), 14, QStringLiteral("1"), 26, tr("пер."));
    otherRow(g6, 68, 0, QString(), 13, 25, tr("сек"));
    pairRow(g6, 96, 13, tr("шаг ="), 16,
            QStringLiteral("0") + decimalSeparator() + QStringLiteral("1"), 27, tr("пер."));
    otherRow(g6, 96, 0, QString(), 15, 15, tr("сек"));

    // Build and stop share one place; the stop button shows only while a build runs.
    for (int n : {1, 2}) {
        auto *b = m_buttons.add(
            n, new QPushButton(n == 1 ? tr("Построить изображение") : tr("Стоп"), client));
        b->setGeometry(6 + (350 - 165) / 2, 486, 165, 33);
    }
    button(2)->setEnabled(false);
    button(2)->hide();

    // Right column: the pictures, the view controls and the output switches.
    auto picture = [&](int n, int x, int y, int w, int h) {
        auto *panel = new QFrame(client);
        panel->setObjectName(QStringLiteral("Panel%1").arg(n));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setLineWidth(1);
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
    QLabel *caption1 = label(client, 34, tr("Диметрическая проекция"), rightX, 212);
    caption1->setGeometry(rightX, 212, 323, 16);
    caption1->setAlignment(Qt::AlignCenter);

    picture(2, rightX, 232, 297, 139);
    auto scroll = [&](int n, Qt::Orientation o, int max, int pos, int x, int y, int w, int h) {
        auto *s = m_scrollBars.add(n, new QScrollBar(o, client));
        s->setRange(0, max);
        s->setValue(pos);
        s->setGeometry(x, y, w, h);
        return s;
    };
    auto viewScroll = [&](ViewControl c, Qt::Orientation o, int x, int y, int w, int h) {
        return scroll(ViewFields::barOf(c), o, ViewFields::barMaximum(c), ViewFields::barStart(c),
                      x, y, w, h);
    };
    viewScroll(ViewControl::Beta, Qt::Vertical, rightX + 301, 232, 17, 141);
    viewScroll(ViewControl::Scale, Qt::Vertical, rightX + 322, 232, 17, 141);
    viewScroll(ViewControl::Alfa, Qt::Horizontal, rightX, 375, 299, 17)->setPageStep(10);
    QLabel *caption2 = label(client, 33, tr("Ортогональная проекция"), rightX, 394);
    caption2->setGeometry(rightX, 394, 299, 16);
    caption2->setAlignment(Qt::AlignCenter);

    constexpr int viewY = 414;
    label(client, 28, QStringLiteral("Alfa = "), rightX, viewY + 3);
    auto viewField = [&](ViewControl c, int x) {
        field(client, ViewFields::fieldOf(c), ViewFields::startText(c), x, viewY,
              kViewFieldWidth);
    };
    viewField(ViewControl::Alfa, rightX + 40);
    label(client, 31, tr("град."), rightX + 84, viewY + 3);
    label(client, 30, QStringLiteral("Beta ="), rightX + 130, viewY + 3);
    viewField(ViewControl::Beta, rightX + 170);
    label(client, 32, tr("град."), rightX + 214, viewY + 3);
    label(client, 29, QStringLiteral("R ="), rightX + 262, viewY + 3);
    viewField(ViewControl::Scale, rightX + 286);

    QGroupBox *g7 = group(client, 7, tr("Параметры вывода:"), rightX, 442, 339, 88);
    QGroupBox *g8 = group(g7, 8, tr("Показать:"), 8, 16, 160, 66);
    check(g8, 4, QStringLiteral("a1(t)"), 10, 18, true);
    check(g8, 5, QStringLiteral("a2(t)"), 80, 18, true);
    check(g8, 6, QStringLiteral("a1(t) + a2(t)"), 10, 40, true);
    m_radioGroup1 = new RadioGroup(tr("Масштаб"), {tr("Фиксированный"), tr("Переменный")}, g7);
    m_radioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    m_radioGroup1->setGeometry(174, 16, 157, 66);
    m_radioGroup1->setItemIndex(0);

    // The menu items stand in the bar itself, as in the original window.
    auto menuItem = [this](const char *name, const QString &text) {
        QAction *a = menuBar()->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    m_menuSettings = menuItem("N1", tr("Настройки"));
    m_menuAnimation = menuItem("About1", tr("Анимация"));
    m_menuHelp = menuItem("N2", tr("Справка"));
    m_menuAbout = menuItem("About2", QStringLiteral("About"));

    // The fields of the unit not chosen at design time are read-only and grey.
    CheckBox1Click();
    CheckBox2Click();
    CheckBox3Click();
}

} // namespace vortella
