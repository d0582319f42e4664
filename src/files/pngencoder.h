#pragma once

#include <QByteArray>
#include <QImage>

namespace vortella {

// PNG bytes of a picture. One of at most 256 colours (the renderers draw a handful) becomes a
// palette file of 1, 2, 4 or 8 bits a pixel, rows unfiltered, compressed by zlib's run-length
// strategy: a fraction of the bytes and the time of RGB, the same pixels. One of more colours
// gets the very bytes Qt's own writer gives it with its default settings (libpng's: every row
// filtered by the filter whose bytes sum smallest, zlib's default level and filtered strategy,
// IDAT chunks of 8192 bytes), made faster: the rows are filtered on the second core while this
// one compresses those already filtered. Covers RGB32 pictures without text, offset or colour
// space, which is what the renderers draw; anything else is left to Qt's writer, as is
// everything on a build without zlib.
namespace pngencoder {

// Whether encode() covers the picture.
bool covers(const QImage &image);

// The whole file; empty when not covered or when memory cannot be had.
QByteArray encode(const QImage &image);

} // namespace pngencoder

} // namespace vortella
