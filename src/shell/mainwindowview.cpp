// MainWindow: the view controls of the orthogonal picture. A scroll bar stores its angle or scale
// and redraws at once from the arrays already sampled; its field takes a typed value and
// moves the scroll bar.

#include "shell/mainwindow.h"

#include "platform/core/handlerguard.h"
#include "session/session.h"
#include "shell/core/viewfields.h"

#include <QScrollBar>

namespace vortella {

void MainWindow::ScrollBar1Change()
{
    viewScrolled(ViewControl::Alfa, scrollBar(1));
}

void MainWindow::ScrollBar3Change()
{
    viewScrolled(ViewControl::Beta, scrollBar(3));
}

void MainWindow::ScrollBar2Change()
{
    viewScrolled(ViewControl::Scale, scrollBar(2));
}

void MainWindow::viewScrolled(ViewControl control, QScrollBar *bar)
{
    runGuarded(m_session.dialogs(), [&] { m_viewFields->barMoved(control, bar->value()); });
}

void MainWindow::Edit18Change()
{
    m_viewFields->fieldChanged(ViewControl::Alfa);
}

void MainWindow::Edit17Change()
{
    m_viewFields->fieldChanged(ViewControl::Beta);
}

void MainWindow::Edit19Change()
{
    m_viewFields->fieldChanged(ViewControl::Scale);
}

} // namespace vortella
