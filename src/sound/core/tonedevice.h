#pragma once

#include <QIODevice>

#include <cstdint>
#include <vector>

namespace vortella {

class ToneGenerator;

// A read-only stream of the generator's samples for an audio output that pulls them: each
// read computes just the frames asked for, and the stream ends with the sound.
class ToneDevice : public QIODevice
{
    Q_OBJECT

public:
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
};

} // namespace vortella
