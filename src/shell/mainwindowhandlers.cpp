// The main window's build, its answers to the build cycle and the animation, and the handlers
// of its switches and fields.

#include "shell/mainwindow.h"

#include "forms/radiogroup.h"
#include "platform/core/handlerguard.h"
#include "platform/widgets/imagecontrol.h"
#include "session/session.h"
#include "shell/core/buildcycle.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>

namespace vortella {

// ---- Build and stop -------------------------------------------------------------------------

void MainWindow::Button1Click()
{
    runGuarded(m_session.dialogs(), [this] {
        try {
            buildCycle();
        } catch (...) {
            // Refused input has restored the buttons already; a failed sampling has not.
            RestoreBuildButtons();
            throw;
        }
    });
}

void MainWindow::buildCycle()
{
    BuildCycle(*this, m_session.drawContext(), m_session.dialogs()).run();
}

void MainWindow::showStopButton()
{
    button(1)->setEnabled(false);
    button(1)->hide();
    button(2)->setEnabled(true);
    button(2)->show();
}

void MainWindow::setWaiting(Picture picture, bool waiting)
{
    QLabel *caption = label(picture == Picture::Dimetric ? 34 : 33);
    QPalette p = caption->palette();
    p.setColor(QPalette::WindowText, waiting ? QColor(Qt::red) : QColor(Qt::black));
    caption->setPalette(p);
    if (waiting)
        caption->setText(tr("Подождите, пожалуйста!"));
    else if (picture == Picture::Dimetric)
        caption->setText(tr("Диметрическая проекция"));
    else
        caption->setText(tr("Ортогональная проекция"));
}

void MainWindow::enableViewControls()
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

void MainWindow::setViewControlsEnabled(bool enabled)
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

void MainWindow::setAngleFields(const QString &beta, const QString &alfa)
{
    edit(17)->setText(beta);
    edit(18)->setText(alfa);
}

void MainWindow::setStepInPeriods(const QString &text)
{
    edit(16)->setText(text);
}

bool MainWindow::fixedScale() const
{
    return m_radioGroup1->itemIndex() == 0;
}

PictureTarget &MainWindow::picture(Picture picture)
{
    if (picture == Picture::Dimetric)
        return *m_image1;
    return *m_image2;
}

void MainWindow::Button2Click()
{
    m_session.model().StopRequested = true;
}

void MainWindow::RestoreBuildButtons()
{
    button(1)->setEnabled(true);
    button(1)->show();
    button(2)->setEnabled(false);
    button(2)->hide();
}

// ---- What the animation asks besides the build ----------------------------------------------

void MainWindow::showCredit(const QString &label34, const QString &label33)
{
    label(34)->setText(label34);
    label(33)->setText(label33);
}

void MainWindow::selectVariableScale()
{
    m_radioGroup1->setItemIndex(1);
}

void MainWindow::repaintPictures()
{
    m_image1->repaint();
    m_image2->repaint();
}

// ---- Curve switches and scale mode ----------------------------------------------------------

void MainWindow::CheckBox4Click()
{
    m_session.curves().ShowA1 = checkBox(4)->isChecked();
}

void MainWindow::CheckBox5Click()
{
    m_session.curves().ShowA2 = checkBox(5)->isChecked();
}

void MainWindow::CheckBox6Click()
{
    m_session.curves().ShowA3 = checkBox(6)->isChecked();
}

void MainWindow::RadioGroup1Click()
{
    const bool fixed = m_radioGroup1->itemIndex() == 0;
    scrollBar(2)->setEnabled(fixed);
    label(29)->setEnabled(fixed);
    setFieldOpen(edit(19), fixed);
}

// ---- Select-all fields ----------------------------------------------------------------------

void MainWindow::Edit1Click() { edit(1)->selectAll(); }
void MainWindow::Edit2Click() { edit(2)->selectAll(); }
void MainWindow::Edit3Click() { edit(3)->selectAll(); }
void MainWindow::Edit5Click() { edit(5)->selectAll(); }
void MainWindow::Edit7Click() { edit(7)->selectAll(); }
void MainWindow::Edit9Click() { edit(9)->selectAll(); }
void MainWindow::Edit12Click() { edit(12)->selectAll(); }
void MainWindow::Edit14Click() { edit(14)->selectAll(); }
void MainWindow::Edit16Click() { edit(16)->selectAll(); }
void MainWindow::Edit17Click() { edit(17)->selectAll(); }
void MainWindow::Edit18Click() { edit(18)->selectAll(); }
void MainWindow::Edit19Click() { edit(19)->selectAll(); }

} // namespace vortella
