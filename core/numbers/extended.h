#pragma once
// 80-bit extended arithmetic: every statement of a calculation runs in `Extended` and is
// rounded to double exactly once, by toDouble.
#include <limits>

namespace kelmora {

using Extended = long double;
static_assert(sizeof(Extended) >= 10 && std::numeric_limits<Extended>::digits == 64,
              "Kelmora needs the x87 80-bit extended type");

// Rounds to the nearest double; a value beyond the range of a double raises OverflowError,
// a NaN raises InvalidOpError. Underflow gives 0 or a subnormal without error.
double toDouble(Extended value);

// Passes a finite value through; an infinity raises OverflowError, a NaN InvalidOpError.
// For results of extended operations that can leave the extended range.
Extended checked(Extended value);

// a / b in extended precision: b == 0 raises ZeroDivideError, 0 / 0 InvalidOpError.
Extended divide(Extended a, Extended b);

} // namespace kelmora
