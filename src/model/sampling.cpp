#include "model/sampling.h"

#include "model/extendedsine.h"
#include "platform/core/inputerror.h"
#include "platform/core/numberformat.h"
#include "platform/core/rounding.h"
#include "platform/core/secondcore.h"
#include "platform/core/systemmemory.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>
#include <new>

namespace vortella {

namespace {

void releaseAll(ModelState &s, bool freeMemory)
{
    for (massiv *a : s.arrays()) {
        a->clear();
        if (freeMemory)
            a->shrink_to_fit();
    }
}

void refuse(ModelState &s, const QString &message, bool freeMemory)
{
    releaseAll(s, freeMemory);
    s.StepCount = -1;
    s.DataReady = false;
    throw InputError(message);
}

// Below this many points a second thread costs more than it saves.
constexpr size_t kParallelPoints = 20000;

// Points [from, to) with the time t0 at point `from`, advanced by a running sum.
void samplePoints(ModelState &s, size_t from, size_t to, double t0)
{
    const long double A1 = s.A1, A2 = s.A2, w1 = s.w1, w2 = s.w2, fi1 = s.fi1, fi2 = s.fi2;
    const double tmin = s.tmin, step = s.Step;
    PointF3 *c1 = s.CurveA1.data(), *c2 = s.CurveA2.data(), *c3 = s.CurveA3.data();
    double t = t0;
    for (size_t i = from; i < to; ++i) {
        const long double s1 = A1 * sinExtended(w1 * t + fi1);
        const long double s2 = A2 * sinExtended(w2 * t + fi2);
        const float dt = static_cast<float>(t - tmin);
        const float f1 = static_cast<float>(s1);
        const float f2 = static_cast<float>(s2);
        c1[i] = {dt, f1, 0.0f};
        c2[i] = {dt, 0.0f, f2};
        c3[i] = {dt, f1, f2};
        t += step;
    }
}

bool worthTwoCores(size_t points)
{
    return points >= kParallelPoints && SecondCore::available();
}

// Runs first(), and second() on the other core when `parallel`, and waits for both.
template<class First, class Second>
void inParallel(bool parallel, First first, Second second)
{
    if (parallel) {
        SecondCore::run(first, second);
        return;
    }
    first();
    second();
}

// Sizes the twelve arrays to n zero points, half of them on a second core: the first touch of
// fresh memory costs more than the sampling that follows.
void sizeArrays(ModelState &s, size_t n)
{
    inParallel(
        worthTwoCores(n),
        [&] {
            for (massiv *a : {&s.CurveA1, &s.CurveA2, &s.CurveA3, &s.DimA1, &s.DimA2, &s.DimA3})
                a->resize(n);
        },
        [&] {
            for (massiv *a : {&s.OrtA1, &s.OrtA2, &s.OrtA3, &s.ViewA1, &s.ViewA2, &s.ViewA3})
                a->resize(n);
        });
}

} // namespace

std::optional<std::int32_t> stepCountFor(double tmin, double tmax, double step)
{
    const long double ratio = (static_cast<long double>(tmax) - tmin) / step;
    const auto count = roundToInt32(ratio);
    if (!count || *count < 0)
        return std::nullopt;
    return count;
}

bool arraysFitInMemory(const ModelState &s, long double points)
{
    long double wanted = 0;
    for (const massiv *a : s.arrays()) {
        const long double held = static_cast<long double>(a->capacity());
        if (points > held)
            wanted += (points - held) * sizeof(PointF3);
    }
    // Arrays that hold the room already (a sweep's frames, a build's second sampling) need
    // not ask the system.
    if (wanted == 0)
        return true;
    const auto available = availableMemoryBytes();
    return !available || wanted <= static_cast<long double>(*available);
}

QString notEnoughMemoryMessage(long double points)
{
    return QCoreApplication::translate("Sampling",
                                       "Внимание! Недостаточно памяти для %1 расчетных точек.\r"
                                       "Уменьшите интервал времени или увеличьте шаг.")
        .arg(formatNumber(points));
}

void SampleCurves(ModelState &s)
{
    ++s.Generation;
    releaseAll(s, false);

    const long double ratio = (static_cast<long double>(s.tmax) - s.tmin) / s.Step;
    const auto count = stepCountFor(s.tmin, s.tmax, s.Step);
    if (!count && ratio > 0 && std::isfinite(ratio))  // more steps than a 32-bit count holds
        refuse(s, notEnoughMemoryMessage(roundHalfEven(ratio) + 1), true);
    if (!count)
        refuse(s,
               QCoreApplication::translate(
                   "Sampling", "Внимание! Количество расчетных точек должно быть от 0 до %1.\r"
                               "Проверьте значения tmin, tmax и шага.")
                   .arg(std::numeric_limits<std::int32_t>::max()),
               false);
    s.StepCount = *count;
    const size_t n = static_cast<size_t>(s.StepCount) + 1;

    // Memory is handed out when first touched: arrays beyond what the system can give would
    // get the program killed half way through sampling, so they are refused before.
    if (!arraysFitInMemory(s, static_cast<long double>(n)))
        refuse(s, notEnoughMemoryMessage(static_cast<long double>(n)), true);
    try {
        sizeArrays(s, n);
    } catch (const std::bad_alloc &) {
        refuse(s, notEnoughMemoryMessage(static_cast<long double>(n)), true);
    }

    // The running time is a serial sum, but it is cheap; the sines are not. The upper part of
    // the points is sampled on a second core from the time the sum reaches there, so every
    // point gets exactly the value a single pass would give it.
    const size_t split = worthTwoCores(n) ? n / 2 : n;
    double tSplit = s.tmin;
    for (size_t i = 0; i < split; ++i)
        tSplit += s.Step;
    inParallel(
        split < n, [&] { samplePoints(s, 0, split, s.tmin); },
        [&] { samplePoints(s, split, n, tSplit); });

    double t = tSplit;
    for (size_t i = split; i < n; ++i)
        t += s.Step;
    s.SampleTime = t;
    s.DataReady = true;
}

} // namespace vortella
