/*
 * Joins the bytes left from the previous read with the new ones, converts the whole frames and
 * keeps the remainder for the next call.
 */
#include "measure/pcmframedecoder.h"

#include <algorithm>

namespace vortella {

std::vector<float> PcmFrameDecoder::decode(QByteArrayView bytes)
{
    const int channels = m_format.channelCount();
    const int width = m_format.bytesPerSample();
    // A default-made format gives zero here, which would otherwise be divided by below.
    if (channels < 1 || width < 1)
        return {};
    const qsizetype frameBytes = qsizetype(channels) * width;
    // The frame the last read left open, completed from the front of this one.
    QByteArray joined;
    if (!m_partial.isEmpty()) {
        joined = m_partial;
        joined.append(bytes.data(), bytes.size());
        // The view now points into joined, which is therefore declared outside this block.
        bytes = joined;
        m_partial.clear();
    }
    const qsizetype frames = bytes.size() / frameBytes;
    std::vector<float> interleaved(std::size_t(frames) * 2);
    for (qsizetype f = 0; f < frames; ++f) {
        const char *frame = bytes.data() + f * frameBytes;
        for (int c = 0; c < 2; ++c)
            interleaved[std::size_t(f) * 2 + c] =
                m_format.normalizedSampleValue(frame + std::min(c, channels - 1) * width);
    }
    // With 4-byte frames, 10 bytes give 2 frames and leave 2 bytes waiting.
    const qsizetype rest = bytes.size() - frames * frameBytes;
    if (rest > 0)
        m_partial = QByteArray(bytes.data() + frames * frameBytes, rest);
    return interleaved;
}

} // namespace vortella
