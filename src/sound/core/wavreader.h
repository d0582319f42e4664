#pragma once

#include <QCoreApplication>
#include <QString>

#include <vector>

namespace vortella {

// A stereo recording read from a WAV file: the left and right channels in full-scale units
// (a 16-bit sample over 32768), at its sample rate.
struct StereoRecording
{
    double sampleRate = 0;  // Hz
    std::vector<float> left, right;
};

// Reads a stereo PCM WAV file of 16, 24 or 32 bits, or of 32-bit floats: its first `seconds`
// (all of it for a negative value). On failure `failure` says why in the program's language and the
// recording is empty: not a WAV file, another encoding, not two channels, no frames, an implausible sample rate, cut short.
class WavReader
{
    Q_DECLARE_TR_FUNCTIONS(WavReader)

public:
    // The sample rates a sound recording can have, Hz: outside them the header is damaged.
    static constexpr quint32 kLowestRate = 8000;
    static constexpr quint32 kHighestRate = 384000;

    static StereoRecording read(const QString &path, double seconds, QString &failure);
};

} // namespace vortella
