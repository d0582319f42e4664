#pragma once

#include <QImage>
#include <QString>

#include <memory>

class QFileDevice;

namespace vortella {

// Encodes the picture into the file at path in the given format ("PNG", "BMP"). Returns why
// that failed, or an empty text when the whole file was written.
//
// A regular file is written whole or not at all: into a temporary file in its folder, renamed
// over it only when every byte was written, so a full disk leaves an existing file as it was.
// A symbolic link is followed, and the file it names is replaced in that file's own folder; the
// link stays. A device or a pipe has no contents to keep and cannot be renamed over: it is
// written directly, every write checked all the same; a pipe that nothing reads from is a
// failure, not a wait. A link that cannot be followed (a loop) is a failure and stays.
// kStandardOutput stands for the standard output, written directly.
inline constexpr char kStandardOutput[] = "-";

QString writePictureFile(const QImage &image, const QString &path, const char *format);

// The same rules for a file written piece by piece: opened for writing unbuffered (null, with
// the reason in failure, when it cannot be), then completed or given up.
std::unique_ptr<QFileDevice> openWholeFile(const QString &path, QString &failure);
// Puts a completed file in place; why that failed, else empty.
QString commitWholeFile(QFileDevice &file);
// Leaves an existing file as it was and removes what was written in its place.
void cancelWholeFile(QFileDevice &file);

} // namespace vortella
