#pragma once

#include "measure/core/readouts.h"

#include <QByteArray>
#include <QJsonObject>

namespace vortella::measure {

// The readouts for worksheets and scripts: fixed English keys, SI values (amplitudes in the
// oscillations' unit, frequencies in Hz, angles in radians, times in seconds, drift in cycles),
// null where a value does not apply (an exact ratio's drift period, an ellipse's tilt when it
// is a circle). Shapes and kinds by fixed names ("ellipse", "turning", "beats").
//
// {"inputs": {"A1", "f1", "fi1", "A2", "f2", "fi2", "tmin", "tmax"},
//  "perpendicular": {"shape", "ratio": {"p", "q"} | null, "closes", "figurePeriod",
//                    "periodsShown", "driftPeriod", "driftOverInterval",
//                    "ellipse": {"deltaPhi", "clockwise", "clockwiseOnPicture", "semiMajor",
//                                "semiMinor", "tilt", "chord", "chordMax"} | null},
//  "parallel": {"kind", "amplitude", "phase", "offset", "beatFrequency", "beatPeriod",
//               "carrier", "envelopeMin", "envelopeMax", "beatsShown"}}
QJsonObject readoutsJson(const Readouts &readouts);
// The same as indented UTF-8 text ending in a line break.
QByteArray readoutsJsonText(const Readouts &readouts);

// The fixed names of the shapes and kinds.
const char *shapeKey(Shape shape);
const char *kindKey(Parallel::Kind kind);

} // namespace vortella::measure
