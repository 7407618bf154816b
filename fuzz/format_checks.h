#pragma once
// Properties both formats must keep for any finite double; a broken one aborts so that
// the fuzzer records the input.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/numbers/errors.h"
#include "core/numbers/general_format.h"
#include "core/numbers/grouped_format.h"
#include "core/numbers/number_reader.h"

using namespace kelmora;

inline void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// glibc prints exact binary values and rounds them correctly, ties to even: an oracle for
// every value that is not exactly halfway at the last written digit.
inline std::string printed(const char* format, int precision, double value) {
    char text[1200];
    std::snprintf(text, sizeof text, format, precision, value);
    return text;
}

// Whether |value| lies exactly halfway between two multiples of 10^-decimals.
inline bool isTie(double value, int decimals) {
    const std::string exact = printed("%.*f", 1100, std::fabs(value));
    const std::size_t next = exact.find('.') + 1 + static_cast<std::size_t>(decimals);
    return exact[next] == '5' && exact.find_first_not_of('0', next + 1) == std::string::npos;
}

inline int decimalExponent(double value) {
    return value == 0 ? 0 : std::atoi(printed("%.*e", 800, value).c_str() + 803);
}

inline std::string withoutTrailingZeros(std::string text) {
    if (text.find('.') == std::string::npos)
        return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

inline void checkGeneral(double value) {
    const std::string text = formatGeneral(value);
    require(!text.empty() && text.size() <= 24, "general: length");
    require(text.find(',') == std::string::npos, "general: grouping");
    require(std::signbit(value) == (text[0] == '-'), "general: sign");
    const double magnitude = std::fabs(value);
    double back = 0;
    try {
        back = readDouble(text); // must always be readable
    } catch (const OverflowError&) {
        // 15 digits of the largest doubles round beyond the double range.
        require(magnitude > 1.797693134862e308, "general: overflow on reading back");
        return;
    }
    const bool fixedRange = magnitude >= 0.1 && magnitude < (value > 0 ? 1e15 : 1e14);
    if (magnitude >= 0.00001 && text.find('E') == std::string::npos) {
        const int decimals = std::min(16 - decimalExponent(magnitude), 17);
        if (!isTie(value, decimals)) {
            const std::string expected = withoutTrailingZeros(printed("%.*f", decimals, magnitude));
            require(text.substr(text[0] == '-' ? 1 : 0) == expected, "general: digits");
        }
    }
    if (fixedRange) {
        require(back == value, "general: round trip");
        require(text.find('E') == std::string::npos, "general: exponent in fixed range");
    } else if (text.find('E') != std::string::npos) {
        // 15 significant digits
        require(std::fabs(back - value) <= magnitude * 5.2e-15 + DBL_TRUE_MIN,
                "general: exponent form value");
    } else {
        // at most 17 decimals
        require(std::fabs(back - value) <= 1e-17, "general: small value");
    }
}

inline void checkGrouped(double value) {
    const std::string text = formatGrouped(value);
    require(std::signbit(value) == (text[0] == '-'), "grouped: sign");
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e36) {
        require(text.size() == 24 + (value < 0 ? 1 : 0), "grouped: exponent form length");
        const double back = readDouble(text);
        require(std::fabs(back - value) <= magnitude * 2e-16, "grouped: exponent form value");
        return;
    }
    // Digits grouped by three, a point and exactly two decimals.
    const std::size_t point = text.size() - 3;
    require(text[point] == '.', "grouped: two decimals");
    std::string plain;
    std::size_t digits = 0;
    for (std::size_t i = std::signbit(value) ? 1 : 0; i < point; ++i) {
        const std::size_t fromPoint = point - i;
        if (fromPoint % 4 == 0) {
            require(text[i] == ',', "grouped: separator place");
            require(i > 0 && text[i - 1] != '-', "grouped: separator after sign");
        } else {
            require(text[i] >= '0' && text[i] <= '9', "grouped: digit");
            plain += text[i];
            ++digits;
        }
    }
    require(digits > 0 && (digits == 1 || plain[0] != '0'), "grouped: leading zero");
    plain += text.substr(point);
    if (magnitude < 1e15 && !isTie(value, 2))
        require(plain == printed("%.*f", 2, magnitude), "grouped: digits");
    const double back = std::strtod(plain.c_str(), nullptr);
    // 0.005 for the two decimals, or the 18th digit on.
    require(std::fabs(back - magnitude) <= 0.00500001 + magnitude * 2e-16, "grouped: value");
}

inline void checkFormats(double value) {
    checkGeneral(value);
    checkGrouped(value);
}
