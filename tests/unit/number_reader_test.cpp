#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <ostream>
#include <string>

#include "core/numbers/errors.h"
#include "core/numbers/number_reader.h"
#include "locale_guard.h"

using namespace kelmora;

namespace {

struct Readable {
    const char* text;
    double value;
};
std::ostream& operator<<(std::ostream& out, const Readable& c) {
    return out << '"' << c.text << "\" -> " << c.value;
}

class ReadsAsNumber : public testing::TestWithParam<Readable> {};

TEST_P(ReadsAsNumber, GivesItsValue) {
    EXPECT_EQ(readDouble(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    FieldTexts, ReadsAsNumber,
    testing::Values(Readable{"12.5", 12.5}, Readable{"  7", 7}, Readable{"\t7", 7},
                    Readable{"+3", 3}, Readable{"-3", -3}, Readable{".5", 0.5}, Readable{"5.", 5},
                    Readable{"1e3", 1000}, Readable{"1E-2", 0.01}, Readable{" +.5e1", 5},
                    Readable{"1e-400", 0}, Readable{"007.50", 7.5}, Readable{" \t -1.25E+2", -125},
                    Readable{"0.1", 0.1}, Readable{"13.199999999999999", 13.2},
                    Readable{"0.30000000000000004", 0.1 + 0.2}, Readable{"1e-310", 1e-310},
                    Readable{"4.9406564584124654e-324", DBL_TRUE_MIN},
                    Readable{"1.7976931348623158e308", DBL_MAX},
                    Readable{"1e0000000000000005", 1e5}));

class Unreadable : public testing::TestWithParam<const char*> {};

TEST_P(Unreadable, FailsWithTheTextQuotedAsItStood) {
    const std::string text = GetParam();
    try {
        readNumber(text);
        FAIL() << "no error for \"" << text << '"';
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.what(), "\"" + text + "\" is an invalid float");
    }
}

INSTANTIATE_TEST_SUITE_P(FieldTexts, Unreadable,
                         testing::Values("7 ", ".", "-", "", "1e", "1e+", "2.5e-3x", "12,5",
                                         "1,234.50", "1.2.3", "0x10", "inf", "nan", "Infinity",
                                         "NAN", "7\t", "\n7", "7\n", "+-3", "- 3", "1 000", "e5",
                                         "1e5.5", "1e+-5", ".e1", "5%", "1e5000x", "12.5 Vol%",
                                         "\xC2\xA0"
                                         "7"));

TEST(ReadNumber, MinusZeroIsNegativeZero) {
    const double value = readDouble("-0");
    EXPECT_EQ(value, 0.0);
    EXPECT_TRUE(std::signbit(value));
    EXPECT_TRUE(std::signbit(readDouble("-0.000")));
    EXPECT_FALSE(std::signbit(readDouble("0")));
}

TEST(ReadNumber, KeepsExtendedPrecisionUntilStored) {
    EXPECT_EQ(readNumber("0.1"), 0.1L);
    EXPECT_NE(readNumber("0.1"), static_cast<Extended>(0.1));
    EXPECT_EQ(readNumber("-2.5e-3"), -2.5e-3L);
}

TEST(ReadNumber, BeyondTheDoubleRangeFailsOnlyWhenStored) {
    EXPECT_EQ(readNumber("1e400"), 1e400L);
    EXPECT_THROW(readDouble("1e400"), OverflowError);
    EXPECT_THROW(readDouble("-1e400"), OverflowError);
    EXPECT_THROW(readDouble("1.7976931348623159e308"), OverflowError);
}

TEST(ReadNumber, TooSmallForADoubleBecomesZero) {
    EXPECT_EQ(readDouble("1e-400"), 0.0);
    EXPECT_TRUE(std::signbit(readDouble("-1e-400")));
    EXPECT_GT(readNumber("1e-4000"), 0.0L); // still an extended value
}

class OverflowingExponent : public testing::TestWithParam<const char*> {};

TEST_P(OverflowingExponent, FailsWhateverTheDigitsBefore) {
    EXPECT_THROW(readNumber(GetParam()), OverflowError);
}

INSTANTIATE_TEST_SUITE_P(FieldTexts, OverflowingExponent,
                         testing::Values("1e4933", "1e-4933", "1e-5000", "0e5000", "-0e4933",
                                         "0.000001e4933", "  +7.e-4933", "1e2147483648",
                                         "1e99999999999999999999", "2e4932"));

TEST(ReadNumber, ExponentsBelowTheLimitAreReadInExtendedRange) {
    EXPECT_EQ(readNumber("1e4932"), 1e4932L);
    EXPECT_EQ(readNumber("1e-4932"), 1e-4932L);
    EXPECT_EQ(readNumber("0e4932"), 0.0L);
    EXPECT_EQ(readNumber("0.0001e4932"), 1e4928L);
}

TEST(ReadNumber, TextsUpTo255CharactersAreRead) {
    const std::string blanksThenNumber = std::string(253, ' ') + "42";
    ASSERT_EQ(blanksThenNumber.size(), 255u);
    EXPECT_EQ(readDouble(blanksThenNumber), 42);

    const std::string longNumber = "0." + std::string(252, '0') + "1";
    ASSERT_EQ(longNumber.size(), 255u);
    EXPECT_EQ(readNumber(longNumber), 1e-253L);
}

TEST(ReadNumber, LongerTextsAreUnreadable) {
    const std::string text = std::string(254, ' ') + "42";
    ASSERT_EQ(text.size(), 256u);
    try {
        readNumber(text);
        FAIL() << "a 256-character text was read";
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.what(), "\"" + text + "\" is an invalid float");
    }
}

TEST(ReadNumber, IgnoresTheProgramLocale) {
    LocaleGuard locale;
    if (!locale.useCommaDecimalLocale())
        GTEST_SKIP() << "no locale with a decimal comma available";
    EXPECT_EQ(readDouble("12.5"), 12.5);
    EXPECT_THROW(readNumber("12,5"), ConvertError);
}

} // namespace
