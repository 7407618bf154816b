// The general format of a double: 17 significant digits plain, 15 in exponent form.
#include "core/numbers/general_format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/numbers/exact_decimal.h"

namespace kelmora {

namespace {

// "1.5E-6", "1.E+15", "-1.23456789012345E+14": 15 significant digits, trailing zeros cut.
std::string exponentForm(const ExactDecimal& x, bool negative) {
    int exponent = x.exponent;
    std::string digits = roundedScaled(x, 14 - exponent);
    if (digits.size() > 15) { // rounded up to the next power of ten
        ++exponent;
        digits.pop_back();
    }
    std::string rest = digits.substr(1);
    rest.erase(rest.find_last_not_of('0') + 1);
    return std::string(negative ? "-" : "") + digits[0] + "." + rest + "E" +
           (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
}

} // namespace

std::string formatGeneral(double value) {
    const bool negative = std::signbit(value);
    const ExactDecimal x = exactDecimal(value);
    if (value > 0 && value < 0.00001)
        return exponentForm(x, negative);

    // 17 significant digits, but no more than 17 decimals.
    const int decimals = std::min(16 - x.exponent, 17);
    if (decimals < 0) // more than 17 integer digits
        return exponentForm(x, negative);
    std::string digits = roundedScaled(x, decimals);
    const auto fractionLength = static_cast<std::size_t>(decimals);
    if (digits.size() <= fractionLength)
        digits.insert(0, fractionLength + 1 - digits.size(), '0');

    const std::string integerPart = digits.substr(0, digits.size() - fractionLength);
    if (integerPart.size() + (negative ? 1 : 0) > 15)
        return exponentForm(x, negative);
    std::string fraction = digits.substr(integerPart.size());
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return (negative ? "-" : "") + integerPart + (fraction.empty() ? "" : "." + fraction);
}

} // namespace kelmora
