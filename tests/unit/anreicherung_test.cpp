// The enrichment and sweetening calculation of the first page: one run with the five inputs,
// then the eighteen result texts as the user reads them, the four fields that turn red and
// the variables the run leaves behind; a run that stops says where and why.
// Values the page shows but that are not worked out elsewhere were computed independently,
// with exact rational arithmetic rounded to 64 and then 53 bits at every statement.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/anreicherung.h"

using namespace kelmora;

namespace {

// The result texts in the order the calculation writes the fields (kErgebnisfelder).
constexpr std::size_t kResults = kErgebnisfelder.size();
using Shown = std::array<const char*, kResults>;

// The four fields whose font follows the sign of a difference; no other field is coloured.
using Reds = std::array<bool, 4>;
constexpr std::array<const char*, 4> kColourable = {"Editzuckermindiff", "Editzuckermaxdiff",
                                                    "EditAufzuckerMin", "EditAufzuckerMax"};

std::vector<std::pair<std::string, std::string>> texte(const Shown& shown) {
    std::vector<std::pair<std::string, std::string>> result;
    for (std::size_t i = 0; i < kResults; ++i)
        result.emplace_back(kErgebnisfelder[i], shown[i]);
    return result;
}

std::vector<std::pair<std::string, bool>> farben(const Reds& red) {
    std::vector<std::pair<std::string, bool>> result;
    for (std::size_t i = 0; i < red.size(); ++i)
        result.emplace_back(kColourable[i], red[i]);
    return result;
}

// The kept variables in their declared order: a failing run updates a prefix of it.
constexpr std::size_t kNamed = 19;
struct Variable {
    const char* name;
    double Rechenstand::*address;
};
const std::array<Variable, kNamed> kVariableList = {{
    {"AlkTolMin", &Rechenstand::AlkTolMin},
    {"AlkTolMax", &Rechenstand::AlkTolMax},
    {"MinOechsle_0", &Rechenstand::MinOechsle_0},
    {"MaxOechsle_0", &Rechenstand::MaxOechsle_0},
    {"ZuckerMinGl_0", &Rechenstand::ZuckerMinGl_0},
    {"ZuckerMaxGl_0", &Rechenstand::ZuckerMaxGl_0},
    {"ZuckerTatGl", &Rechenstand::ZuckerTatGl},
    {"ZuckerMinDiff", &Rechenstand::ZuckerMinDiff},
    {"ZuckerMaxDiff", &Rechenstand::ZuckerMaxDiff},
    {"AufzuckerMin", &Rechenstand::AufzuckerMin},
    {"AufzuckerMax", &Rechenstand::AufzuckerMax},
    {"RestsuesseMengeMin", &Rechenstand::RestsuesseMengeMin},
    {"RestsuesseMengeMax", &Rechenstand::RestsuesseMengeMax},
    {"RestsuesseCyclamatMengeMin", &Rechenstand::RestsuesseCyclamatMengeMin},
    {"RestsuesseCyclamatMengeMax", &Rechenstand::RestsuesseCyclamatMengeMax},
    {"RestsuesseAspartamMengeMin", &Rechenstand::RestsuesseAspartamMengeMin},
    {"RestsuesseAspartamMengeMax", &Rechenstand::RestsuesseAspartamMengeMax},
    {"RestsuesseSaccharinMengeMin", &Rechenstand::RestsuesseSaccharinMengeMin},
    {"RestsuesseSaccharinMengeMax", &Rechenstand::RestsuesseSaccharinMengeMax},
}};

// A yeast of 12 and 14 vol%, Oechsle 70, 25 litres, 10 g/l residual sweetness.
const AnreicherungFelder kTypical{"12", "14", "70", "25", "10"};
constexpr std::array<double, kNamed> kTypicalValues = {12,
                                                       14,
                                                       94.799999999999997,
                                                       110.59999999999999,
                                                       239.89843625624522,
                                                       281.59271101625086,
                                                       176.51927678891855,
                                                       63.379159467326673,
                                                       105.07343422733231,
                                                       1584.4789866831668,
                                                       2626.8358556833077,
                                                       250,
                                                       250,
                                                       6.25,
                                                       6.25,
                                                       1.3888888888888888,
                                                       1.3888888888888888,
                                                       0.58823529411764708,
                                                       0.58823529411764708};

constexpr double kSentinel = -777.25;

void sentinelVariables(Rechenstand& stand) {
    for (const Variable& v : kVariableList)
        stand.*v.address = kSentinel;
}

// ---- A complete run -------------------------------------------------------------------------

struct Scenario {
    const char* name;
    AnreicherungFelder in;
    Shown shown;
    Reds red;
};

std::ostream& operator<<(std::ostream& out, const Scenario& s) {
    return out << s.name;
}

class OnePress : public testing::TestWithParam<Scenario> {};

// Exactly the result fields are written, in order, and every run decides all four colours.
TEST_P(OnePress, GivesTheResultsAndColoursNegativeDifferences) {
    const Scenario& s = GetParam();
    Rechenstand stand;
    const Ausgabe aus = Berechnen(s.in, stand);
    EXPECT_EQ(aus.texte, texte(s.shown));
    EXPECT_EQ(aus.farben, farben(s.red));
    EXPECT_FALSE(aus.halt.has_value());
}

constexpr Reds kAllRed{true, true, true, true};
constexpr Reds kNoneRed{false, false, false, false};

INSTANTIATE_TEST_SUITE_P(
    Enrichment, OnePress,
    testing::Values(
        // A must weight of zero still has sugar, so the start texts give negative differences.
        Scenario{"StartTexts",
                 {"0", "0", "50", "10", "0"},
                 {"0.00", "0.00", "11.24", "11.24", "127.24", "127.24", "-116.01", "-116.01",
                  "-1,160.08", "-1,160.08", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                  "0.00"},
                 kAllRed},
        Scenario{"TypicalBatch",
                 kTypical,
                 {"94.80", "110.60", "239.90", "281.59", "176.52", "176.52", "63.38", "105.07",
                  "1,584.48", "2,626.84", "250.00", "250.00", "6.25", "6.25", "1.39", "1.39",
                  "0.59", "0.59"},
                 kNoneRed},
        // 10 vol% needs exactly Oechsle 79: a difference of exactly zero is not red.
        Scenario{"DifferenceExactlyZero",
                 {"10", "12", "79", "10", "0"},
                 {"79.00", "94.80", "199.23", "239.90", "199.23", "199.23", "0.00", "40.67", "0.00",
                  "406.70", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
                 kNoneRed},
        // The same in the maximum column; the tolerances are taken in any order.
        Scenario{"DifferenceExactlyZeroInTheMaximumColumn",
                 {"12", "10", "79", "10", "0"},
                 {"94.80", "79.00", "239.90", "199.23", "199.23", "199.23", "40.67", "0.00",
                  "406.70", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
                 kNoneRed},
        // About -2.5e-6 g/l: shown as "-0.00", and red.
        Scenario{"TinyNegativeDifference",
                 {"10", "12", "79.000001", "10", "0"},
                 {"79.00", "94.80", "199.23", "239.90", "199.23", "199.23", "-0.00", "40.67",
                  "-0.00", "406.70", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                  "0.00"},
                 {true, false, true, false}},
        // The enrichment is a negative zero, red because its difference is negative.
        Scenario{"NoVolumeNegativeDifference",
                 {"0", "0", "50", "0", "0"},
                 {"0.00", "0.00", "11.24", "11.24", "127.24", "127.24", "-116.01", "-116.01",
                  "-0.00", "-0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
                 kAllRed},
        Scenario{"NoVolumePositiveDifference",
                 {"12", "14", "70", "0", "10"},
                 {"94.80", "110.60", "239.90", "281.59", "176.52", "176.52", "63.38", "105.07",
                  "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
                 kNoneRed},
        // Between the two needed must weights: only the minimum column is red.
        Scenario{"MustWeightBetweenTheTolerances",
                 {"10", "14", "90", "20", "0"},
                 {"79.00", "110.60", "199.23", "281.59", "227.43", "227.43", "-28.21", "54.16",
                  "-564.13", "1,083.16", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                  "0.00"},
                 {true, false, true, false}},
        // Equal tolerances give equal columns; 1.875 g of cyclamate shows as "1.88".
        Scenario{"EqualTolerances",
                 {"13", "13", "80", "15", "5"},
                 {"102.70", "102.70", "260.62", "260.62", "201.77", "201.77", "58.85", "58.85",
                  "882.69", "882.69", "75.00", "75.00", "1.88", "1.88", "0.42", "0.42", "0.18",
                  "0.18"},
                 kNoneRed},
        // A negative residual sweetness is taken as it is and never coloured.
        Scenario{"NegativeResidualSweetness",
                 {"12", "14", "70", "25", "-10"},
                 {"94.80", "110.60", "239.90", "281.59", "176.52", "176.52", "63.38", "105.07",
                  "1,584.48", "2,626.84", "-250.00", "-250.00", "-6.25", "-6.25", "-1.39", "-1.39",
                  "-0.59", "-0.59"},
                 kNoneRed},
        // Number fields are read by the fixed rules: blanks before, sign, exponent.
        Scenario{"InputsInEveryReadableForm",
                 {" 12", "\t1.4e1", "+70.", "2.5E1", ".1e2"},
                 {"94.80", "110.60", "239.90", "281.59", "176.52", "176.52", "63.38", "105.07",
                  "1,584.48", "2,626.84", "250.00", "250.00", "6.25", "6.25", "1.39", "1.39",
                  "0.59", "0.59"},
                 kNoneRed},
        // The Oechsle text "setzen" below the Brix field writes for 20 Brix.
        Scenario{"OechsleOfTwentyBrix",
                 {"12", "14", "85.953199999999995", "25", "10"},
                 {"94.80", "110.60", "239.90", "281.59", "217.00", "217.00", "22.90", "64.59",
                  "572.46", "1,614.82", "250.00", "250.00", "6.25", "6.25", "1.39", "1.39", "0.59",
                  "0.59"},
                 kNoneRed}),
    [](const testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

// Each field is read afresh at every use: the volume four times, the sweetness twice; a stop
// ends the reading at the field that stopped it.
TEST(Anreicherung, ReadsTheFieldsInTheirOrder) {
    Rechenstand stand;
    EXPECT_EQ(Berechnen(kTypical, stand).gelesen,
              (std::vector<std::string>{"AlkTolMinEdit", "AlkTolMaxEdit", "MostgewichtEdit",
                                        "MengeEdit", "MengeEdit", "RestsuesseEdit", "MengeEdit",
                                        "RestsuesseEdit", "MengeEdit"}));
    AnreicherungFelder felder = kTypical;
    felder.RestsuesseEdit = "-";
    EXPECT_EQ(Berechnen(felder, stand).gelesen,
              (std::vector<std::string>{"AlkTolMinEdit", "AlkTolMaxEdit", "MostgewichtEdit",
                                        "MengeEdit", "MengeEdit"}));
}

TEST(Anreicherung, VariablesHoldTheUnroundedValues) {
    Rechenstand stand;
    Berechnen(kTypical, stand);
    for (std::size_t i = 0; i < kNamed; ++i)
        EXPECT_EQ(stand.*kVariableList[i].address, kTypicalValues[i]) << kVariableList[i].name;
}

TEST(Anreicherung, SugarOfTwentyBrixIsKeptUnrounded) {
    Rechenstand stand;
    Berechnen({"12", "14", "85.953199999999995", "25", "10"}, stand);
    EXPECT_EQ(stand.ZuckerTatGl, 216.99999999999991);
}

// Volume and residual sweetness enter their products unrounded: read as doubles first, 0.1
// litres would give 6.337915946732668 and 3 g/l in 0.1 litres 0.30000000000000004.
TEST(Anreicherung, VolumeAndSweetnessEnterTheirProductsInExtendedPrecision) {
    Rechenstand stand;
    Berechnen({"12", "14", "70", "0.1", "3"}, stand);
    EXPECT_EQ(stand.AufzuckerMin, 6.3379159467326671);
    EXPECT_EQ(stand.AufzuckerMax, 10.507343422733232);
    EXPECT_EQ(stand.RestsuesseMengeMin, 0.29999999999999999);
    EXPECT_EQ(stand.RestsuesseMengeMax, 0.29999999999999999);
}

TEST(Anreicherung, TheVariablesKeepTheirValuesBetweenRuns) {
    Rechenstand stand;
    Berechnen(kTypical, stand);
    AnreicherungFelder broken = kTypical;
    broken.RestsuesseEdit = "x";
    Berechnen(broken, stand);
    EXPECT_EQ(stand.RestsuesseMengeMin, 250);
    EXPECT_EQ(stand.RestsuesseSaccharinMengeMax, 0.58823529411764708);
}

// ---- A run that cannot finish ---------------------------------------------------------------

enum Input { TolMin, TolMax, Oechsle, Menge, Restsuesse };
constexpr std::array<Feld AnreicherungFelder::*, 5> kInputs = {
    &AnreicherungFelder::AlkTolMinEdit, &AnreicherungFelder::AlkTolMaxEdit,
    &AnreicherungFelder::MostgewichtEdit, &AnreicherungFelder::MengeEdit,
    &AnreicherungFelder::RestsuesseEdit};
constexpr std::array<const char*, 5> kInputNames = {
    "AlkTolMinEdit", "AlkTolMaxEdit", "MostgewichtEdit", "MengeEdit", "RestsuesseEdit"};

struct Failure {
    const char* name;
    Input input;
    const char* text;
    // How many variables, in declared order, the run assigned before it stopped.
    std::size_t updated;
    // Those hold what a complete run of the typical batch gives (not so where the overflowing
    // value was itself stored).
    bool asTypical;
    Haltgrund grund;
    // Whether the field stopped the run, or a result computed from it.
    bool amFeld;
};

std::ostream& operator<<(std::ostream& out, const Failure& f) {
    return out << f.name;
}

class FailingPress : public testing::TestWithParam<Failure> {};

// The typical batch with one field broken: no text and no colour is given, exactly the
// variables before the failing step are assigned, and the halt names the field and reason.
TEST_P(FailingPress, GivesNothingToShowAndAssignsOnlyTheVariablesBeforeIt) {
    const Failure& f = GetParam();
    AnreicherungFelder felder = kTypical;
    felder.*kInputs[f.input] = f.text;
    Rechenstand stand;
    sentinelVariables(stand);

    const Ausgabe aus = Berechnen(felder, stand);

    EXPECT_TRUE(aus.texte.empty());
    EXPECT_TRUE(aus.farben.empty());
    ASSERT_TRUE(aus.halt.has_value());
    EXPECT_EQ(aus.halt->grund, f.grund);
    EXPECT_EQ(aus.halt->feld, f.amFeld ? kInputNames[f.input] : "");
    EXPECT_EQ(aus.halt->text, f.amFeld ? f.text : "");
    EXPECT_EQ(aus.halt->zeile, 0);
    for (std::size_t i = 0; i < kNamed; ++i) {
        SCOPED_TRACE(kVariableList[i].name);
        const double value = stand.*kVariableList[i].address;
        if (i >= f.updated)
            EXPECT_EQ(value, kSentinel);
        else if (f.asTypical)
            EXPECT_EQ(value, kTypicalValues[i]);
        else
            EXPECT_NE(value, kSentinel);
    }
}

constexpr auto kKeine = Haltgrund::KeineZahl;
constexpr auto kBereich = Haltgrund::AusserhalbBereich;
constexpr auto kGross = Haltgrund::ErgebnisZuGross;

INSTANTIATE_TEST_SUITE_P(
    Enrichment, FailingPress,
    testing::Values(
        Failure{"TolMinUnreadable", TolMin, "abc", 0, true, kKeine, true},
        Failure{"TolMinEmpty", TolMin, "", 0, true, kKeine, true},
        Failure{"TolMinBeyondDouble", TolMin, "1e400", 0, true, kBereich, true},
        Failure{"TolMaxUnreadable", TolMax, "12,5", 1, true, Haltgrund::Dezimalkomma, true},
        Failure{"OechsleEmpty", Oechsle, "", 6, true, kKeine, true},
        Failure{"OechsleUnit", Oechsle, "70 Oe", 6, true, kKeine, true},
        Failure{"MengeUnreadable", Menge, "zehn", 9, true, kKeine, true},
        Failure{"MengeDecimalComma", Menge, "25,5", 9, true, Haltgrund::Dezimalkomma, true},
        // Commas that do not make a number with a point are no decimal comma.
        Failure{"MengeTwoCommas", Menge, "2,5,5", 9, true, kKeine, true},
        Failure{"MengeBeyondExtended", Menge, "1e5000", 9, true, kBereich, true},
        Failure{"RestsuesseUnreadable", Restsuesse, "-", 11, true, kKeine, true},
        // Readable, but a step's result leaves the range of a double.
        Failure{"TolMinTimes7_9Overflows", TolMin, "1e308", 2, false, kGross, false},
        Failure{"TolMaxTimes7_9Overflows", TolMax, "1e308", 3, false, kGross, false},
        Failure{"SugarOfOechsleOverflows", Oechsle, "1e308", 6, true, kGross, false},
        Failure{"EnrichmentOverflows", Menge, "1e400", 9, true, kGross, false},
        Failure{"SweetnessOverflows", Restsuesse, "1e308", 11, true, kGross, false}),
    [](const testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

// The field is named with its text exactly as it stood, blanks included.
TEST(Anreicherung, HaltKeepsTheTextAsTyped) {
    AnreicherungFelder felder = kTypical;
    felder.MostgewichtEdit = " 25,5";
    Rechenstand stand;
    const Ausgabe aus = Berechnen(felder, stand);
    ASSERT_TRUE(aus.halt.has_value());
    EXPECT_EQ(aus.halt->grund, Haltgrund::Dezimalkomma);
    EXPECT_EQ(aus.halt->feld, "MostgewichtEdit");
    EXPECT_EQ(aus.halt->text, " 25,5");
}

} // namespace
