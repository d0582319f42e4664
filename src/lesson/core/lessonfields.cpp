/*
 * Links lesson keys to the fields of the drawing checks and of the sweep, through two tables fixed
 * at compile time. Callers either walk a whole table as a span or look up one key. The spans point
 * at static data, so they stay valid as long as the program runs.
 */
#include "lesson/core/lessonfields.h"

#include "animation/core/sweepstate.h"

namespace vortella::lessonfields {

namespace {

using K = LessonKey;

// Drawing keys outside this table, such as Grid or Stepwise, have no field here, and
// drawingField() gives nullopt for them.
constexpr std::pair<K, DrawingChecks::Field> kDrawingFields[] = {
    {K::LineWidth, DrawingChecks::LineWidthField},
    {K::DimTimeCoef, DrawingChecks::DimTimeCoefField},
    {K::OrtTimeCoef, DrawingChecks::OrtTimeCoefField},
    {K::StepDelay, DrawingChecks::StepDelayField},
    {K::Afterglow, DrawingChecks::AfterglowTimeField},
    {K::DotDiameter, DrawingChecks::DotDiameterField},
};

// The enum's value serves as the row number, so reordering SweepParam changes which row each key
// reaches.
constexpr SweepField start(SweepParam row)
{
    return SweepField::start(static_cast<int>(row));
}

constexpr SweepField end(SweepParam row)
{
    return SweepField::end(static_cast<int>(row));
}

constexpr std::pair<K, SweepField> kSweepFields[] = {
    {K::SweepA1Start, start(SweepParam::A1)},   {K::SweepA1End, end(SweepParam::A1)},
    {K::SweepA2Start, start(SweepParam::A2)},   {K::SweepA2End, end(SweepParam::A2)},
    {K::SweepW1Start, start(SweepParam::w1)},   {K::SweepW1End, end(SweepParam::w1)},
    {K::SweepW2Start, start(SweepParam::w2)},   {K::SweepW2End, end(SweepParam::w2)},
    {K::SweepFi1Start, start(SweepParam::fi1)}, {K::SweepFi1End, end(SweepParam::fi1)},
    {K::SweepFi2Start, start(SweepParam::fi2)}, {K::SweepFi2End, end(SweepParam::fi2)},
    {K::SweepFrames, SweepField::frameCount()},
};

// The array's length is deduced, so one search serves both tables. It goes from the top and the
// first match wins: a key entered twice would yield only its first field.
template <typename Field, size_t N>
std::optional<Field> find(const std::pair<K, Field> (&table)[N], LessonKey key)
{
    for (const auto &[k, field] : table) {
        if (k == key)
            return field;
    }
    return std::nullopt;
}

} // namespace

std::span<const std::pair<LessonKey, DrawingChecks::Field>> drawingFields()
{
    return kDrawingFields;
}

std::optional<DrawingChecks::Field> drawingField(LessonKey key)
{
    return find(kDrawingFields, key);
}

std::span<const std::pair<LessonKey, SweepField>> sweepFields()
{
    return kSweepFields;
}

std::optional<SweepField> sweepField(LessonKey key)
{
    return find(kSweepFields, key);
}

} // namespace vortella::lessonfields
