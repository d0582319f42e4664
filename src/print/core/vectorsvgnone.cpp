// A build without Qt SVG (the Windows build: Debian's Qt SVG sources were not at hand for its
// Qt) writes vector pictures as PDF only; the save dialog and vortella-render offer no SVG.
#include "print/core/vectorfile.h"

namespace vortella {

bool svgAvailable()
{
    return false;
}

QByteArray svgDocument(const VectorScene &, const VectorSize &, const VectorStyle &,
                       const QString &)
{
    return {};
}

} // namespace vortella
