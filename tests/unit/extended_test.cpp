#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "core/numbers/errors.h"
#include "core/numbers/extended.h"

using namespace kelmora;

namespace {

TEST(ToDouble, RoundsToNearestDouble) {
    EXPECT_EQ(toDouble(0.1L), 0.1);
    EXPECT_EQ(toDouble(1.0L / 3.0L), 1.0 / 3.0);
    EXPECT_EQ(toDouble(12.5L), 12.5);
}

TEST(ToDouble, JustAboveTheLargestDoubleStillRoundsDown) {
    // Less than half a unit above DBL_MAX rounds to DBL_MAX, not to an overflow.
    const Extended slightlyMore = static_cast<Extended>(DBL_MAX) * (1.0L + 0x1p-60L);
    EXPECT_EQ(toDouble(slightlyMore), DBL_MAX);
    EXPECT_EQ(toDouble(-slightlyMore), -DBL_MAX);
    // One extended step below the halfway point to 2^1024.
    EXPECT_EQ(toDouble(0xf.ffffffffffffbffp1020L), DBL_MAX);
}

TEST(ToDouble, HalfwayAboveTheLargestDoubleOverflows) {
    // A tie rounds to the even neighbour, which is 2^1024: beyond the range.
    EXPECT_THROW(toDouble(0x1.fffffffffffff8p1023L), OverflowError);
    EXPECT_THROW(toDouble(-0x1.fffffffffffff8p1023L), OverflowError);
}

TEST(ToDouble, BeyondTheDoubleRangeOverflows) {
    EXPECT_THROW(toDouble(1e400L), OverflowError);
    EXPECT_THROW(toDouble(-1e400L), OverflowError);
    EXPECT_THROW(toDouble(static_cast<Extended>(DBL_MAX) * 2.0L), OverflowError);
    EXPECT_THROW(toDouble(std::numeric_limits<Extended>::infinity()), OverflowError);
}

TEST(ToDouble, NotANumberIsAnInvalidOperation) {
    EXPECT_THROW(toDouble(std::numeric_limits<Extended>::quiet_NaN()), InvalidOpError);
}

TEST(ToDouble, UnderflowIsSilent) {
    EXPECT_EQ(toDouble(1e-400L), 0.0);
    EXPECT_FALSE(std::signbit(toDouble(1e-400L)));
    EXPECT_TRUE(std::signbit(toDouble(-1e-400L)));
    EXPECT_EQ(toDouble(1e-310L), 1e-310); // subnormal
    EXPECT_EQ(toDouble(static_cast<Extended>(DBL_TRUE_MIN)), DBL_TRUE_MIN);
}

TEST(Divide, DividesInExtendedPrecision) {
    EXPECT_EQ(divide(1.0L, 3.0L), 1.0L / 3.0L);
    EXPECT_NE(divide(1.0L, 3.0L), static_cast<Extended>(1.0 / 3.0));
    EXPECT_EQ(divide(-100.0L, 8.0L), -12.5L);
}

TEST(Divide, ByZero) {
    EXPECT_THROW(divide(1.0L, 0.0L), ZeroDivideError);
    EXPECT_THROW(divide(-5.0L, -0.0L), ZeroDivideError);
    EXPECT_THROW(divide(0.0L, 0.0L), InvalidOpError);
    EXPECT_THROW(divide(-0.0L, 0.0L), InvalidOpError);
}

TEST(Divide, ResultBeyondTheExtendedRangeOverflows) {
    EXPECT_THROW(divide(1e4000L, 1e-4000L), OverflowError);
}

TEST(Checked, RejectsInfinityAndNaN) {
    EXPECT_EQ(checked(2.5L), 2.5L);
    EXPECT_THROW(checked(std::numeric_limits<Extended>::infinity()), OverflowError);
    EXPECT_THROW(checked(-std::numeric_limits<Extended>::infinity()), OverflowError);
    EXPECT_THROW(checked(std::numeric_limits<Extended>::quiet_NaN()), InvalidOpError);
}

} // namespace
