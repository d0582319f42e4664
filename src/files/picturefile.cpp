#include "files/picturefile.h"

#include "files/pngencoder.h"
#include "platform/systemhooks.h"

#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace vortella {

namespace {

// Passes the encoder's bytes on to the file and keeps the first failure. A write the file takes
// only in part (the disk filled up on the way) is retried for the rest, which then fails with
// the system's reason. After a failure the encoder is let finish into nothing: an encoder that
// stops half way leaves its own buffers and messages behind.
class CheckedOutput : public QIODevice
{
public:
    explicit CheckedOutput(QFileDevice &file) : m_file(file)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    // Why a write failed; empty while none did.
    const QString &failure() const { return m_failure; }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 length) override
    {
        for (qint64 done = 0; m_failure.isEmpty() && done < length;) {
            const qint64 written = m_file.write(data + done, length - done);
            if (written <= 0)
                m_failure = m_file.errorString();
            else
                done += written;
        }
        return length;
    }

private:
    QFileDevice &m_file;
    QString m_failure;
};

// Encodes into the opened file; the reason of a failure, else empty.
QString encode(const QImage &image, QFileDevice &file, const char *format)
{
    CheckedOutput output(file);
    if (qstrcmp(format, "PNG") == 0 && pngencoder::covers(image)) {
        // Qt's bytes, made faster; when memory runs short Qt's writer makes them.
        if (const QByteArray bytes = pngencoder::encode(image); !bytes.isEmpty()) {
            output.write(bytes);
            return output.failure();
        }
    }
    QImageWriter writer(&output, format);
    const bool encoded = writer.write(image);
    if (!output.failure().isEmpty())
        return output.failure();
    if (!encoded)
        return writer.errorString();
    return QString();
}

} // namespace

std::unique_ptr<QFileDevice> openWholeFile(const QString &path, QString &failure)
{
    const QFileInfo info(path);
    if (path == QLatin1String(kStandardOutput) || (info.exists() && !info.isFile() && !info.isDir()))
        return systemhooks::openDirect(path, failure);
    // A link that cannot be followed names no file to replace; writing would put a file in
    // the link's place.
    if (failure = systemhooks::unfollowableLinkFailure(path); !failure.isEmpty())
        return nullptr;
    // Unbuffered: every write reaches the system at once, and so does its failure.
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        failure = file->errorString();
        return nullptr;
    }
    return file;
}

QString commitWholeFile(QFileDevice &file)
{
    if (auto *save = qobject_cast<QSaveFile *>(&file))
        return save->commit() ? QString() : save->errorString();
    file.close();
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

void cancelWholeFile(QFileDevice &file)
{
    // A save file is never closed by hand: its destructor removes the temporary file.
    if (auto *save = qobject_cast<QSaveFile *>(&file))
        save->cancelWriting();
    else
        file.close();
}

QString writePictureFile(const QImage &image, const QString &path, const char *format)
{
    QString failure;
    const std::unique_ptr<QFileDevice> file = openWholeFile(path, failure);
    if (!file)
        return failure;
    if (failure = encode(image, *file, format); !failure.isEmpty()) {
        cancelWholeFile(*file);
        return failure;
    }
    return commitWholeFile(*file);
}

} // namespace vortella
