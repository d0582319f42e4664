// vortella-render: draws one of the program's pictures from parameters into a file without a
// display. This front links Qt Core only, so --help, --version and a refused command line are
// answered without loading Qt Gui and the libraries it brings; the drawing part is a module
// beside it, loaded once there is something to draw.

#include "base/language.h"
#include "cli/rendercommand.h"
#include "cli/renderoptions.h"
#include "platform/systemhooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHashSeed>
#include <QLibrary>

#include <memory>

using namespace vortella;

namespace {

constexpr char kModuleName[] = "vortella-render-draw";

// The drawing module's entry, or nothing with the reason said; the module stays loaded until
// the process ends.
template<typename Entry>
Entry moduleEntry(const char *entryName)
{
    const QString path = systemhooks::programModulePath(kModuleName);
    QLibrary module(path);
    const auto say = [&](const QString &reason) {
        printError(QStringLiteral("vortella-render: cannot load its drawing part %1: %2")
                       .arg(QDir::toNativeSeparators(path), reason));
    };
    if (!QFileInfo::exists(path)) {
        say(QStringLiteral("no such file"));
        return nullptr;
    }
    if (const QString damage = systemhooks::moduleFileDamage(path); !damage.isEmpty()) {
        say(damage);
        return nullptr;
    }
    if (!module.load()) {
        QString reason = module.errorString();
        reason.replace(QLatin1Char('\n'), QLatin1Char(' '));
        say(reason);
        return nullptr;
    }
    const auto layout = reinterpret_cast<RenderModuleLayout>(module.resolve(kRenderModuleLayout));
    const auto entry = reinterpret_cast<Entry>(module.resolve(entryName));
    if (!layout || !entry || layout() != renderHandOverLayout()) {
        say(QStringLiteral("not the drawing part of this vortella-render " VORTELLA_VERSION));
        return nullptr;
    }
    return entry;
}

std::unique_ptr<QCoreApplication> makeCoreApplication(int &argc, char **argv)
{
    auto application = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setLibraryPaths({});
    return application;
}

int drawInModule(const RenderOptions &options)
{
    const auto draw = moduleEntry<RenderModuleDraw>(kRenderModuleDraw);
    if (!draw)
        return kCommandNotWritten;
    RenderHandOver handOver;
    handOver.layout = renderHandOverLayout();
    handOver.options = &options;
    handOver.decimalSeparator = decimalSeparator();
    handOver.standardOutputClosed = systemhooks::isStandardOutputClosed();
    return draw(&handOver);
}

} // namespace

int main(int argc, char *argv[])
{
    // The same command writes the same bytes: Qt's PDF writer lays out its fonts in hash order,
    // so a worksheet's two fonts would otherwise come in either order from run to run.
    QHashSeed::setDeterministicGlobalSeed();
    // A worksheet's GUI application is the drawing part's from the start.
    if (wantsWorksheet(argc, argv)) {
        const auto worksheet = moduleEntry<RenderModuleWorksheet>(kRenderModuleWorksheet);
        return worksheet ? worksheet(argc, argv) : kCommandNotWritten;
    }
    return runRenderCommand(argc, argv, {makeCoreApplication, drawInModule});
}
