// The main window's build, its answers to the build cycle and the animation, and the handlers
// of its switches and fields.

#include "shell/mainwindow.h"

#include "forms/radiogroup.h"
#include "base/handlerguard.h"
#include "hosts/widgets/imagecontrol.h"
#include "session/session.h"
#include "shell/core/buildcycle.h"
#include "shell/core/viewfields.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>

namespace vortella {

// ---- Build and stop -------------------------------------------------------------------------

void MainWindow::buildClicked()
{
    // False means the cycle is not told to keep the angles; keepAngles() is called only when the
    // argument is true.
    buildLesson(false);
}

void MainWindow::buildLesson(bool anglesStated)
{
    // Two layers handle a failure: the inner catch puts the buttons back, then runGuarded receives
    // the same exception together with the dialogs. A build that returns normally does not pass
    // through the catch.
    runGuarded(m_session.dialogs(), [this, anglesStated] {
        try {
            buildCycle(anglesStated);
        } catch (...) {
            // Refused input has restored the buttons already; a failed sampling has not.
            restoreBuildButtons();
            // Rethrown so that runGuarded still learns of the failure; swallowing it here would
            // make a failed build look like a finished one.
            throw;
        }
    });
}

void MainWindow::buildCycle(bool keepAngles)
{
    // The cycle lives for this one call, and the window serves as its view. keepAngles() has to
    // come before run(), which does the whole build.
    BuildCycle cycle(*this, m_session.drawContext(), m_session.dialogs());
    if (keepAngles)
        cycle.keepAngles();
    cycle.run();
}

void MainWindow::showStopButton()
{
    // The two buttons have the same geometry, so one must be hidden as the other is shown.
    // restoreBuildButtons() is the exact reverse.
    m_buildButton->setEnabled(false);
    m_buildButton->hide();
    m_stopButton->setEnabled(true);
    m_stopButton->show();
}

void MainWindow::setWaiting(Picture picture, bool waiting)
{
    // Each picture reports through its own caption: red text while it waits, then black with the
    // picture's name again. Leaving the waiting state also replaces whatever showCredit() wrote
    // there.
    QLabel *caption = picture == Picture::Dimetric ? m_dimetricCaption : m_orthogonalCaption;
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
    viewBar(ViewControl::Alfa)->setEnabled(true);
    viewBar(ViewControl::Beta)->setEnabled(true);
    for (QLabel *l : {m_alfaLabel, m_alfaUnitLabel, m_betaLabel, m_betaUnitLabel})
        l->setEnabled(true);
    setFieldOpen(field(Field::Alfa), true);
    setFieldOpen(field(Field::Beta), true);
    // The angles open in either mode, but the scale bar, label and field open only when the fixed
    // scale is chosen.
    if (fixedScale()) {
        viewBar(ViewControl::Scale)->setEnabled(true);
        m_scaleLabel->setEnabled(true);
        setFieldOpen(field(Field::Scale), true);
    }
}

void MainWindow::setViewControlsEnabled(bool enabled)
{
    // Recorded before any control changes, so the flag already holds the new state if a change
    // below sets off a handler.
    m_viewControlsLocked = !enabled;
    viewBar(ViewControl::Alfa)->setEnabled(enabled);
    viewBar(ViewControl::Beta)->setEnabled(enabled);
    if (!enabled) {
        // Locked fields keep their colour.
        viewBar(ViewControl::Scale)->setEnabled(false);
        // Plain setEnabled() instead of setFieldOpen(), which would also deal with the field's
        // look.
        for (Field which : {Field::Beta, Field::Alfa, Field::Scale})
            field(which)->setEnabled(false);
        return;
    }
    setFieldOpen(field(Field::Beta), true);
    setFieldOpen(field(Field::Alfa), true);
    // In the variable scale mode R has no effect: the scale controls stay grey.
    const bool fixed = fixedScale();
    viewBar(ViewControl::Scale)->setEnabled(fixed);
    m_scaleLabel->setEnabled(fixed);
    setFieldOpen(field(Field::Scale), fixed);
}

void MainWindow::setAngleFields(const QString &beta, const QString &alfa)
{
    // Beta comes first, in the parameters as well. Both are strings, so swapped arguments would
    // compile unnoticed.
    field(Field::Beta)->setText(beta);
    field(Field::Alfa)->setText(alfa);
}

void MainWindow::setStepInPeriods(const QString &text)
{
    field(Field::StepPeriods)->setText(text);
}

bool MainWindow::fixedScale() const
{
    // Index 0 is the first item given to the scale group in createControls(); reordering the items
    // there would invert this answer.
    return m_scaleGroup->itemIndex() == 0;
}

PictureTarget &MainWindow::picture(Picture picture)
{
    if (picture == Picture::Dimetric)
        return *m_dimetricPicture;
    return *m_orthogonalPicture;
}

void MainWindow::stopClicked()
{
    // Only raises a flag in the model and returns. The buttons are not touched here.
    m_session.model().stopRequested = true;
}

void MainWindow::restoreBuildButtons()
{
    m_buildButton->setEnabled(true);
    m_buildButton->show();
    m_stopButton->setEnabled(false);
    m_stopButton->hide();
}

// ---- What the animation asks besides the build ----------------------------------------------

void MainWindow::showCredit(const QString &dimetricText, const QString &orthogonalText)
{
    m_dimetricCaption->setText(dimetricText);
    m_orthogonalCaption->setText(orthogonalText);
}

void MainWindow::selectVariableScale()
{
    m_scaleGroup->setItemIndex(1);
}

void MainWindow::repaintPictures()
{
    // repaint() draws at once, while update() would wait for the event loop, which a running
    // animation may not have returned to yet.
    m_dimetricPicture->repaint();
    m_orthogonalPicture->repaint();
}

// ---- Curve switches and scale mode ----------------------------------------------------------

void MainWindow::showA1Toggled()
{
    m_session.curves().showA1 = m_showA1Box->isChecked();
}

void MainWindow::showA2Toggled()
{
    m_session.curves().showA2 = m_showA2Box->isChecked();
}

void MainWindow::showSumToggled()
{
    // The sum is the third curve, so its switch is stored as showA3.
    m_session.curves().showA3 = m_showSumBox->isChecked();
}

void MainWindow::scaleModeClicked()
{
    // The same three steps close setViewControlsEnabled(true); a change to what the scale mode
    // governs belongs in both places.
    const bool fixed = m_scaleGroup->itemIndex() == 0;
    viewBar(ViewControl::Scale)->setEnabled(fixed);
    m_scaleLabel->setEnabled(fixed);
    setFieldOpen(field(Field::Scale), fixed);
}

// ---- Select-all fields ----------------------------------------------------------------------

void MainWindow::fieldClicked(Field which)
{
    // With the whole text selected, the next typed character replaces the old value.
    field(which)->selectAll();
}

} // namespace vortella
