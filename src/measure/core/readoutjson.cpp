/*
 * Writes the readouts of two oscillations as a JSON object with three parts: the inputs, the
 * perpendicular figure and the parallel sum. The set of keys stays the same whatever the case; a
 * value that does not apply, or that JSON can't hold, is null. Small helpers make that choice for
 * single values, and flags taken from the ratio and from the kind of sum make it for groups. The
 * text form is this same object, serialized.
 */
#include "measure/core/readoutjson.h"

#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>
#include <numbers>
#include <optional>

namespace vortella::measure {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Infinity and NaN have no form in JSON, so they are written as null.
QJsonValue number(double value)
{
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

// Keeps an absent value apart from false or zero: an empty optional is null, while a held false
// stays false.
template <typename T>
QJsonValue optional(const std::optional<T> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

} // namespace

// These names are part of the output format and are not translated; changing one breaks whoever
// reads the JSON.
const char *shapeKey(Shape shape)
{
    switch (shape) {
    case Shape::Point: return "point";
    case Shape::AxisLine: return "axisLine";
    case Shape::Line: return "line";
    case Shape::Circle: return "circle";
    case Shape::Ellipse: return "ellipse";
    case Shape::Figure: return "figure";
    case Shape::OpenCurve: return "openCurve";
    case Shape::Turning: return "turning";
    case Shape::NotClosing: return "notClosing";
    }
    // Reached only by a shape not listed above.
    return "";
}

const char *kindKey(Parallel::Kind kind)
{
    switch (kind) {
    case Parallel::Kind::Single: return "single";
    case Parallel::Kind::Equal: return "equal";
    case Parallel::Kind::Beats: return "beats";
    }
    return "";
}

QJsonObject readoutsJson(const Readouts &r)
{
    const Oscillations &o = r.input;
    // Angular frequencies leave as hertz: w1 = 880π is written as f1 = 440. The phases stay as
    // they are.
    const QJsonObject inputs{{"A1", o.A1}, {"f1", o.w1 / kTwoPi}, {"fi1", o.fi1},
                             {"A2", o.A2}, {"f2", o.w2 / kTwoPi}, {"fi2", o.fi2},
                             {"tmin", o.tmin}, {"tmax", o.tmax}};

    const Perpendicular &f = r.perpendicular;
    QJsonObject perpendicular{{"shape", shapeKey(f.shape)}, {"closes", f.closes}};
    perpendicular["ratio"] = f.ratio ? QJsonValue(QJsonObject{{"p", f.ratio->p}, {"q", f.ratio->q}})
                                     : QJsonValue(QJsonValue::Null);
    // The period, the periods shown and the drift over the interval belong to a ratio; without one
    // they are null rather than leftover numbers.
    const bool rated = f.ratio.has_value();
    perpendicular["figurePeriod"] = rated ? number(f.figurePeriod) : QJsonValue::Null;
    perpendicular["periodsShown"] = rated ? number(f.periodsShown) : QJsonValue::Null;
    // Carries its own absence, so it is not tied to the ratio here.
    perpendicular["driftPeriod"] = optional(f.driftPeriod);
    perpendicular["driftOverInterval"] = rated ? number(f.driftOverInterval) : QJsonValue::Null;
    if (const auto &e = f.ellipse) {
        perpendicular["ellipse"] = QJsonObject{
            {"deltaPhi", e->deltaPhi}, {"clockwise", optional(e->clockwise)},
            {"clockwiseOnPicture", optional(e->clockwiseOnPicture())},
            {"semiMajor", e->semiMajor}, {"semiMinor", e->semiMinor},
            {"tilt", optional(e->tilt)}, {"chord", e->chord}, {"chordMax", e->chordMax}};
    } else {
        // Null in place of the whole object, so readers test one key and not each field.
        perpendicular["ellipse"] = QJsonValue::Null;
    }

    const Parallel &s = r.parallel;
    // Splits the sum's fields into two groups. Beats fill the beat frequency, period, carrier and
    // count and leave amplitude and phase null; the other kinds do the reverse. The offset and the
    // envelope's limits are written for both.
    const bool beats = s.kind == Parallel::Kind::Beats;
    const auto ifBeats = [beats](double v) { return beats ? number(v) : QJsonValue(QJsonValue::Null); };
    const QJsonObject parallel{
        {"kind", kindKey(s.kind)},
        {"amplitude", beats ? QJsonValue(QJsonValue::Null) : number(s.amplitude)},
        {"phase", beats ? QJsonValue(QJsonValue::Null) : number(s.phase)},
        {"offset", number(s.offset)},
        {"beatFrequency", ifBeats(s.beatFrequency)},
        {"beatPeriod", ifBeats(s.beatPeriod)},
        {"carrier", ifBeats(s.carrier)},
        {"envelopeMin", number(s.envelopeMin)},
        {"envelopeMax", number(s.envelopeMax)},
        {"beatsShown", ifBeats(s.beatsShown)}};

    return {{"inputs", inputs}, {"perpendicular", perpendicular}, {"parallel", parallel}};
}

QByteArray readoutsJsonText(const Readouts &r)
{
    // Indented, so the text can be read by people as well as parsed.
    return QJsonDocument(readoutsJson(r)).toJson(QJsonDocument::Indented);
}

} // namespace vortella::measure
