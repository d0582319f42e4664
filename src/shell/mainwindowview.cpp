// MainWindow: the view controls of the orthogonal picture. A scroll bar stores its angle or scale
// and redraws at once from the arrays already sampled; its field takes a typed value and
// moves the scroll bar.

#include "shell/mainwindow.h"

#include "base/handlerguard.h"
#include "session/session.h"
#include "shell/core/viewfields.h"

#include <QScrollBar>

namespace vortella {

void MainWindow::alfaBarMoved()
{
    viewScrolled(ViewControl::Alfa);
}

void MainWindow::betaBarMoved()
{
    viewScrolled(ViewControl::Beta);
}

void MainWindow::scaleBarMoved()
{
    viewScrolled(ViewControl::Scale);
}

void MainWindow::viewScrolled(ViewControl control)
{
    runGuarded(m_session.dialogs(),
               [&] { m_viewFields->barMoved(control, viewBar(control)->value()); });
}

void MainWindow::alfaFieldEdited()
{
    m_viewFields->fieldChanged(ViewControl::Alfa);
}

void MainWindow::betaFieldEdited()
{
    m_viewFields->fieldChanged(ViewControl::Beta);
}

void MainWindow::scaleFieldEdited()
{
    m_viewFields->fieldChanged(ViewControl::Scale);
}

} // namespace vortella
