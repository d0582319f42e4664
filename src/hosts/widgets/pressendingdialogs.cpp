#include "hosts/widgets/pressendingdialogs.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

namespace vortella {

PressEndingDialogs::PressEndingDialogs(Dialogs &boxes) : m_boxes(boxes)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

PressEndingDialogs::~PressEndingDialogs()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void PressEndingDialogs::message(const QString &text)
{
    endPress();
    m_boxes.message(text);
}

bool PressEndingDialogs::ask(const QString &text)
{
    endPress();
    return m_boxes.ask(text);
}

void PressEndingDialogs::inform(const QString &heading, const QString &text)
{
    endPress();
    m_boxes.inform(heading, text);
}

Dialogs::SaveChoice PressEndingDialogs::askToSave(const QString &text)
{
    endPress();
    return m_boxes.askToSave(text);
}

QString PressEndingDialogs::openFileName(const FileQuestion &question)
{
    endPress();
    return m_boxes.openFileName(question);
}

QString PressEndingDialogs::saveFileName(const FileQuestion &question)
{
    endPress();
    return m_boxes.saveFileName(question);
}

void PressEndingDialogs::endPress()
{
    QWindow *window = m_pressedWindow;
    m_pressedWindow = nullptr;
    if (!window)
        return;
    // Delivered to the window, which hands it to the control that took the press, as it does
    // with a real release; the point lies outside every control.
    const QPointF outside(-1, -1);
    QMouseEvent release(QEvent::MouseButtonRelease, outside, outside, window->mapToGlobal(outside),
                        m_button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

bool PressEndingDialogs::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        // Windows see every mouse event once, before their widgets do.
        if (watched->isWindowType()) {
            const auto *mouse = static_cast<const QMouseEvent *>(event);
            const int held = mouse->buttons().toInt();
            m_pressedWindow = held ? static_cast<QWindow *>(watched) : nullptr;
            m_button = Qt::MouseButton(held & -held);  // the lowest button still held
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace vortella
