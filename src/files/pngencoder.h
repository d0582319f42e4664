#pragma once

#include <QByteArray>
#include <QImage>

namespace vortella {

// PNG bytes of a picture, the very bytes Qt's own writer gives it with its default settings
// (libpng's: every row filtered by the filter whose bytes sum smallest, zlib's default level
// and filtered strategy, IDAT chunks of 8192 bytes), made faster: the rows are filtered on the
// second core while this one compresses those already filtered. Covers RGB32 pictures without
// text, offset or colour space, which is what the renderers draw; anything else is left to
// Qt's writer, as is everything on a build without zlib.
namespace pngencoder {

// Whether encode() covers the picture.
bool covers(const QImage &image);

// The whole file; empty when not covered or when memory cannot be had.
QByteArray encode(const QImage &image);

} // namespace pngencoder

} // namespace vortella
