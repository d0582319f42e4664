#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QByteArrayView>

#include <vector>

namespace vortella {

// A sound card's bytes as stereo frames in full-scale units, interleaved left then right (a
// mono input on both sides, channels past the second left out). The device hands its bytes
// over in reads of any length: one may end inside a frame, whose bytes then wait for the rest
// in the next read, so no sample is lost and every frame starts on its first channel.
class PcmFrameDecoder
{
public:
    PcmFrameDecoder() = default;
    explicit PcmFrameDecoder(const QAudioFormat &format) : m_format(format) {}

    // The frames these bytes complete, after those of earlier reads.
    std::vector<float> decode(QByteArrayView bytes);
    // The bytes of a frame begun but not yet complete.
    qsizetype pendingBytes() const { return m_partial.size(); }

private:
    QAudioFormat m_format;
    QByteArray m_partial;
};

} // namespace vortella
