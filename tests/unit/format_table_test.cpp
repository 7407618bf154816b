// The writing table: each double with its text in both formats.
#include <gtest/gtest.h>

#include <ostream>

#include "core/numbers/general_format.h"
#include "core/numbers/grouped_format.h"

using namespace kelmora;

namespace {

struct Written {
    double value;
    const char* general;
    const char* grouped;
};
std::ostream& operator<<(std::ostream& out, const Written& c) {
    return out << c.general << " / " << c.grouped;
}

class WritingTable : public testing::TestWithParam<Written> {};

TEST_P(WritingTable, GeneralFormat) {
    EXPECT_EQ(formatGeneral(GetParam().value), GetParam().general);
}

TEST_P(WritingTable, GroupedFormat) {
    EXPECT_EQ(formatGrouped(GetParam().value), GetParam().grouped);
}

INSTANTIATE_TEST_SUITE_P(
    Values, WritingTable,
    testing::Values(
        Written{0.0, "0", "0.00"}, Written{-0.0, "-0", "-0.00"}, Written{50, "50", "50.00"},
        Written{12.5, "12.5", "12.50"}, Written{1234.5, "1234.5", "1,234.50"},
        Written{-1234.567, "-1234.567", "-1,234.57"}, Written{-0.004, "-0.004", "-0.00"},
        Written{12345678.9, "12345678.9", "12,345,678.90"},
        Written{0.1, "0.10000000000000001", "0.10"},
        Written{0.1 + 0.2, "0.30000000000000004", "0.30"},
        Written{13.2, "13.199999999999999", "13.20"},
        Written{2.0 / 3.0, "0.66666666666666663", "0.67"},
        Written{100.0 / 7.0, "14.285714285714286", "14.29"}, Written{0.001234, "0.001234", "0.00"},
        Written{0.00001, "0.00001", "0.00"}, Written{0.0000015, "1.5E-6", "0.00"},
        Written{-0.000001, "-0.000001", "-0.00"},
        Written{123456789012345, "123456789012345", "123,456,789,012,345.00"},
        Written{-12345678901234, "-12345678901234", "-12,345,678,901,234.00"},
        Written{-123456789012345, "-1.23456789012345E+14", "-123,456,789,012,345.00"},
        Written{1E15, "1.E+15", "1,000,000,000,000,000.00"},
        Written{1234567890123456, "1.23456789012346E+15", "1,234,567,890,123,456.00"},
        Written{9999999999999998, "1.E+16", "9,999,999,999,999,998.00"},
        Written{1E20, "1.E+20", "100,000,000,000,000,000,000.00"},
        Written{123456789012345678.0, "1.23456789012346E+17", "123,456,789,012,345,680.00"},
        Written{1E36, "1.E+36", "1.0000000000000000E+0036"},
        Written{2.675, "2.6749999999999998", "2.67"}, Written{0.005, "0.005", "0.01"},
        Written{0.125, "0.125", "0.12"}, Written{0.375, "0.375", "0.37"},
        Written{0.625, "0.625", "0.63"}, Written{0.875, "0.875", "0.88"},
        Written{999.995, "999.995", "1,000.00"}));

} // namespace
