// The PNG encoder of a build without zlib: every picture goes to Qt's writer.
#include "files/pngencoder.h"

namespace vortella::pngencoder {

bool covers(const QImage &)
{
    return false;
}

QByteArray encode(const QImage &)
{
    return {};
}

} // namespace vortella::pngencoder
