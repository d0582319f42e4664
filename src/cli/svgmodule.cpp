// The SVG writer of vortella-render, loaded by its drawing part for an .svg picture.
#include "cli/svgmodule.h"

extern "C" Q_DECL_EXPORT bool vortellaSvgDocument(int layout, const vortella::VectorScene &scene,
                                                  const vortella::VectorSize &size,
                                                  const vortella::VectorStyle &style,
                                                  const QString &title, QByteArray &document)
{
    if (layout != vortella::svgModuleLayout())
        return false;
    document = vortella::svgDocument(scene, size, style, title);
    return true;
}
