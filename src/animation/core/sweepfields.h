#pragma once

#include "animation/core/sweephost.h"

#include <QString>

#include <cstdint>

namespace vortella {

struct ModelState;
struct SweepState;

// The checks of the sweep's fields (start and end of A1, A2, w1, w2, fi1, fi2 and the frame
// count) and the texts its value labels show.
namespace sweepfields {

// The limits of the fields: a start or end value (phases in radians) and the frame count.
inline constexpr double kValueLimit = 1'000'000'000;
inline constexpr std::int32_t kMaxFrameCount = 1'000'000;

// The empty field's message as the Russian interface shows it; the refusal shows it in the
// program's language, as rangeMessage is. A number the field cannot read is refused with
// numberMessage's sweep layout (a whole number for the frame count).
extern const QString kEmptyFieldMessage;
QString rangeMessage(SweepField field);

// The range check of a number read from the field (phases in degrees, as typed; the frame
// count a whole number): throws InputError with the field's range message.
void checkValue(SweepField field, long double value);

// Reads the field into the state: the number (phases typed in degrees, kept in radians) or
// the frame count. The keyword "Vortella" in the A1 start field shows the credit and reads 1.
// Throws InputError with the field's message after putting the focus into it; a value out of
// range also clears the field.
void validate(SweepHost &host, SweepState &state, SweepField field);

// A value as its label shows it: rounded to six decimals (halves to even), the general form
// with the program's decimal separator. Phases are shown in degrees.
QString valueText(double value);
QString phaseText(double radians);
SweepLabels labels(const ModelState &model, int frame);

} // namespace sweepfields

} // namespace vortella
