#pragma once
// The exact decimal value of a double and its rounding, halves away from zero: the base
// of both number formats, which work from what the double really holds.
#include <string>

namespace kelmora {

struct ExactDecimal {
    std::string digits; // significant digits, first one non-zero; empty for zero
    int exponent = 0;   // power of ten of the first digit
};

// Every digit of |value|; value must be finite.
ExactDecimal exactDecimal(double value);

// round(|x| * 10^decimals) as a decimal integer without leading zeros ("0" for zero),
// halves away from zero. decimals may be negative.
std::string roundedScaled(const ExactDecimal& x, int decimals);

} // namespace kelmora
