#include "sound/core/tonedevice.h"

#include "sound/core/tonegenerator.h"

#include <algorithm>
#include <cstring>

namespace vortella {

namespace {

// What one read may hand out when the sound has no end: enough for any output's buffer.
constexpr qint64 kOpenEndedBytes = qint64(1) << 20;

} // namespace

ToneDevice::ToneDevice(ToneGenerator &generator, QObject *parent)
    : QIODevice(parent), m_generator(generator)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 ToneDevice::bytesAvailable() const
{
    const qint64 frameBytes = m_generator.channelCount() * qint64(sizeof(std::int16_t));
    const std::int64_t end = m_generator.totalFrames();
    const qint64 own = end < 0 ? kOpenEndedBytes
                               : (end - m_generator.position() + m_tailLeft) * frameBytes;
    return own + QIODevice::bytesAvailable();
}

bool ToneDevice::atEnd() const
{
    return m_generator.finished() && m_tailLeft == 0;
}

qint64 ToneDevice::readData(char *data, qint64 maxSize)
{
    const qint64 frameBytes = m_generator.channelCount() * qint64(sizeof(std::int16_t));
    const qint64 frames = maxSize / frameBytes;
    if (frames == 0)
        return atEnd() ? -1 : 0;
    // The output's buffer need not be aligned for 16-bit samples.
    m_buffer.resize(static_cast<size_t>(frames * m_generator.channelCount()));
    std::int64_t done = m_generator.render(m_buffer.data(), frames);
    std::memcpy(data, m_buffer.data(), static_cast<size_t>(done * frameBytes));
    if (done < frames && m_generator.finished()) {
        const std::int64_t silence = std::min<std::int64_t>(frames - done, m_tailLeft);
        std::memset(data + done * frameBytes, 0, static_cast<size_t>(silence * frameBytes));
        m_tailLeft -= silence;
        done += silence;
    }
    // -1 tells the output the stream has ended.
    return done == 0 ? -1 : done * frameBytes;
}

} // namespace vortella
