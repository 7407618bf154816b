// Rounding to a double once, and the checks that raise overflow, division by zero and invalid.
#include "core/numbers/extended.h"

#include <cmath>

#include "core/numbers/errors.h"

namespace kelmora {

double toDouble(Extended value) {
    if (std::isnan(value))
        throw InvalidOpError();
    // Halfway between the largest double and the next power of two: from here on the
    // value rounds beyond the double range (the tie goes to the even 2^1024). Checked
    // before converting, since converting an out-of-range value is undefined.
    constexpr Extended firstOverflowing = 0x1.fffffffffffff8p1023L;
    if (std::fabs(value) >= firstOverflowing)
        throw OverflowError();
    return static_cast<double>(value);
}

Extended checked(Extended value) {
    if (std::isnan(value))
        throw InvalidOpError();
    if (std::isinf(value))
        throw OverflowError();
    return value;
}

Extended divide(Extended a, Extended b) {
    if (std::isnan(a) || std::isnan(b))
        throw InvalidOpError();
    if (b == 0.0L) {
        if (a == 0.0L)
            throw InvalidOpError();
        throw ZeroDivideError();
    }
    return checked(a / b);
}

} // namespace kelmora
