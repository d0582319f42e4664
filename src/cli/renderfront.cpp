// vortella-render: draws one of the program's pictures from parameters into a file without a
// display. This front links Qt Core only, so --help, --version and a refused command line are
// answered without loading Qt Gui and the libraries it brings; the drawing part is a module
// beside it, loaded once there is something to draw.

#include "base/language.h"
#include "cli/rendercommand.h"
#include "cli/renderoptions.h"
#include "platform/systemhooks.h"

#include <QCoreApplication>
#include <QHashSeed>
#include <QLibrary>

#include <memory>

using namespace vortella;

namespace {

constexpr char kModuleName[] = "vortella-render-draw";

// The drawing module's entry, or nothing with the reason said.
template<typename Entry>
Entry moduleEntry(const char *entryName)
{
    Entry entry = nullptr;
    const bool loaded = loadRenderModule(kModuleName, "drawing part", [&](QLibrary &module) {
        const auto layout =
            reinterpret_cast<RenderModuleLayout>(module.resolve(kRenderModuleLayout));
        entry = reinterpret_cast<Entry>(module.resolve(entryName));
        return layout && entry && layout() == renderHandOverLayout();
    });
    return loaded ? entry : nullptr;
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
