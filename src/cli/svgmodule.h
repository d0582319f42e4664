#pragma once

#include "print/core/vectorfile.h"

#include <QByteArray>
#include <QString>

namespace vortella {

// vortella-render writes SVG through a module of its own, so that Qt SVG is loaded for an
// .svg picture only: svgloader.cpp in the drawing part loads svgmodule.cpp's module.
inline constexpr char kSvgModuleName[] = "vortella-render-svg";
inline constexpr char kSvgModuleDocument[] = "vortellaSvgDocument";
// svgDocument's arguments and answer; layout tells a module of another build.
using SvgModuleDocument = bool (*)(int layout, const VectorScene &scene, const VectorSize &size,
                                   const VectorStyle &style, const QString &title,
                                   QByteArray &document);
inline int svgModuleLayout()
{
    return int(sizeof(VectorScene) * 10000 + sizeof(VectorSize) * 100 + sizeof(VectorStyle));
}

} // namespace vortella
