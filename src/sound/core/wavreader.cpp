/*
 * Reads the start of a stereo WAV file into two float vectors. The chunks are walked in file
 * order: the format chunk fills in the encoding, channel count, rate and sample width, and the
 * data chunk checks them, reads the frames in one piece and splits them into left and right. The
 * recording is filled only after the last check, so each failure returns it empty with the reason
 * in the caller's text.
 */
#include "sound/core/wavreader.h"

#include <QFile>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace vortella {

namespace {

constexpr quint16 kPcm = 1;
constexpr quint16 kFloat = 3;
// This code only says that the real encoding stands further on in the format chunk, in its
// sub-format.
constexpr quint16 kExtensible = 0xFFFE;

quint16 word(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}

quint32 dword(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

} // namespace

// A negative length means the whole sound. Success leaves the failure text as the caller passed
// it, so it should come in empty.
StereoRecording WavReader::read(const QString &path, double seconds, QString &failure)
{
    StereoRecording recording;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failure = tr("не удалось открыть файл: %1").arg(file.errorString());
        return recording;
    }
    char header[12];
    // Bytes 4 to 7 hold the RIFF size, which is not looked at; the chunk sizes are checked against
    // the real file instead.
    if (file.read(header, 12) != 12 || std::memcmp(header, "RIFF", 4) != 0
        || std::memcmp(header + 8, "WAVE", 4) != 0) {
        failure = tr("это не файл WAV");
        return recording;
    }
    quint16 format = 0, channels = 0, bits = 0;
    quint32 rate = 0;
    bool haveFormat = false;
    // The chunks in order: "fmt " before "data"; others are skipped (padded to even sizes).
    for (;;) {
        char chunk[8];
        // Fewer than 8 bytes left means that the chunks ended before any sound was found.
        if (file.read(chunk, 8) != 8) {
            failure = tr("в файле WAV нет звука (нет блока data)");
            return recording;
        }
        const quint32 size = dword(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // Checked before reading: a damaged length must not ask for gigabytes.
            if (size > file.size() - file.pos()) {
                failure = tr("файл WAV повреждён: блок fmt длиннее самого файла");
                return recording;
            }
            const QByteArray body = file.read(size);
            // The last field used, the sample width, ends at byte 16, so a shorter body cannot be
            // decoded below.
            if (body.size() < 16 || quint32(body.size()) != size) {
                failure = tr("файл WAV повреждён: блок fmt короче, чем нужно");
                return recording;
            }
            format = word(body.constData());
            channels = word(body.constData() + 2);
            rate = dword(body.constData() + 4);
            bits = word(body.constData() + 14);
            // The sub-format starts at byte 24 and its first two bytes are needed, hence at least
            // 26. A shorter extensible chunk keeps its code and is refused at the data chunk as an
            // unreadable encoding.
            if (format == kExtensible && body.size() >= 26)
                format = word(body.constData() + 24);  // the sub-format's first two bytes
            haveFormat = true;
            // The size does not count the padding byte: a body of 17 bytes takes up 18, and
            // without this step the next chunk would be read one byte off.
            if (size % 2)
                file.skip(1);
            continue;
        }
        if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                failure = tr("файл WAV повреждён: блок data до блока fmt");
                return recording;
            }
            const bool integer = format == kPcm && (bits == 16 || bits == 24 || bits == 32);
            const bool floating = format == kFloat && bits == 32;
            if (!integer && !floating) {
                failure = tr("читаются только файлы WAV с 16, 24 или 32 битами PCM или с 32-битными "
                             "числами с плавающей точкой, а в этом формат %1, %2 бит")
                              .arg(format).arg(bits);
                return recording;
            }
            if (channels != 2) {
                failure = tr("нужна стереозапись (два канала), а в файле каналов: %1").arg(channels);
                return recording;
            }
            if (rate == 0) {
                failure = tr("файл WAV повреждён: частота дискретизации 0");
                return recording;
            }
            if (rate < kLowestRate || rate > kHighestRate) {
                failure = tr("частота дискретизации %1 Гц невозможна для звуковой записи "
                             "(читаются от %2 до %3 Гц)")
                              .arg(rate).arg(kLowestRate).arg(kHighestRate);
                return recording;
            }
            const int bytes = bits / 8;
            // One sample for each of the two channels: 24-bit sound has 3 bytes a sample and 6 a
            // frame.
            const qint64 frameBytes = 2 * bytes;
            // Whole frames only: 1003 bytes of 16-bit stereo give 250 frames, and the last 3 bytes
            // are dropped.
            qint64 count = size / frameBytes;
            // A data chunk longer than the file (a recording cut short) gives what is there.
            count = std::min(count, (file.size() - file.pos()) / frameBytes);
            // Tested before the limit in seconds is applied, so a request for 0 seconds is no
            // failure but gives a recording without frames.
            if (count == 0) {
                failure = tr("в файле WAV нет звука (блок data пуст)");
                return recording;
            }
            // Half a second at 44100 Hz asks for 22050 frames; a shorter recording gives all it
            // has.
            if (seconds >= 0)
                count = std::min(count, qint64(std::llround(seconds * rate)));
            const QByteArray data = file.read(count * frameBytes);
            if (data.size() != count * frameBytes) {
                failure = tr("не удалось прочитать файл: %1").arg(file.errorString());
                return recording;
            }
            recording.sampleRate = rate;
            recording.left.resize(std::size_t(count));
            recording.right.resize(std::size_t(count));
            const char *p = data.constData();
            const auto sample = [&](const char *q) -> float {
                if (floating) {
                    float v;
                    std::memcpy(&v, q, 4);
                    return v;
                }
                // Dividing by 32768 maps -32768 to exactly -1, while the highest value, 32767,
                // stays just below 1.
                if (bytes == 2)
                    return qFromLittleEndian<qint16>(q) / 32768.0f;
                if (bytes == 3) {
                    // The three bytes go into the upper 24 bits so that their sign bit becomes the
                    // sign of the 32-bit value, which then shares the 32-bit scale. Bytes 00 00 40
                    // become 0x40000000, which is 0.5, and 00 00 80 become -1.
                    const qint32 v = qint32(quint32(quint8(q[0])) << 8 | quint32(quint8(q[1])) << 16
                                            | quint32(quint8(q[2])) << 24);
                    return float(v / 2147483648.0);
                }
                return float(qFromLittleEndian<qint32>(q) / 2147483648.0);
            };
            // The channels alternate within a frame: left at its start, right one sample later.
            for (qint64 i = 0; i < count; ++i, p += frameBytes) {
                recording.left[std::size_t(i)] = sample(p);
                recording.right[std::size_t(i)] = sample(p + bytes);
            }
            return recording;
        }
        if (!file.skip(size + size % 2)) {
            failure = tr("в файле WAV нет звука (нет блока data)");
            return recording;
        }
    }
}

} // namespace vortella
