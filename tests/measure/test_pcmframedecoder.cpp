// The sound input's bytes as frames: a recording handed over in reads that end inside a frame
// loses no sample and keeps left and right apart, up to its last frame.

#include "measure/pcmframedecoder.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace vortella;

namespace {

// Frame f, channel c of a recording: a value every sample format holds exactly (full scale 1).
float sampleOf(int f, int c)
{
    return float((f * 7 + c * 3) % 17 - 8) / 8;
}

// `frames` frames of `channels` channels in the format's bytes.
QByteArray recording(const QAudioFormat &format, int frames)
{
    QByteArray bytes;
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < format.channelCount(); ++c) {
            const float v = sampleOf(f, c);
            if (format.sampleFormat() == QAudioFormat::Float) {
                bytes.append(reinterpret_cast<const char *>(&v), sizeof v);
            } else {
                const qint16 s = qint16(v * 32767);
                bytes.append(reinterpret_cast<const char *>(&s), sizeof s);
            }
        }
    return bytes;
}

QAudioFormat formatOf(QAudioFormat::SampleFormat sampleFormat, int channels)
{
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setSampleFormat(sampleFormat);
    format.setChannelCount(channels);
    return format;
}

} // namespace

class TestPcmFrameDecoder : public QObject
{
    Q_OBJECT

private slots:
    void readsEndingInsideFrames_data()
    {
        QTest::addColumn<QAudioFormat>("format");
        QTest::addColumn<int>("readBytes");
        const QAudioFormat stereo16 = formatOf(QAudioFormat::Int16, 2);
        const QAudioFormat stereoFloat = formatOf(QAudioFormat::Float, 2);
        // Reads of 1 to 7 bytes end inside every kind of frame; 4096 + 3 is a device's block.
        QTest::newRow("16-bit stereo, 1 byte a read") << stereo16 << 1;
        QTest::newRow("16-bit stereo, 3 bytes a read") << stereo16 << 3;
        QTest::newRow("16-bit stereo, 4099 bytes a read") << stereo16 << 4099;
        QTest::newRow("float stereo, 5 bytes a read") << stereoFloat << 5;
        QTest::newRow("float stereo, 7 bytes a read") << stereoFloat << 7;
        QTest::newRow("16-bit mono on both sides, 3 bytes a read")
            << formatOf(QAudioFormat::Int16, 1) << 3;
        QTest::newRow("float, 3 channels, the third left out, 5 bytes a read")
            << formatOf(QAudioFormat::Float, 3) << 5;
    }
    void readsEndingInsideFrames()
    {
        QFETCH(QAudioFormat, format);
        QFETCH(int, readBytes);
        const int frames = 2000;
        const QByteArray bytes = recording(format, frames);
        PcmFrameDecoder decoder(format);
        std::vector<float> got;
        for (qsizetype at = 0; at < bytes.size(); at += readBytes) {
            const std::vector<float> part =
                decoder.decode(QByteArrayView(bytes).sliced(at, std::min<qsizetype>(readBytes, bytes.size() - at)));
            got.insert(got.end(), part.begin(), part.end());
        }
        QCOMPARE(decoder.pendingBytes(), qsizetype(0));
        QCOMPARE(got.size(), std::size_t(frames) * 2);
        const float tolerance = format.sampleFormat() == QAudioFormat::Float ? 0 : 1.0f / 32767;
        for (int f = 0; f < frames; ++f)
            for (int c = 0; c < 2; ++c) {
                const float expected = sampleOf(f, std::min(c, format.channelCount() - 1));
                QVERIFY2(std::abs(got[std::size_t(f) * 2 + c] - expected) <= tolerance,
                         qPrintable(QStringLiteral("frame %1, channel %2: %3, not %4")
                                        .arg(f).arg(c).arg(got[std::size_t(f) * 2 + c]).arg(expected)));
            }
    }

    // A frame begun in one read waits whole for the next; nothing of it shows before.
    void openFrameWaits()
    {
        const QAudioFormat format = formatOf(QAudioFormat::Float, 2);
        const QByteArray bytes = recording(format, 2);
        PcmFrameDecoder decoder(format);
        QCOMPARE(decoder.decode(QByteArrayView(bytes).first(6)).size(), std::size_t(0));
        QCOMPARE(decoder.pendingBytes(), qsizetype(6));
        const std::vector<float> rest = decoder.decode(QByteArrayView(bytes).sliced(6));
        QCOMPARE(rest, (std::vector<float>{sampleOf(0, 0), sampleOf(0, 1), sampleOf(1, 0), sampleOf(1, 1)}));
    }
};

QTEST_MAIN(TestPcmFrameDecoder)
#include "test_pcmframedecoder.moc"
