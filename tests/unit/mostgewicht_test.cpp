// The must-weight scales: Oechsle and Brix converted both ways, as numbers and as the texts
// of the two fields, and the sugar content of a must weight.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/mostgewicht.h"
#include "core/numbers/errors.h"

using namespace kelmora;

namespace {

enum class Richtung { VonOechsle, VonBrix };

// The text of the other field for the text of the given one.
std::string umgerechnet(Richtung richtung, const std::string& text) {
    return richtung == Richtung::VonOechsle ? BrixText(text) : OechsleText(text);
}

struct Conversion {
    Richtung richtung;
    const char* source;
    const char* target;
};

std::ostream& operator<<(std::ostream& out, const Conversion& c) {
    return out << (c.richtung == Richtung::VonOechsle ? "Oe " : "Brix ") << c.source;
}

class Conversions : public testing::TestWithParam<Conversion> {};

TEST_P(Conversions, GiveTheOtherFieldsTextInTheGeneralFormat) {
    EXPECT_EQ(umgerechnet(GetParam().richtung, GetParam().source), GetParam().target);
}

// Computed in extended precision with extended constants: plain double arithmetic would give
// "1.1183164184350423" for Oechsle 0.
INSTANTIATE_TEST_SUITE_P(
    MustWeight, Conversions,
    testing::Values(Conversion{Richtung::VonOechsle, "50", "12.102016607354686"},
                    Conversion{Richtung::VonBrix, "20", "85.953199999999995"},
                    Conversion{Richtung::VonBrix, "12.102016607354686", "50.000000000000007"},
                    Conversion{Richtung::VonOechsle, "85.953199999999995", "20"},
                    Conversion{Richtung::VonOechsle, "0", "1.1183164184350425"},
                    Conversion{Richtung::VonBrix, "0", "-5.0907999999999998"},
                    Conversion{Richtung::VonOechsle, "-10", "-1.0784236193488863"},
                    Conversion{Richtung::VonOechsle, "  +7.5e1", "17.593866701814509"}));

TEST(Mostgewicht, ConversionsOfNumbers) {
    EXPECT_EQ(Oe2Brix(0), 1.1183164184350425);
    EXPECT_EQ(Oe2Brix(50), 12.102016607354686);
    EXPECT_EQ(Brix2Oe(20), 85.953199999999995);
    EXPECT_EQ(Brix2Oe(0), -5.0907999999999998);
}

struct Sugar {
    double oechsle;
    double grams;
};

class SugarContent : public testing::TestWithParam<Sugar> {};

TEST_P(SugarContent, GramsPerLitreToTheLastDigit) {
    EXPECT_EQ(Oe2Gl(GetParam().oechsle), GetParam().grams);
}

// 94.8 is the must weight a tolerance of 12 vol% needs; a must weight of 0 still has sugar.
INSTANTIATE_TEST_SUITE_P(MustWeight, SugarContent,
                         testing::Values(Sugar{0, 11.236316027849448},
                                         Sugar{50, 127.24466532704598},
                                         Sugar{70, 176.51927678891855},
                                         Sugar{94.8, 239.89843625624522}));

TEST(Mostgewicht, SugarContentBeyondTheDoubleRangeOverflows) {
    EXPECT_THROW(Oe2Gl(1e308), OverflowError);
}

// The conversions have no halt: their errors go to the error report with these messages.
struct Failure {
    Richtung richtung;
    const char* source;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const Failure& f) {
    return out << (f.richtung == Richtung::VonOechsle ? "Oe '" : "Brix '") << f.source << "'";
}

class ConversionErrors : public testing::TestWithParam<Failure> {};

TEST_P(ConversionErrors, RaiseTheErrorOfTheReport) {
    const Failure& f = GetParam();
    try {
        const std::string text = umgerechnet(f.richtung, f.source);
        ADD_FAILURE() << "converted to " << text;
    } catch (const KelmoraError& error) {
        EXPECT_STREQ(error.what(), f.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    MustWeight, ConversionErrors,
    testing::Values(Failure{Richtung::VonOechsle, "abc", "\"abc\" is an invalid float"},
                    Failure{Richtung::VonOechsle, "", "\"\" is an invalid float"},
                    Failure{Richtung::VonOechsle, "12,5", "\"12,5\" is an invalid float"},
                    Failure{Richtung::VonOechsle, "50 ", "\"50 \" is an invalid float"},
                    Failure{Richtung::VonOechsle, "1e400", "Floating point overflow"},
                    Failure{Richtung::VonBrix, "zwanzig", "\"zwanzig\" is an invalid float"},
                    Failure{Richtung::VonBrix, "abc", "\"abc\" is an invalid float"},
                    Failure{Richtung::VonBrix, "", "\"\" is an invalid float"},
                    // Readable, but its Oechsle value lies beyond the range of a double.
                    Failure{Richtung::VonBrix, "4e307", "Floating point overflow"}));

} // namespace
