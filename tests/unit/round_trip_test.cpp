// A value written in the general number format and read back as a field gives the same
// double, from a magnitude of 0.1 up to where the exponent form begins.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "core/numbers/general_format.h"
#include "core/numbers/number_reader.h"

using namespace kelmora;

namespace {

bool inFixedRange(double value) {
    const double magnitude = std::fabs(value);
    return magnitude >= 0.1 && (value > 0 ? magnitude < 1e15 : magnitude < 1e14);
}

TEST(RoundTrip, RandomDoublesInTheFixedRange) {
    std::mt19937_64 random(20240611);
    // Every bit pattern with an exponent that can land in the range: the significand
    // is uniform, so the last digits are exercised as much as the first.
    std::uniform_int_distribution<std::uint64_t> significand(0, (std::uint64_t{1} << 52) - 1);
    std::uniform_int_distribution<std::uint64_t> exponent(1023 - 4, 1023 + 49);
    std::bernoulli_distribution negative(0.5);
    int checked = 0;
    while (checked < 200000) {
        const std::uint64_t bits = (std::uint64_t{negative(random)} << 63) |
                                   (exponent(random) << 52) | significand(random);
        const double value = std::bit_cast<double>(bits);
        if (!inFixedRange(value))
            continue;
        const std::string text = formatGeneral(value);
        ASSERT_EQ(readDouble(text), value) << text;
        ++checked;
    }
}

TEST(RoundTrip, EdgesOfTheFixedRange) {
    for (double value :
         {0.1, std::nextafter(0.1, 1.0), std::nextafter(1e15, 0.0), -std::nextafter(1e14, 0.0),
          -0.1, 1.0, std::nextafter(1.0, 0.0), std::nextafter(1.0, 2.0), 9007199254740.993}) {
        const std::string text = formatGeneral(value);
        EXPECT_EQ(readDouble(text), value) << text;
    }
}

TEST(RoundTrip, ExponentFormKeepsFifteenDigits) {
    EXPECT_EQ(readDouble(formatGeneral(1234567890123456)), 1234567890123460);
    EXPECT_EQ(readDouble(formatGeneral(-123456789012345)), -123456789012345);
}

TEST(RoundTrip, SmallMagnitudesStayClose) {
    // Only 17 decimals are kept below 0.1, so the value read back may be a neighbour.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> logMagnitude(-5.0, -1.0);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::pow(10.0, logMagnitude(random));
        const double back = readDouble(formatGeneral(value));
        EXPECT_NEAR(back, value, 1e-17) << formatGeneral(value);
    }
}

} // namespace
