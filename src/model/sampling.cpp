#include "model/sampling.h"

#include "model/extendedsine.h"
#include "model/samplestream.h"
#include "base/inputerror.h"
#include "base/numberformat.h"
#include "base/rounding.h"
#include "platform/secondcore.h"
#include "platform/systemmemory.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

namespace vortella {

namespace {

void releaseAll(ModelState &s, bool freeMemory)
{
    for (PointArray *a : s.arrays()) {
        a->clear();
        if (freeMemory)
            a->shrink_to_fit();
    }
}

void refuse(ModelState &s, const QString &message, bool freeMemory)
{
    releaseAll(s, freeMemory);
    s.curvesStreamed = false;
    s.curvesTransformed = false;
    s.stepCount = -1;
    s.dataReady = false;
    throw InputError(message);
}

// Below this many points a second thread costs more than it saves.
constexpr size_t kParallelPoints = 20000;

// The work arrays that a sampling zeroes: those that kept their memory (new points in them
// are unset); new large arrays come zeroed.
struct WorkToZero
{
    std::array<PointArray *, 9> arrays{};
    size_t count = 0;
};

// What a sampling reads, taken when it starts: a handler run between its blocks may change the
// model's values, never the points of a sampling under way.
struct SampleInputs
{
    double A1, w1, fi1, A2, w2, fi2, tmin, step;
    PointF3 *c1, *c2, *c3;
};

// Points [from, to) with the time t0 at point `from`, advanced by a running sum, in blocks: the
// times of a block first, then both sines over the block (vectorised), then the points, and
// the same block of the work arrays to zero zeroed on the same core. Returns the time after
// the last point.
double samplePoints(const SampleInputs &in, const WorkToZero &zero, size_t from, size_t to,
                    double t0)
{
    constexpr size_t kBlock = 512;
    const double tmin = in.tmin, step = in.step;
    PointF3 *c1 = in.c1, *c2 = in.c2, *c3 = in.c3;
    double times[kBlock];
    float a1[kBlock], a2[kBlock];
    double t = t0;
    for (size_t b = from; b < to; b += kBlock) {
        const size_t m = std::min(kBlock, to - b);
        for (size_t j = 0; j < m; ++j) {
            times[j] = t;
            t += step;
        }
        sampleSine(in.A1, in.w1, in.fi1, times, a1, m);
        sampleSine(in.A2, in.w2, in.fi2, times, a2, m);
        for (size_t j = 0; j < m; ++j) {
            const float dt = static_cast<float>(times[j] - tmin);
            c1[b + j] = {dt, a1[j], 0.0f};
            c2[b + j] = {dt, 0.0f, a2[j]};
            c3[b + j] = {dt, a1[j], a2[j]};
        }
        for (size_t w = 0; w < zero.count; ++w)
            std::memset(zero.arrays[w]->data() + b, 0, m * sizeof(PointF3));
    }
    return t;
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

// Sizes the arrays in use to n points, which the sampling then writes, and frees the others.
// An array with room for them keeps its memory; one without is allocated afresh, half of them
// on a second core. Returns the work arrays (those after the curves) whose points are not zero
// yet.
WorkToZero sizeArrays(ModelState &s, size_t n)
{
    const auto arrays = s.arrays();
    const size_t used = s.arraysInUse();
    for (size_t i = used; i < arrays.size(); ++i) {
        arrays[i]->clear();
        arrays[i]->shrink_to_fit();
    }
    std::array<bool, 12> zeroed{};
    const auto size = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            if (arrays[i]->capacity() < n) {
                arrays[i]->clear();  // nothing to move into the new memory
                zeroed[i] = PointArray::allocator_type::comesZeroed(n);
            }
            arrays[i]->resize(n);
        }
    };
    inParallel(
        worthTwoCores(n), [&] { size(0, used / 2); }, [&] { size(used / 2, used); });
    WorkToZero zero;
    for (size_t i = 3; i < used; ++i)
        if (!zeroed[i])
            zero.arrays[zero.count++] = arrays[i];
    return zero;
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
    // A streamed sampling keeps no arrays; a picture that needs them after all samples again
    // into them (holdStreamedCurves) and is checked then.
    if (s.streamCurves && points >= static_cast<long double>(s.streamFromPoints))
        return true;
    long double wanted = 0;
    const auto arrays = s.arrays();
    for (size_t i = 0; i < s.arraysInUse(); ++i) {
        const long double held = static_cast<long double>(arrays[i]->capacity());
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

bool sampleCurves(ModelState &s, const std::function<void()> &pump)
{
    const std::uint64_t generation = ++s.generation;

    const long double ratio = (static_cast<long double>(s.tmax) - s.tmin) / s.step;
    const auto count = stepCountFor(s.tmin, s.tmax, s.step);
    if (!count && ratio > 0 && std::isfinite(ratio))  // more steps than a 32-bit count holds
        refuse(s, notEnoughMemoryMessage(roundHalfEven(ratio) + 1), true);
    if (!count)
        refuse(s,
               QCoreApplication::translate(
                   "Sampling", "Внимание! Количество расчетных точек должно быть от 0 до %1.\r"
                               "Проверьте значения tmin, tmax и шага.")
                   .arg(std::numeric_limits<std::int32_t>::max()),
               false);
    const size_t n = static_cast<size_t>(*count) + 1;

    // Memory is handed out when first touched: arrays beyond what the system can give would
    // get the program killed half way through sampling, so they are refused before.
    if (!arraysFitInMemory(s, static_cast<long double>(n)))
        refuse(s, notEnoughMemoryMessage(static_cast<long double>(n)), true);
    s.curvesStreamed = s.streamCurves && static_cast<std::int64_t>(n) >= s.streamFromPoints;
    if (s.curvesStreamed) {
        // Counted and checked as above; the pictures sample the points as they draw them.
        releaseAll(s, true);
        s.stepCount = *count;
        s.curvesTransformed = false;
        s.sampled = Oscillations::fromModel(s);
        s.sampledStep = s.step;
        s.sampleTime = advanceTime(s.tmin, s.step, n);
        s.dataReady = true;
        return true;
    }
    WorkToZero zero;
    try {
        zero = sizeArrays(s, n);
    } catch (const std::bad_alloc &) {
        refuse(s, notEnoughMemoryMessage(static_cast<long double>(n)), true);
    }
    const SampleInputs in{s.A1, s.w1, s.fi1, s.A2, s.w2, s.fi2, s.tmin, s.step,
                          s.curveA1.data(), s.curveA2.data(), s.curveA3.data()};
    const Oscillations sampled = Oscillations::fromModel(s);
    // Until the last point is in, no picture takes these points: a handler run between the
    // blocks finds no points ready.
    s.stepCount = -1;
    s.dataReady = false;

    // The running time is a serial sum, but it is cheap; the sines are not. The upper part of
    // each round of points is sampled on a second core from the time the sum reaches there
    // (summed there too, while the lower part is sampled here), so every point gets exactly
    // the value a single pass would give it. Messages run between rounds, never while the
    // second core writes.
    const size_t round = pump ? kPumpPoints : n;
    double t = in.tmin;
    for (size_t from = 0; from < n;) {
        const size_t to = std::min(n, from + round);
        const size_t split = worthTwoCores(to - from) ? from + (to - from) / 2 : to;
        double lowEnd = t, highEnd = t;
        inParallel(
            split < to, [&] { lowEnd = samplePoints(in, zero, from, split, t); },
            [&] {
                if (split == to)
                    return;
                double tSplit = t;
                for (size_t i = from; i < split; ++i)
                    tSplit += in.step;
                highEnd = samplePoints(in, zero, split, to, tSplit);
            });
        t = split < to ? highEnd : lowEnd;
        from = to;
        if (from < n && pump) {
            pump();
            // Another sampling owns the arrays now.
            if (s.generation != generation)
                return false;
            if (s.stopRequested) {
                releaseAll(s, false);
                s.curvesTransformed = false;
                return false;
            }
        }
    }
    s.stepCount = *count;
    s.sampleTime = t;
    s.curvesTransformed = false;
    s.sampled = sampled;
    s.sampledStep = in.step;
    s.dataReady = true;
    return true;
}

void holdStreamedCurves(ModelState &s)
{
    if (!s.curvesStreamed)
        return;
    s.streamCurves = false;
    if (s.dataReady)
        sampleCurves(s);
}

void sampleAgainIfTransformed(ModelState &s)
{
    if (!s.keepWorkArrays && s.curvesTransformed && s.dataReady)
        sampleCurves(s);
}

} // namespace vortella
