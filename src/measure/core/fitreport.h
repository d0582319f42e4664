#pragma once

#include "measure/core/readouttable.h"
#include "measure/core/stereofit.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonObject>
#include <QString>

namespace vortella::measure {

// The fitted readouts of a recording, as text and as JSON.
class FitReport
{
    Q_DECLARE_TR_FUNCTIONS(FitReport)

public:
    // What a channel holds in a few words: "синус", "нет сигнала", "канал перегружен", "нет
    // преобладающей частоты".
    static QString statusName(ChannelFit::Status status);
    // The fixed English name of the JSON ("sine", "clipped", "silent", "noise", "noSpectrum").
    static const char *statusKey(ChannelFit::Status status);
    // A channel's line: its status, and for a sine its frequency, amplitude and phase with
    // their uncertainties ("440,000 ± 0,0001 Гц").
    static QString channelLine(const ChannelFit &channel, bool radians);

    // The window, the two channels, then the readouts' table of the fitted values with the
    // uncertainties of the ratio's drift, the phase difference and the beat frequency; in the
    // program's language.
    // `live`: the window is the input's last seconds, else a recording's first.
    static QString text(const StereoFit &fit, const DisplayUnits &units, bool live = false);
    // The measurements' JSON of the fitted values (its "inputs", "perpendicular" and
    // "parallel", null when a channel holds no sine) with "signal": {"sampleRate",
    // "duration", "left", "right", "uncertainties"}; each channel {"status", "rms", "peak",
    // "frequency", "amplitude", "phase", "offset", "frequencySigma", "amplitudeSigma",
    // "phaseSigma", "residualRms", "snrDb"} (the sine's values null without one); the
    // uncertainties {"deltaPhi", "driftRate", "beatFrequency", "ratioWithinUncertainty"}.
    // SI units as the measurements' JSON: Hz, rad, rad/s; amplitudes of full scale.
    static QJsonObject json(const StereoFit &fit);
    static QByteArray jsonText(const StereoFit &fit);
};

} // namespace vortella::measure
