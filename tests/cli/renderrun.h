#pragma once

// vortella-render run as a user runs it: its exit status, standard output and error.
// VORTELLA_RENDER is the program's path, set by the test's build.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

struct RenderRun
{
    int status = -1;  // -1 when it did not end normally within two minutes
    QByteArray out;
    QString err;
};

inline RenderRun runRender(const QStringList &arguments)
{
    QProcess p;
    p.start(QStringLiteral(VORTELLA_RENDER), arguments);
    RenderRun run;
    if (!p.waitForFinished(120000))
        return run;
    // Windows writes "\r\n" for a line break.
    run.out = p.readAllStandardOutput().replace("\r\n", "\n");
    run.err = QString::fromUtf8(p.readAllStandardError());
    run.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return run;
}
