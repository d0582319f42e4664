// TForm1: the view controls of the orthogonal picture. A scroll bar stores its angle or scale
// and redraws at once from the arrays already sampled; its field takes a typed value and
// moves the scroll bar.

#include "shell/tform1.h"

#include "platform/core/handlerguard.h"
#include "session/session.h"
#include "shell/core/viewfields.h"

#include <QScrollBar>

namespace vortella {

void TForm1::ScrollBar1Change()
{
    viewScrolled(ViewControl::Alfa, scrollBar(1));
}

void TForm1::ScrollBar3Change()
{
    viewScrolled(ViewControl::Beta, scrollBar(3));
}

void TForm1::ScrollBar2Change()
{
    viewScrolled(ViewControl::Scale, scrollBar(2));
}

void TForm1::viewScrolled(ViewControl control, QScrollBar *bar)
{
    runGuarded(m_session.dialogs(), [&] { m_viewFields->barMoved(control, bar->value()); });
}

void TForm1::Edit18Change()
{
    m_viewFields->fieldChanged(ViewControl::Alfa);
}

void TForm1::Edit17Change()
{
    m_viewFields->fieldChanged(ViewControl::Beta);
}

void TForm1::Edit19Change()
{
    m_viewFields->fieldChanged(ViewControl::Scale);
}

} // namespace vortella
