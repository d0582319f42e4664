/*
 * Sleeps by blocking the calling thread; zero or a negative time returns at once.
 */
#include "hosts/messagepump.h"

#include <QThread>

namespace vortella {

void NullPump::sleepMs(int milliseconds)
{
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

} // namespace vortella
