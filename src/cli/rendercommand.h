#pragma once

#include <QChar>
#include <QString>

#include <functional>
#include <memory>

class QCoreApplication;
class QLibrary;

namespace vortella {

struct RenderOptions;

// vortella-render in two parts: a small front that links Qt Core only and answers --help,
// --version and usage errors itself, and the drawing part, a module linking Qt Gui that the
// front loads only when something is to be drawn. Both run the same start (this file), so a
// command line is read and refused alike whichever part carries it out.

// The exit statuses: the file written; not written; the command line or a value refused.
inline constexpr int kCommandWritten = 0;
inline constexpr int kCommandNotWritten = 1;
inline constexpr int kCommandRefused = 2;

// A message on the standard error, "\r" of the program's messages as line breaks.
void printError(const QString &text);

// Whether the command line asks for a worksheet, which sets text: a GUI application then.
bool wantsWorksheet(int argc, char *argv[]);

// What the command is carried out with: its application object, made before anything reads
// the arguments, and its drawing, given the options read, returning the exit status.
struct RenderCommandParts
{
    std::unique_ptr<QCoreApplication> (*makeApplication)(int &argc, char **argv);
    int (*draw)(const RenderOptions &options);
};

// The command from its arguments to its exit status: the process's settings, the language,
// the options, --help, --version, then the drawing.
int runRenderCommand(int &argc, char **argv, const RenderCommandParts &parts);

// What the front hands the drawing module besides the options: the state the front's start
// set, which the module's own copy of the shared code must take over. layout tells a module
// of another build from one of this build.
struct RenderHandOver
{
    int layout = 0;
    const RenderOptions *options = nullptr;
    QChar decimalSeparator;
    bool standardOutputClosed = false;
};
int renderHandOverLayout();

// Loads vortella-render's module name, kept beside it (systemhooks::programModulePath), and has
// lookup find its entries and answer whether it is this build's module. False once the reason
// is said on the standard error in one line naming the module as part ("drawing part"). The
// module stays loaded until the process ends.
bool loadRenderModule(const char *name, const char *part,
                      const std::function<bool(QLibrary &module)> &lookup);

// The module's entry points, looked up by these names.
inline constexpr char kRenderModuleDraw[] = "vortellaRenderDraw";
inline constexpr char kRenderModuleWorksheet[] = "vortellaRenderWorksheet";
inline constexpr char kRenderModuleLayout[] = "vortellaRenderLayout";
using RenderModuleDraw = int (*)(const RenderHandOver *handOver);
using RenderModuleWorksheet = int (*)(int argc, char **argv);
using RenderModuleLayout = int (*)();

} // namespace vortella
