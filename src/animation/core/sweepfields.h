#pragma once

#include "animation/core/sweephost.h"

#include <QString>

namespace vortella {

struct ModelState;
struct SweepState;

// The checks of the sweep's fields (start and end of A1, A2, w1, w2, fi1, fi2 and the frame
// count) and the texts its value labels show.
namespace sweepfields {

// The empty field's message as the Russian interface shows it; the refusal shows it in the
// program's language, as numberMessage and rangeMessage are.
extern const QString kEmptyFieldMessage;
// "Внимание! Ошибка ввода числа:  <text>  Попробуйте использовать\r..."; the frame count's
// (a whole number) says in English that a whole number is expected.
QString numberMessage(const QString &text, bool wholeNumber = false);
QString rangeMessage(SweepField field);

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
