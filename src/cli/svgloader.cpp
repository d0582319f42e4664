// The drawing part's SVG documents, written by the SVG module it loads on the first one: a
// PNG, BMP or PDF picture never loads Qt SVG.
#include "cli/rendercommand.h"
#include "cli/svgmodule.h"
#include "platform/systemhooks.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace vortella {

namespace {

// The module's entry, or nothing once its failure is said.
SvgModuleDocument loadSvgModule()
{
    const QString path = systemhooks::programModulePath(kSvgModuleName);
    QLibrary module(path);
    QString reason = QFileInfo::exists(path) ? systemhooks::moduleFileDamage(path)
                                             : QStringLiteral("no such file");
    SvgModuleDocument entry = nullptr;
    if (reason.isEmpty() && !module.load())
        reason = module.errorString().replace(QLatin1Char('\n'), QLatin1Char(' '));
    else if (reason.isEmpty()
             && !(entry = reinterpret_cast<SvgModuleDocument>(module.resolve(kSvgModuleDocument))))
        reason = QStringLiteral("not the SVG writer of this vortella-render " VORTELLA_VERSION);
    if (!entry)
        printError(QStringLiteral("vortella-render: cannot load its SVG writer %1: %2")
                       .arg(QDir::toNativeSeparators(path), reason));
    return entry;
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
