// The drawing part's SVG documents, written by the SVG module it loads on the first one: a
// PNG, BMP or PDF picture never loads Qt SVG.
#include "cli/rendercommand.h"
#include "cli/svgmodule.h"

#include <QLibrary>

namespace vortella {

namespace {

// The module's entry, or nothing once its failure is said.
SvgModuleDocument loadSvgModule()
{
    SvgModuleDocument entry = nullptr;
    const bool loaded = loadRenderModule(kSvgModuleName, "SVG writer", [&](QLibrary &module) {
        entry = reinterpret_cast<SvgModuleDocument>(module.resolve(kSvgModuleDocument));
        return entry != nullptr;
    });
    return loaded ? entry : nullptr;
}

SvgModuleDocument svgModule()
{
    static const SvgModuleDocument entry = loadSvgModule();
    return entry;
}

} // namespace

bool svgAvailable()
{
    return svgModule() != nullptr;
}

QByteArray svgDocument(const VectorScene &scene, const VectorSize &size, const VectorStyle &style,
                       const QString &title)
{
    QByteArray document;
    const SvgModuleDocument entry = svgModule();
    if (!entry || !entry(svgModuleLayout(), scene, size, style, title, document))
        return {};
    return document;
}

} // namespace vortella
