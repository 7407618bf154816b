#include <gtest/gtest.h>

#include <new>

#include "core/numbers/errors.h"
#include "core/numbers/silent.h"

using namespace kelmora;

namespace {

TEST(Silently, TheFirstErrorEndsTheBodyAndIsSwallowed) {
    int written = 0;
    bool after = false;
    EXPECT_NO_THROW(silently([&] {
        written = 1;
        throw OverflowError();
        after = true;
    }));
    EXPECT_EQ(written, 1);
    EXPECT_FALSE(after);
}

TEST(Silently, SwallowsEveryKindOfError) {
    EXPECT_NO_THROW(silently([] { throw ConvertError("x"); }));
    EXPECT_NO_THROW(silently([] { throw InOutError(FileFault::Missing, "x"); }));
    EXPECT_NO_THROW(silently([] { throw std::bad_alloc(); }));
    EXPECT_NO_THROW(silently([] { throw 42; }));
}

TEST(Silently, RunsTheWholeBodyWhenNothingFails) {
    int steps = 0;
    silently([&] {
        ++steps;
        ++steps;
    });
    EXPECT_EQ(steps, 2);
}

} // namespace
