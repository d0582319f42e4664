#pragma once

#include <QIODevice>

#include <cstdint>
#include <vector>

namespace vortella {

class ToneGenerator;

// A read-only stream of the generator's samples for an audio output that pulls them: each
// read computes just the frames asked for. After the sound comes a short silence before the
// stream ends, so an output stopped at the end loses nothing of the sound it still holds.
class ToneDevice : public QIODevice
{
    Q_OBJECT

public:
    static constexpr std::int64_t kTailFrames = 48000 / 4;  // a quarter of a second

    explicit ToneDevice(ToneGenerator &generator, QObject *parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool atEnd() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    ToneGenerator &m_generator;
    std::vector<std::int16_t> m_buffer;
    std::int64_t m_tailLeft = kTailFrames;
};

} // namespace vortella
