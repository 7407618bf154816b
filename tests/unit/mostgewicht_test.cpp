// The must-weight scales: Oechsle and Brix converted both ways, as numbers and as the texts
// of the two fields, and the sugar content of a must weight.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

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
    // The text of the other field, or the message of the error the conversion raises: it
    // has no halt, its errors go to the error report.
    const char* target;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const Conversion& c) {
    return out << (c.richtung == Richtung::VonOechsle ? "Oe '" : "Brix '") << c.source << "'";
}

class Conversions : public testing::TestWithParam<Conversion> {};

TEST_P(Conversions, GiveTheOtherFieldsTextOrRaise) {
    const Conversion& c = GetParam();
    try {
        EXPECT_EQ(umgerechnet(c.richtung, c.source), c.target);
        EXPECT_EQ(c.message, nullptr) << "no error";
    } catch (const KelmoraError& error) {
        ASSERT_NE(c.message, nullptr) << error.what();
        EXPECT_STREQ(error.what(), c.message);
    }
}

constexpr auto kVonOe = Richtung::VonOechsle;
constexpr auto kVonBrix = Richtung::VonBrix;

// Computed in extended precision with extended constants: plain double arithmetic would give
// "1.1183164184350423" for Oechsle 0.
INSTANTIATE_TEST_SUITE_P(
    MustWeight, Conversions,
    testing::Values(Conversion{kVonOe, "50", "12.102016607354686", nullptr},
                    Conversion{kVonBrix, "20", "85.953199999999995", nullptr},
                    Conversion{kVonBrix, "12.102016607354686", "50.000000000000007", nullptr},
                    Conversion{kVonOe, "85.953199999999995", "20", nullptr},
                    Conversion{kVonOe, "0", "1.1183164184350425", nullptr},
                    Conversion{kVonBrix, "0", "-5.0907999999999998", nullptr},
                    Conversion{kVonOe, "-10", "-1.0784236193488863", nullptr},
                    Conversion{kVonOe, "  +7.5e1", "17.593866701814509", nullptr},
                    Conversion{kVonOe, "abc", "", "\"abc\" is an invalid float"},
                    Conversion{kVonOe, "", "", "\"\" is an invalid float"},
                    Conversion{kVonOe, "12,5", "", "\"12,5\" is an invalid float"},
                    Conversion{kVonOe, "50 ", "", "\"50 \" is an invalid float"},
                    Conversion{kVonOe, "1e400", "", "Floating point overflow"},
                    Conversion{kVonBrix, "zwanzig", "", "\"zwanzig\" is an invalid float"},
                    Conversion{kVonBrix, "abc", "", "\"abc\" is an invalid float"},
                    Conversion{kVonBrix, "", "", "\"\" is an invalid float"},
                    // Readable, but its Oechsle value lies beyond the range of a double.
                    Conversion{kVonBrix, "4e307", "", "Floating point overflow"}));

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

// The refresh on coming back to the window: the Brix text, or, where the Oechsle text cannot
// be read, no text and the halt that names the field, never an error.
struct Refresh {
    const char* oechsle;
    const char* brix; // nullptr: nothing written
    Haltgrund grund;
};

class BrixRefresh : public testing::TestWithParam<Refresh> {};

TEST_P(BrixRefresh, WritesTheBrixOrStopsAtTheOechsleField) {
    const Refresh& c = GetParam();
    Ausgabe aus;
    ASSERT_NO_THROW(aus = BrixAuffrischen(c.oechsle));
    if (c.brix != nullptr) {
        EXPECT_EQ(aus.texte, (decltype(aus.texte){{"BrixEdit", c.brix}}));
        EXPECT_FALSE(aus.halt);
        EXPECT_EQ(aus.gelesen, std::vector<std::string>{"MostgewichtEdit"});
        return;
    }
    EXPECT_TRUE(aus.texte.empty());
    ASSERT_TRUE(aus.halt);
    EXPECT_EQ(aus.halt->grund, c.grund);
    EXPECT_EQ(aus.halt->feld, "MostgewichtEdit");
    EXPECT_EQ(aus.halt->text, c.oechsle);
    EXPECT_TRUE(aus.gelesen.empty());
}

INSTANTIATE_TEST_SUITE_P(MustWeight, BrixRefresh,
                         testing::Values(Refresh{"50", "12.102016607354686", {}},
                                         Refresh{"-10", "-1.0784236193488863", {}},
                                         Refresh{"80,5", nullptr, Haltgrund::Dezimalkomma},
                                         Refresh{"", nullptr, Haltgrund::KeineZahl},
                                         Refresh{"1e400", nullptr, Haltgrund::AusserhalbBereich}));

} // namespace
