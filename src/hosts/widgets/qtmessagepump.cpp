/*
 * Lets Qt handle the events waiting for this thread, or puts the calling thread to sleep.
 */
#include "hosts/widgets/qtmessagepump.h"

#include <QCoreApplication>
#include <QThread>

namespace vortella {

void QtMessagePump::pump()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtMessagePump::sleepMs(int milliseconds)
{
    // A negative count cast to unsigned long would become an enormous sleep.
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

} // namespace vortella
