#pragma once

#include "base/language.h"

#include <QString>

namespace vortella {

// The program's general number display: up to 15 significant digits, the decimal separator
// given (by default the program language's: comma in Russian, point in English), no thousands
// separator, trailing zeros dropped; scientific form (mantissa, "E",
// exponent with a minus only when negative) below 0,00001 or with more than 15 digits before
// the comma. 0.000001 shows "1E-6", 1e20 "1E20", 1.45 "1,45", 0 "0".
QString formatNumber(long double value, QChar separator = decimalSeparator());

} // namespace vortella
