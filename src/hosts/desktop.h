#pragma once

#include <QString>
#include <QStringList>

namespace vortella {

// Opens a file with the desktop's associated program. The parameter text of the original
// "open" operation has no equivalent here and is not passed on. False when nothing opened it.
bool openWithDesktop(const QString &path);

// What the program asks of the desktop to show a document: start a viewer, hand a file to
// the desktop's handler, show a local page in the browser. Each answers whether it worked.
// The owner holds the system's one; tests put a scripted one in its place.
class Desktop
{
public:
    virtual ~Desktop() = default;
    // Starts a program found on PATH, detached, with its arguments (no shell in between).
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;
    // The desktop's handler for an existing local file.
    virtual bool openFile(const QString &path) = 0;
    // The browser on an existing local file.
    virtual bool openInBrowser(const QString &path) = 0;
};

class SystemDesktop : public Desktop
{
public:
    bool startProgram(const QString &program, const QStringList &arguments) override;
    bool openFile(const QString &path) override;
    bool openInBrowser(const QString &path) override;
};

} // namespace vortella
