#include <gtest/gtest.h>

#include "core/numbers/errors.h"

using namespace kelmora;

namespace {

TEST(Errors, ConvertErrorQuotesTheTextAsItStood) {
    EXPECT_STREQ(ConvertError("").what(), "\"\" is an invalid float");
    EXPECT_STREQ(ConvertError("12,5").what(), "\"12,5\" is an invalid float");
    EXPECT_STREQ(ConvertError("  7 ").what(), "\"  7 \" is an invalid float");
}

TEST(Errors, ArithmeticMessages) {
    EXPECT_STREQ(OverflowError().what(), "Floating point overflow");
    EXPECT_STREQ(ZeroDivideError().what(), "Division by zero");
    EXPECT_STREQ(InvalidOpError().what(), "Invalid floating point operation");
}

TEST(Errors, AllShareOneBase) {
    // The handlers catch KelmoraError; every error of the number rules must be one.
    EXPECT_THROW(throw ConvertError("x"), KelmoraError);
    EXPECT_THROW(throw OverflowError(), KelmoraError);
    EXPECT_THROW(throw ZeroDivideError(), KelmoraError);
    EXPECT_THROW(throw InvalidOpError(), KelmoraError);
    EXPECT_THROW(throw InOutError(FileFault::Missing, "x"), KelmoraError);
}

} // namespace
