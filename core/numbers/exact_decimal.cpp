// A double's exact decimal digits, and their rounding to a number of places.
#include "core/numbers/exact_decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kelmora {

ExactDecimal exactDecimal(double value) {
    ExactDecimal result;
    if (value == 0.0)
        return result;
    // glibc prints the exact binary value; 800 digits cover the longest expansion a
    // double has (767 significant digits).
    char text[900];
    std::snprintf(text, sizeof text, "%.800e", std::fabs(value));
    // Take the digits and the exponent only: the decimal point between them is whatever
    // the current locale makes it.
    const char* p = text;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            result.digits += *p;
    }
    result.exponent = std::atoi(p + 1);
    const auto last = result.digits.find_last_not_of('0');
    result.digits.erase(last + 1);
    return result;
}

std::string roundedScaled(const ExactDecimal& x, int decimals) {
    if (x.digits.empty())
        return "0";
    // Digits kept: those whose weight after scaling is at least one.
    const long keep = static_cast<long>(x.exponent) + decimals + 1;
    if (keep < 0)
        return "0";
    if (keep == 0)
        return x.digits[0] >= '5' ? "1" : "0";
    const auto kept = static_cast<std::size_t>(keep);
    if (kept >= x.digits.size())
        return x.digits + std::string(kept - x.digits.size(), '0');

    std::string result = x.digits.substr(0, kept);
    // The digits are exact, so a first dropped digit of 5 or more means at least half.
    if (x.digits[kept] >= '5') {
        std::size_t i = result.size();
        while (i > 0 && result[i - 1] == '9')
            result[--i] = '0';
        if (i == 0)
            result.insert(result.begin(), '1');
        else
            ++result[i - 1];
    }
    return result;
}

} // namespace kelmora
