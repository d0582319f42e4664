#pragma once

// A sound input the tests script: its devices, whether it opens, and the samples it delivers.

#include "measure/signalinput.h"

#include <cmath>
#include <numbers>

namespace vortella::testing {

class ScriptedSignalInput : public SignalInput
{
public:
    QList<Device> deviceList{{"line-in", QStringLiteral("Line in")}};
    bool opens = true;
    bool isRunning = false;
    int starts = 0;

    QList<Device> devices() const override { return deviceList; }
    bool start(const QByteArray &) override
    {
        ++starts;
        if (!opens) {
            emit failed(QStringLiteral("scripted refusal"));
            return false;
        }
        isRunning = true;
        return true;
    }
    void stop() override { isRunning = false; }
    bool running() const override { return isRunning; }
    double sampleRate() const override { return 48000; }

    // `seconds` of two sines (amplitude of full scale, Hz, rad), in blocks of 20 ms, from the
    // frame `from` on; a channel of amplitude 0 is silent, one above 1 is clipped.
    void deliver(double seconds, double a1, double f1, double fi1, double a2, double f2,
                 double fi2, long from = 0)
    {
        const long frames = std::lround(seconds * 48000);
        const double w = 2 * std::numbers::pi / 48000;
        for (long start = 0; start < frames; start += 960) {
            std::vector<float> block;
            for (long n = start; n < std::min(frames, start + 960); ++n) {
                const double t = double(n + from);
                block.push_back(float(std::clamp(a1 * std::sin(w * f1 * t + fi1), -1.0, 1.0)));
                block.push_back(float(std::clamp(a2 * std::sin(w * f2 * t + fi2), -1.0, 1.0)));
            }
            emit samplesArrived(block);
        }
    }
};

} // namespace vortella::testing
