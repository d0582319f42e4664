#pragma once

#include "hosts/desktop.h"

#include <QStringList>

namespace vortella {

// A desktop that opens nothing: it records each request as a line ("start xchm ARGS",
// "open PATH", "browse PATH") and answers from what the test allows.
class ScriptedDesktop : public Desktop
{
public:
    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        m_requests << QStringLiteral("start %1 %2").arg(program, arguments.join(QLatin1Char(' ')));
        return programs;
    }
    bool openFile(const QString &path) override
    {
        m_requests << QStringLiteral("open ") + path;
        return files;
    }
    bool openInBrowser(const QString &path) override
    {
        m_requests << QStringLiteral("browse ") + path;
        return browser;
    }

    const QStringList &requests() const { return m_requests; }

    bool programs = true;
    bool files = true;
    bool browser = true;

private:
    QStringList m_requests;
};

} // namespace vortella
