#pragma once

#include <QtGlobal>

#include <QStringList>

namespace vortella {

// While it lives (the start of the application), a display that cannot be reached ends the
// program with one line on standard error and exit status 1, instead of Qt's several lines
// and an abort. The platform's warnings on the way are held back, and passed on when the
// start succeeds.
class DisplayGuard
{
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard &) = delete;
    DisplayGuard &operator=(const DisplayGuard &) = delete;

    // The line printed when no display could be reached.
    static QString failureText();

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);
};

} // namespace vortella
