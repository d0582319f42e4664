/*
 * Replaces Qt's message handler while one object exists: a fatal message ends the process,
 * anything else is formatted and queued in g_held. The destructor first puts the previous handler
 * back, then prints the queue in order of arrival. The queue and the old handler are globals
 * because Qt takes a plain function pointer, so one guard must be gone before another is made.
 */
#include "app/displayguard.h"

#include <cstdio>
#include <cstdlib>

namespace vortella {

namespace {

QtMessageHandler g_previous = nullptr;
QStringList *g_held = nullptr;  // the warnings held back, as the default output writes them

void print(const QString &line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

} // namespace

DisplayGuard::DisplayGuard()
{
    g_held = new QStringList;
    g_previous = qInstallMessageHandler(&DisplayGuard::handle);
}

DisplayGuard::~DisplayGuard()
{
    qInstallMessageHandler(g_previous);
    for (const QString &line : *g_held)
        print(line);
    delete g_held;
    g_held = nullptr;
}

QString DisplayGuard::failureText()
{
    const QString display = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty() && wayland.isEmpty())
        return QStringLiteral("vortella: no display to open the window on (DISPLAY is not set)");
    return QStringLiteral("vortella: the display %1 cannot be reached to open the window")
        .arg(display.isEmpty() ? wayland : display);
}

void DisplayGuard::handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        print(failureText());
        // _Exit() runs no destructors or exit handlers and may leave streams unflushed, hence the
        // explicit flush.
        std::fflush(stderr);
        std::_Exit(1);
    }
    // The platform's complaints come before its fatal message: held until the start is safe.
    if (g_held) {
        g_held->append(qFormatLogMessage(type, context, text));
        return;
    }
    if (g_previous)
        g_previous(type, context, text);
    else
        print(qFormatLogMessage(type, context, text));
}

} // namespace vortella
