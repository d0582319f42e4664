/*
 * Turns a stereo fit into a translated text report and into JSON with fixed English keys. Both
 * start from the same fit and differ in their handling of gaps: the text leaves out a line that
 * has no value, while the JSON keeps its keys and writes null. In the text, values with an
 * uncertainty go through plusMinus(), which rounds both to the digits the fit supports. Angles are
 * kept in radians and turned into degrees only for the text, when the display units ask for it.
 */
#include "measure/core/fitreport.h"

#include "measure/core/readoutjson.h"

#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>
#include <numbers>

namespace vortella::measure {

namespace {

constexpr double kDegrees = 180 / std::numbers::pi;

// JSON has no infinity or NaN, so these become null. The text uses ReadoutTable::number() instead,
// which yields a string.
QJsonValue number(double value)
{
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

// The place of an uncertainty's second significant digit: it is shown to there, and the value
// with it, so no digit of the value is shown that the fit cannot tell.
double lastPlace(double uncertainty)
{
    // For 0.0123 the logarithm is about -1.9, its floor -2, and the place 10^-3 = 0.001. The
    // argument must be above zero.
    return std::pow(10.0, std::floor(std::log10(uncertainty)) - 1);
}

QString plusMinus(double value, double uncertainty, const QString &unit)
{
    // A degree sign follows its number directly, any other unit after a space, and an empty unit
    // adds nothing.
    const bool sign = unit.startsWith(QChar(0x00B0));
    QString shownValue = ReadoutTable::number(value), shownSigma = QStringLiteral("0");
    // Zero has no logarithm, so without this check there would be no place to round to.
    if (uncertainty > 0 && std::isfinite(uncertainty)) {
        const double place = lastPlace(uncertainty);
        // The uncertainty is rounded up, so it is not understated, and the value to the nearest
        // step: 440.12345 with 0.0123 is shown as 440.123 ± 0.013.
        shownSigma = ReadoutTable::number(std::ceil(uncertainty / place) * place);
        shownValue = ReadoutTable::number(std::nearbyint(value / place) * place);
    }
    return QStringLiteral("%1 ± %2%3%4")
        .arg(shownValue, shownSigma, sign || unit.isEmpty() ? QString() : QStringLiteral(" "), unit);
}

QJsonObject channelJson(const ChannelFit &c)
{
    QJsonObject o{{"status", FitReport::statusKey(c.status)}, {"rms", c.rms}, {"peak", c.peak}};
    // Runs parallel to values below: a key added or moved here needs the same change there, or
    // numbers land under wrong names.
    const char *keys[] = {"frequency", "amplitude", "phase", "offset", "frequencySigma",
                          "amplitudeSigma", "phaseSigma", "residualRms", "snrDb"};
    if (const auto &s = c.sine) {
        const double values[] = {s->frequency, s->amplitude, s->phase, s->offset,
                                 s->frequencySigma, s->amplitudeSigma, s->phaseSigma,
                                 s->residualRms, s->snrDb};
        for (std::size_t i = 0; i < std::size(keys); ++i)
            o[keys[i]] = number(values[i]);
    } else {
        // Without a sine the same keys are written as null, so a reader finds one set of fields
        // for every channel.
        for (const char *key : keys)
            o[key] = QJsonValue::Null;
    }
    return o;
}

} // namespace

const char *FitReport::statusKey(ChannelFit::Status status)
{
    switch (status) {
    case ChannelFit::Status::Sine: return "sine";
    case ChannelFit::Status::Clipped: return "clipped";
    case ChannelFit::Status::Silent: return "silent";
    case ChannelFit::Status::Noise: return "noise";
    case ChannelFit::Status::NoSpectrum: return "noSpectrum";
    }
    // Reached only by a status not listed above. With no default case, compilers can warn when a
    // new status is left out.
    return "";
}

QString FitReport::statusName(ChannelFit::Status status)
{
    switch (status) {
    case ChannelFit::Status::Sine: return tr("синус");
    case ChannelFit::Status::Clipped: return tr("канал перегружен");
    case ChannelFit::Status::Silent: return tr("нет сигнала");
    case ChannelFit::Status::Noise: return tr("нет преобладающей частоты");
    case ChannelFit::Status::NoSpectrum: return tr("в этой сборке нет спектрального анализа");
    }
    return {};
}

QString FitReport::channelLine(const ChannelFit &c, bool radians)
{
    // The status alone explains why there are no numbers.
    if (!c.sine)
        return statusName(c.status);
    const SineFit &s = *c.sine;
    // Value and uncertainty take the same factor: 0.5 rad with 0.01 rad becomes about 28.65° with
    // 0.57°, before rounding.
    const double scale = radians ? 1.0 : kDegrees;
    const QString angle = radians ? tr("рад") : QStringLiteral("°");
    QString line = tr("частота %1, амплитуда %2 полной шкалы, фаза %3")
                       .arg(plusMinus(s.frequency, s.frequencySigma, tr("Гц")),
                            plusMinus(s.amplitude, s.amplitudeSigma, QString()),
                            plusMinus(s.phase * scale, s.phaseSigma * scale, angle));
    // A clipped channel can still hold a fitted sine; its numbers are then shown with the overload
    // named behind them.
    if (c.status == ChannelFit::Status::Clipped)
        line += QStringLiteral(" (%1)").arg(statusName(c.status));
    return line;
}

QString FitReport::text(const StereoFit &fit, const DisplayUnits &units, bool live)
{
    // Both wordings take the duration as %1 and the rate as %2, so one arg() call serves either.
    const QString window = live ? tr("Окно анализа: последние %1 с, %2 Гц")
                                : tr("Окно анализа: %1 с от начала записи, %2 Гц");
    QString out = window.arg(ReadoutTable::number(fit.duration), ReadoutTable::number(fit.sampleRate))
                  + QLatin1Char('\n');
    // A duration of exactly zero stands for a recording too short to analyse; the channel lines
    // are skipped.
    if (fit.duration == 0)
        return out + tr("Запись слишком коротка для анализа") + QLatin1Char('\n');
    out += tr("Левый канал (a1): %1").arg(channelLine(fit.left, units.radians)) + QLatin1Char('\n');
    out += tr("Правый канал (a2): %1").arg(channelLine(fit.right, units.radians)) + QLatin1Char('\n');
    // Without readouts the report ends here, with the channel lines as its explanation.
    if (!fit.readouts)
        return out;
    out += QLatin1Char('\n') + ReadoutTable::text(*fit.readouts, units);
    // The blank line before the next section depends on the table ending in a line break.
    if (!out.endsWith(QLatin1Char('\n')))
        out += QLatin1Char('\n');

    // The uncertainties of what the readouts derive, one sigma from the residuals.
    out += QLatin1Char('\n') + tr("Погрешности (одно стандартное отклонение, по остаткам подгонки)")
           + QLatin1Char('\n');
    const Readouts &r = *fit.readouts;
    const Perpendicular &f = r.perpendicular;
    // p and q are filled in first, one by one; the two strings then go in with a single call, so a
    // percent sign within one of them is not taken for a place marker.
    if (f.ratio)
        out += tr("Уход от отношения %1 : %2: %3 (%4)")
                   .arg(f.ratio->p).arg(f.ratio->q)
                   .arg(plusMinus(f.driftRate, fit.sigma.driftRate, tr("рад/с")),
                        fit.ratioWithinUncertainty ? tr("в пределах погрешности: отношение точное")
                                                   : tr("больше погрешности: фигура поворачивается"))
               + QLatin1Char('\n');
    if (f.ellipse) {
        const double scale = units.radians ? 1.0 : kDegrees;
        out += tr("Разность фаз: %1")
                   .arg(plusMinus(f.ellipse->deltaPhi * scale, fit.sigma.deltaPhi * scale,
                                  units.radians ? tr("рад") : QStringLiteral("°")))
               + QLatin1Char('\n');
    }
    // Only beats have a beat frequency worth a line; other sums leave it out.
    if (r.parallel.kind == Parallel::Kind::Beats)
        out += tr("Частота биений: %1")
                   .arg(plusMinus(r.parallel.beatFrequency, fit.sigma.beatFrequency, tr("Гц")))
               + QLatin1Char('\n');
    return out;
}

QJsonObject FitReport::json(const StereoFit &fit)
{
    QJsonObject o;
    if (fit.readouts) {
        // Assigned before "signal" is added, since the assignment replaces the whole object.
        o = readoutsJson(*fit.readouts);
    } else {
        // The same three keys as with readouts, so readers need not test whether they exist.
        o["inputs"] = QJsonValue::Null;
        o["perpendicular"] = QJsonValue::Null;
        o["parallel"] = QJsonValue::Null;
    }
    const bool fitted = fit.readouts.has_value();
    const auto ifFitted = [fitted](double v) { return fitted ? number(v) : QJsonValue(QJsonValue::Null); };
    // The check of fitted must come first: it keeps an empty readouts from being dereferenced. The
    // same order guards the ellipse below.
    const bool rated = fitted && fit.readouts->perpendicular.ratio;
    // A phase difference needs an ellipse, and the drift and its verdict need a ratio; otherwise
    // they are null.
    o["signal"] = QJsonObject{
        {"sampleRate", fit.sampleRate},
        {"duration", fit.duration},
        {"left", channelJson(fit.left)},
        {"right", channelJson(fit.right)},
        {"uncertainties",
         QJsonObject{{"deltaPhi", fitted && fit.readouts->perpendicular.ellipse
                                      ? number(fit.sigma.deltaPhi) : QJsonValue(QJsonValue::Null)},
                     {"driftRate", rated ? number(fit.sigma.driftRate) : QJsonValue(QJsonValue::Null)},
                     {"beatFrequency", ifFitted(fit.sigma.beatFrequency)},
                     {"ratioWithinUncertainty",
                      rated ? QJsonValue(fit.ratioWithinUncertainty) : QJsonValue(QJsonValue::Null)}}}};
    return o;
}

QByteArray FitReport::jsonText(const StereoFit &fit)
{
    return QJsonDocument(json(fit)).toJson(QJsonDocument::Indented);
}

} // namespace vortella::measure
