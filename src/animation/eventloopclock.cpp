#include "animation/eventloopclock.h"

#include <QEventLoop>
#include <QTimer>

namespace vortella {

std::chrono::nanoseconds EventLoopClock::now()
{
    return std::chrono::nanoseconds(m_timer.nsecsElapsed());
}

void EventLoopClock::runMessagesFor(std::chrono::nanoseconds duration)
{
    // Whole milliseconds, rounded up so a frame never comes early.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(duration);
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(ms);
    loop.exec();
}

} // namespace vortella
