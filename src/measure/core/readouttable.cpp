/*
 * Turns computed readouts into labelled rows of text in the program's language, and those rows
 * into one block of plain text. Each number passes through number(), which rounds it, before a
 * unit or a noun is joined to it; rows() wraps this in small converters that give a value in the
 * chosen units and again in the other ones. Which rows appear depends on whether the figure has a
 * ratio, whether it is an ellipse, and on the kind of the sum. No state is kept between calls, and
 * text() only lays out what rows() returns.
 */
#include "measure/core/readouttable.h"

#include "base/numberformat.h"
#include "base/rounding.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace vortella::measure {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kDegrees = 180 / std::numbers::pi;
constexpr int kSignificant = 6;
// Below this part of the size it belongs to, a value is rounding noise (sin π is 1.2e-16).
constexpr double kNoise = 1e-12;

using Part = ReadoutRow::Part;

} // namespace

QString ReadoutTable::number(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("∞");
    // Zero has no logarithm, so it must leave before the exponent is taken.
    if (value == 0)
        return formatNumber(0);
    // Six significant digits: enough to check a reading, few enough to read.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // The exponent is that of the leading digit: 1234.5678 has exponent 3, so 5 - 3 = 2 decimals
    // give 1234.57, while 0.5 has exponent -1 and gets 6.
    const int decimals = kSignificant - 1 - exponent;
    long double shown = value;
    // Large numbers have negative decimals and are rounded to a whole power of ten: 12345678 gives
    // -2, the unit is 100, and the result 12345700. Sizes below 1e-13 need more than 18 decimals
    // and are scaled up before rounding instead.
    if (decimals >= 0 && decimals <= 18) {
        shown = roundToDecimals(value, decimals);
    } else if (decimals < 0) {
        const long double unit = std::pow(10.0L, -decimals);
        shown = roundHalfEven(value / unit) * unit;
    } else {
        const long double unit = std::pow(10.0L, decimals);
        shown = roundHalfEven(value * unit) / unit;
    }
    return formatNumber(shown);
}

QString ReadoutTable::number(double value, double scale)
{
    // With scale 5 the limit is 5e-12, so a chord of 6e-16 reads as 0. A scale of 0 leaves the
    // value as it is.
    return number(std::fabs(value) <= kNoise * std::fabs(scale) ? 0.0 : value);
}

namespace {

// A value in the chosen units and the same in the other ones; other stays empty when there is
// nothing to convert.
struct Shown
{
    QString value, other;
};

QString withUnit(double value, const QString &unit)
{
    // "45°", but "45 град.", "0,5 рад/с".
    const bool sign = unit.startsWith(QChar(0x00B0));
    return ReadoutTable::number(value) + (sign ? QString() : QStringLiteral(" ")) + unit;
}

} // namespace

QString ReadoutTable::partTitle(Part part)
{
    return part == Part::Perpendicular ? tr("Перпендикулярное сложение (фигура: a1 по горизонтали, a2 по вертикали)")
                                       : tr("Параллельное сложение (сумма a1(t) + a2(t))");
}

QString ReadoutTable::shapeName(const Readouts &r)
{
    const Perpendicular &f = r.perpendicular;
    // Stays empty without a ratio. The three shapes that insert it (Figure, OpenCurve, Turning)
    // are assigned by measurePerpendicular() after it has set the ratio.
    const QString ratio =
        f.ratio ? QStringLiteral("%1 : %2").arg(f.ratio->p).arg(f.ratio->q) : QString();
    switch (f.shape) {
    case Shape::Point:
        return tr("точка: оба колебания стоят на месте");
    case Shape::AxisLine:
        return tr("отрезок, параллельный оси: одно из колебаний стоит на месте");
    case Shape::Line:
        return tr("отрезок прямой (колебания в фазе или в противофазе)");
    case Shape::Circle:
        return tr("окружность");
    case Shape::Ellipse:
        return tr("эллипс");
    case Shape::Figure:
        return tr("замкнутая кривая %1").arg(ratio);
    case Shape::OpenCurve:
        return tr("незамкнутая кривая %1: проходится туда и обратно").arg(ratio);
    case Shape::Turning:
        return tr("кривая, близкая к %1, медленно меняет форму").arg(ratio);
    case Shape::NotClosing:
        return tr("не замыкается: рядом нет отношения p : q с p, q до %1").arg(kMaxTerm);
    }
    // Reached only by a value outside the enumeration. The switch has no default, so compilers can
    // warn when a new shape lacks its name.
    return QString();
}

QString ReadoutTable::cycles(double count)
{
    // Russian counts whole cycles in three forms: 1 цикл, 2 цикла, 5 циклов; a part of a
    // cycle is "цикла" (0,5 цикла).
    const QString shown = number(count);
    // The noun is chosen from the rounded text, not from count, so that it agrees with what is
    // read. Text with a decimal separator, or "∞", does not parse as an integer and takes the form
    // for a part.
    bool whole = false;
    const qlonglong n = shown.toLongLong(&whole);
    if (!whole)
        return tr("%1 цикла").arg(shown);
    const qlonglong last = std::llabs(n) % 10, lastTwo = std::llabs(n) % 100;
    if (n == 1)
        return tr("1 цикл");
    // The last digit decides, except in the teens: 21 gives "цикл" and 22 "цикла", but 11 and 12
    // fall through to "циклов". 1 is handled apart so that a translation can use a true singular
    // there and a plural for 21.
    if (last == 1 && lastTwo != 11)
        return tr("%1 цикл", "21, 31, … cycles").arg(shown);
    // Same source text as for a part of a cycle, so both share one translation.
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return tr("%1 цикла").arg(shown);
    return tr("%1 циклов", "0, 5 … 20 cycles").arg(shown);
}

QString ReadoutTable::periods(double count)
{
    // "1 period", "2 periods", "0.5 periods" in English; Russian abbreviates alike ("1 пер.").
    const QString shown = number(count);
    // Compares the rounded text, so 1.0000001 also takes the singular.
    if (shown == QLatin1String("1"))
        return tr("1 пер.", "one period");
    return tr("%1 пер.", "periods but one").arg(shown);
}

std::vector<ReadoutRow> ReadoutTable::rows(const Readouts &r, const DisplayUnits &u)
{
    const QString hz = tr("Гц"), radPerS = tr("рад/с"), seconds = tr("с"), degrees = tr("град."), radians = tr("рад");
    // A frequency given in Hz, a time in seconds, an angle in radians, in the chosen units first.
    auto frequency = [&](double f) -> Shown {
        // With circular set, 0.5 Hz gives 3.14159 rad/s as the value and 0.5 Hz as the other.
        const QString w = withUnit(f * kTwoPi, radPerS), h = withUnit(f, hz);
        return u.circular ? Shown{w, h} : Shown{h, w};
    };
    auto time = [&](double s) -> Shown {
        const QString sec = withUnit(s, seconds);
        // Without a positive period there is nothing to divide by, so seconds are shown alone even
        // when periods are asked for. With a period of 2 s, 4 s reads as 2 periods.
        if (!(u.period > 0))
            return {sec, QString()};
        const QString per = ReadoutTable::periods(s / u.period);
        return u.periods ? Shown{per, sec} : Shown{sec, per};
    };
    auto angle = [&](double rad) -> Shown {
        // A half turn is the size of every angle here.
        if (std::fabs(rad) <= kNoise * std::numbers::pi)
            rad = 0;
        // Noise is cleared before the conversion, so degrees and radians both read 0.
        const QString d = withUnit(rad * kDegrees, degrees), x = withUnit(rad, radians);
        return u.radians ? Shown{x, d} : Shown{d, x};
    };

    std::vector<ReadoutRow> rows;
    // Appends one row. The order of the calls below is the order on display, and all rows of one
    // part must stay together because text() starts a heading at each change of part.
    auto add = [&rows](Part part, const char *key, const QString &name, const Shown &shown,
                       const QString &formula) {
        rows.push_back({part, QString::fromLatin1(key), name, shown.value, shown.other, formula});
    };
    auto plain = [](const QString &text) { return Shown{text, QString()}; };

    const Perpendicular &f = r.perpendicular;
    const auto P = Part::Perpendicular;
    add(P, "shape", tr("Фигура"), plain(shapeName(r)),
        tr("Отношение частот ищется среди p : q с p и q не больше %1; фигура "
           "замыкается, если за время tmax − tmin её фаза уходит меньше чем на %2 цикла")
            .arg(kMaxTerm)
            .arg(number(kClosingDrift)));
    // Without a ratio the period and drift fields keep their defaults of 0, which would read as
    // measurements.
    if (f.ratio) {
        const QString ratio = QStringLiteral("%1 : %2").arg(f.ratio->p).arg(f.ratio->q);
        add(P, "ratio", tr("Отношение частот w1 : w2"),
            plain(f.closes ? ratio : tr("около %1").arg(ratio)),
            tr("w1 : w2 = p : q. Фигура касается каждой из боковых сторон своего "
               "прямоугольника p раз, верхней и нижней — q раз"));
        add(P, "figurePeriod", tr("Период фигуры"), time(f.figurePeriod),
            tr("T = 2π·q / w2 = 2π·p / w1"));
        add(P, "periodsShown", tr("Периодов фигуры на интервале"), plain(number(f.periodsShown)),
            tr("(tmax − tmin) / T"));
        // driftPeriod is empty when the drift was within rounding and set to 0, as 2π / 0 would
        // have no finite value.
        add(P, "driftPeriod", tr("Период дрейфа"),
            f.driftPeriod ? time(*f.driftPeriod) : plain(tr("нет: отношение точное")),
            tr("2π / |q·w1 − p·w2|: за это время фигура проходит все свои формы и "
               "возвращается к начальной"));
        add(P, "driftOverInterval", tr("Дрейф фазы на интервале"),
            plain(cycles(f.driftOverInterval)),
            tr("|q·w1 − p·w2|·(tmax − tmin) / 2π; меньше %1 цикла — фигура замкнута")
                .arg(number(kClosingDrift)));
    }
    if (const auto &e = f.ellipse) {
        add(P, "deltaPhi", tr("Разность фаз Δφ"), angle(e->deltaPhi),
            tr("Δφ = fi2 − fi1, приведённая к промежутку (−180°, 180°]"));
        // Kept for a line, which has no sense of travel. For Δφ = 90° clockwise is true, so the
        // picture's sense is the opposite one.
        QString sense = tr("нет (отрезок)");
        if (const auto onPicture = e->clockwiseOnPicture())
            sense = *onPicture ? tr("по часовой стрелке") : tr("против часовой стрелки");
        add(P, "clockwise", tr("Обход на рисунке при Alfa = Beta = 0"), plain(sense),
            tr("При a1 вправо и a2 вверх обход идёт по часовой стрелке, когда 0 < Δφ < 180°. "
               "Ортогональная проекция при Alfa = Beta = 0 откладывает a1 влево, поэтому "
               "на ней направление обратное: так различаются +Δφ и −Δφ"));
        // The minor axis is judged against the major one: amplitudes 1 and 1 in antiphase leave
        // about 1e-16 beside 1.41, shown as 0.
        add(P, "semiAxes", tr("Полуоси эллипса"),
            plain(QStringLiteral("%1; %2").arg(number(e->semiMajor), number(e->semiMinor, e->semiMajor))),
            tr("Квадратные корни собственных значений матрицы [[A1², A1·A2·cos Δφ], "
               "[A1·A2·cos Δφ, A2²]]"));
        // A circle has no major axis to measure from. For A1 = 2, A2 = 1, Δφ = 0 the tilt is
        // ½·atan2(4, 3), shown as 26.5651 degrees.
        add(P, "tilt", tr("Наклон большой оси к оси a1"),
            e->tilt ? angle(*e->tilt) : plain(tr("нет (окружность)")),
            tr("½·atan2(2·A1·A2·cos Δφ, A1² − A2²), от оси a1 к оси a2. Ортогональная проекция при "
               "Alfa = Beta = 0 откладывает a1 влево: положительный наклон идёт там вверх влево"));
        add(P, "chord", tr("Хорда на оси a1: X0 и Xmax"),
            plain(QStringLiteral("X0 = %1; Xmax = %2").arg(number(e->chord, e->chordMax), number(e->chordMax))),
            tr("X0 = |A1·sin Δφ|, Xmax = |A1|; sin |Δφ| = X0 / Xmax"));
    }

    const Parallel &s = r.parallel;
    const auto S = Part::Parallel;
    switch (s.kind) {
    // Also covers both oscillations standing still: the amplitude is then 0 and the offset in the
    // formula is the whole sum.
    case Parallel::Kind::Single:
        add(S, "amplitude", tr("Амплитуда суммы"), plain(number(s.amplitude)),
            tr("Одно из колебаний стоит на месте: сумма — другое колебание, смещённое на %1")
                .arg(number(s.offset)));
        break;
    case Parallel::Kind::Equal:
        add(S, "amplitude", tr("Амплитуда суммы"), plain(number(s.amplitude)),
            tr("A = √(A1² + A2² + 2·A1·A2·cos Δφ)"));
        add(S, "phase", tr("Начальная фаза суммы"), angle(s.phase),
            tr("φ = atan2(A1·sin fi1 + A2·sin fi2, A1·cos fi1 + A2·cos fi2)"));
        break;
    // Also reached by a 1 : 1 ratio that drifts too far to close: 10 and 10.1 Hz over 10 s drift a
    // whole cycle and give a beat period of 10 s.
    case Parallel::Kind::Beats:
        add(S, "beatFrequency", tr("Частота биений"), frequency(s.beatFrequency),
            tr("f биений = |f1 − f2|"));
        add(S, "beatPeriod", tr("Период биений"), time(s.beatPeriod),
            tr("T биений = 1 / |f1 − f2|: время от одного наибольшего размаха суммы до "
               "следующего"));
        add(S, "carrier", tr("Несущая частота"), frequency(s.carrier), tr("(f1 + f2) / 2"));
        add(S, "envelope", tr("Огибающая: от и до"),
            plain(QStringLiteral("%1 … %2").arg(number(s.envelopeMin), number(s.envelopeMax))),
            tr("Размах суммы меняется от |A1 − A2| до A1 + A2"));
        add(S, "beatsShown", tr("Периодов биений на интервале"), plain(number(s.beatsShown)),
            tr("(tmax − tmin)·|f1 − f2|"));
        break;
    }
    return rows;
}

QString ReadoutTable::text(const Readouts &r, const DisplayUnits &u)
{
    QString text;
    // Empty until the first row, so that row gets its heading but no blank line before it.
    std::optional<Part> part;
    for (const ReadoutRow &row : rows(r, u)) {
        if (row.part != part) {
            if (part)
                text += QLatin1Char('\n');
            part = row.part;
            text += partTitle(row.part) + QLatin1Char('\n');
        }
        // The two-argument arg() replaces both places at once, so a percent sign with a digit
        // inside a name is not taken for a place.
        text += QStringLiteral("  %1: %2").arg(row.name, row.value);
        if (!row.other.isEmpty())
            text += QStringLiteral(" (%1)").arg(row.other);
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace vortella::measure
