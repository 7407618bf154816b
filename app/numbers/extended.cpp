#include "numbers/extended.h"

#include <cmath>

#include "numbers/errors.h"

double toDouble(Extended value) {
    if (std::isnan(value))
        throw InvalidOpError();
    const double rounded = static_cast<double>(value);
    // Values just above the largest double still round down to it; only a true
    // overflow turns into an infinity here.
    if (std::isinf(rounded))
        throw OverflowError();
    return rounded;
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
