#pragma once
// Reading the text of a number field: "." as decimal point, no grouping, no locale.
#include <string_view>

#include "core/numbers/extended.h"

namespace kelmora {

// The longest text that can still be a number.
inline constexpr std::size_t maxNumberText = 255;

// The value of the text in extended precision. An unreadable text raises ConvertError
// quoting the text as it stood; an exponent of 4933 or more in magnitude, or a value
// beyond the extended range, raises OverflowError.
Extended readNumber(std::string_view text);

// readNumber rounded to a double as a field value is stored: beyond the range of a
// double raises OverflowError, too small gives 0 or a subnormal.
double readDouble(std::string_view text);

} // namespace kelmora
