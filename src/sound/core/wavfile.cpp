/*
 * Turns a generator's sound into a WAV file. The length is settled first, because the header that
 * states it goes out ahead of the samples. The samples are then rendered and written one chunk at
 * a time, so a long sound needs no more memory than a short one. An empty failure text means
 * success at each step; the first one with words in it cancels the file instead of committing it.
 */
#include "sound/core/wavfile.h"

#include "files/picturefile.h"
#include "sound/core/tonegenerator.h"

#include <QFileDevice>
#include <QtEndian>

#include <array>
#include <vector>

namespace vortella {

namespace {

constexpr qint64 kChunkFrames = 8192;
constexpr int kBytesPerSample = 2;

// The 44-byte RIFF header of a PCM file with `dataBytes` of samples.
QByteArray wavHeader(int channels, int rate, quint32 dataBytes)
{
    QByteArray h;
    auto u32 = [&h](quint32 v) {
        std::array<char, 4> b;
        qToLittleEndian(v, b.data());
        h.append(b.data(), 4);
    };
    auto u16 = [&h](quint16 v) {
        std::array<char, 2> b;
        qToLittleEndian(v, b.data());
        h.append(b.data(), 2);
    };
    h.append("RIFF", 4);
    // The RIFF size leaves out the tag and itself, 8 of the 44 header bytes: 1000 stereo frames
    // are 4000 bytes of data and give 4036 here.
    u32(36 + dataBytes);
    h.append("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(static_cast<quint16>(channels));
    u32(static_cast<quint32>(rate));
    u32(static_cast<quint32>(rate * channels * kBytesPerSample));
    u16(static_cast<quint16>(channels * kBytesPerSample));
    u16(16);
    h.append("data", 4);
    u32(dataBytes);
    return h;
}

// Writes all of `bytes`; the reason of a failure, else empty.
QString writeAll(QFileDevice &file, const char *data, qint64 length)
{
    // A write may take only part of the bytes, so the rest is offered again; a write of nothing
    // counts as a failure, or the loop would not end.
    for (qint64 done = 0; done < length;) {
        const qint64 written = file.write(data + done, length - done);
        if (written <= 0)
            return file.errorString();
        done += written;
    }
    return QString();
}

} // namespace

QString writeWavFile(ToneGenerator &generator, const QString &path)
{
    const qint64 frames = generator.totalFrames();
    const int channels = generator.channelCount();
    const qint64 dataBytes = frames * channels * kBytesPerSample;
    // Checked before the file is opened. The limit is 36 below the 32-bit maximum because the
    // header stores 36 + dataBytes.
    if (frames < 0 || dataBytes > 0xFFFFFFFFLL - 36)
        return QStringLiteral("the sound has no length a WAV file can hold");

    QString failure;
    const std::unique_ptr<QFileDevice> file = openWholeFile(path, failure);
    if (!file)
        return failure;
    const QByteArray header = wavHeader(channels, ToneGenerator::kSampleRate,
                                        static_cast<quint32>(dataBytes));
    failure = writeAll(*file, header.constData(), header.size());
    std::vector<qint16> chunk(static_cast<size_t>(kChunkFrames * channels));
    while (failure.isEmpty()) {
        // The count is in frames, so a stereo chunk holds done * 2 samples and done * 4 bytes.
        const qint64 done = generator.render(chunk.data(), kChunkFrames);
        if (done == 0)
            break;
        if constexpr (Q_BYTE_ORDER != Q_LITTLE_ENDIAN)
            qToLittleEndian<qint16>(chunk.data(), done * channels, chunk.data());
        failure = writeAll(*file, reinterpret_cast<const char *>(chunk.data()),
                           done * channels * kBytesPerSample);
    }
    if (!failure.isEmpty()) {
        cancelWholeFile(*file);
        return failure;
    }
    return commitWholeFile(*file);
}

} // namespace vortella
