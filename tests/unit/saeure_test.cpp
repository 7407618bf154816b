// The acid page: one press of "Berechnen" with volume / measured / wanted, then the six result
// fields as the user reads them, the variables the press leaves behind and where it stopped.
//
// "mended" marks rows where the program deliberately does better than showing what an
// earlier press left as if it were new: when an input cannot be read, no amount is
// calculated, the four amount fields keep the "0" they were reset to and the difference
// fields are left alone, instead of the earlier answer being shown again; a lowering shows
// its own differences, not those of a raise before it.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/numbers/errors.h"
#include "core/saeure.h"

using namespace kelmora;

namespace {

// The six result fields in page order: difference, difference for the batch, lactic acid,
// citric/malic acid of the mixture, citric/malic acid alone, calcium carbonate.
using Shown = std::array<std::string, 6>;
constexpr std::array<const char*, 6> kResultFields = {"EditSauereDifferenz", "EditSauereDiffIns",
                                                      "EditMilchSaeure80",   "EditZitSaeure",
                                                      "EditAndereSaeure",    "EditCalziumcarbonat"};

struct Inputs {
    const char* volume;
    const char* measured;
    const char* wanted;
};

// A halt as the test tables write it.
struct Stop {
    Haltgrund grund;
    std::string feld;
    std::string text;
    bool operator==(const Stop&) const = default;
};

void PrintTo(const Stop& s, std::ostream* os) {
    *os << "{" << static_cast<int>(s.grund) << ", \"" << s.feld << "\", \"" << s.text << "\"}";
}

// The page's result fields, starting with their start texts, and the kept variables. A
// press does what the page's button does: the difference, then raising or lowering; an error
// that leaves it is what the error report would show.
class Page {
  public:
    Page() {
        for (const char* feld : kResultFields)
            texts_[feld] = "0";
    }

    void press(const Inputs& in) {
        halts.clear();
        try {
            show(SaeureDiffBerechnen({in.volume, in.measured, in.wanted}, stand));
            switch (naechsterSchritt(stand)) {
            case SaeureSchritt::Erhoehen:
                show(SaeureBerechnen(stand));
                break;
            case SaeureSchritt::Senken:
                show(SaeureWenigerBerechnen(stand));
                break;
            case SaeureSchritt::Keiner:
                break;
            }
        } catch (const KelmoraError& error) {
            reported.push_back(error.what());
        }
    }

    void type(const char* feld, const std::string& text) { texts_.at(feld) = text; }

    Shown shown() const {
        Shown result;
        for (std::size_t i = 0; i < kResultFields.size(); ++i)
            result[i] = texts_.at(kResultFields[i]);
        return result;
    }

    Rechenstand stand;
    std::vector<std::string> reported;
    // The halts of the last press, in the order they came.
    std::vector<Stop> halts;

  private:
    void show(const Ausgabe& aus) {
        // The acid calculations decide no colour and write only the result fields.
        EXPECT_TRUE(aus.farben.empty());
        for (const auto& [feld, text] : aus.texte)
            texts_.at(feld) = text;
        if (aus.halt)
            halts.push_back({aus.halt->grund, aus.halt->feld, aus.halt->text});
    }

    std::map<std::string, std::string> texts_;
};

constexpr auto kKeine = Haltgrund::KeineZahl;
constexpr auto kGross = Haltgrund::ErgebnisZuGross;
const Stop kResultTooLarge{kGross, "", ""};

// ---- One press from the start texts -------------------------------------------------------

struct OnePress {
    const char* name;
    Inputs in;
    Shown shown;
    // Left behind; MilchSaeure and CalziumCarbonat stay 0 where their calculation does not run.
    double diff, diffIns, milch, calzium;
};

const OnePress kOnePress[] = {
    {"raise", {"10", "6", "8"}, {"2", "20", "25", "0", "20", "0"}, 2, 20, 25, 0},
    // Lowering writes both differences with their sign, as a raise does.
    {"lower", {"10", "9", "7"}, {"-2", "-20", "0", "0", "0", "13.4"}, -2, -20, 0, -13.4},
    {"equal", {"10", "7", "7"}, {"0", "0", "0", "0", "0", "0"}, 0, 0, 0, 0},
    {"above_threshold", {"10", "4", "8"}, {"4", "40", "35", "12", "40", "0"}, 4, 40, 35, 0},
    {"above_threshold_25l",
     {"25", "5", "9"},
     {"4", "100", "87.5", "30", "100", "0"},
     4,
     100,
     87.5,
     0},
    // The double nearest 2.8 lies below the extended 2.8: all of it is lactic acid.
    {"threshold",
     {"10", "5.2", "8"},
     {"2.7999999999999998", "28", "35", "0", "28", "0"},
     2.7999999999999998,
     28,
     35,
     0},
    {"just_above_threshold",
     {"10", "5.1", "7.9"},
     {"2.8000000000000007", "28.000000000000007", "35", "7.10586103847E-15", "28.000000000000007",
      "0"},
     2.8000000000000007,
     28.000000000000007,
     35,
     0},
    {"rounding_mixture",
     {"7.5", "5.8", "9.4"},
     {"3.6000000000000005", "27.000000000000004", "26.25", "6.0000000000000036",
      "27.000000000000004", "0"},
     3.6000000000000005,
     27.000000000000004,
     26.25,
     0},
    {"rounding_lactic_only",
     {"10", "6.3", "8.1"},
     {"1.7999999999999998", "18", "22.5", "0", "18", "0"},
     1.7999999999999998,
     18,
     22.5,
     0},
    // Volume times difference is not rounded before the 0.67.
    {"lower_rounding_up",
     {"15", "11.5", "7"},
     {"-4.5", "-67.5", "0", "0", "0", "45.225000000000001"},
     -4.5,
     -67.5,
     0,
     -45.225000000000001},
    {"lower_rounding_down",
     {"23", "8.7", "6.2"},
     {"-2.4999999999999991", "-57.499999999999979", "0", "0", "0", "38.524999999999984"},
     -2.4999999999999991,
     -57.499999999999979,
     0,
     -38.524999999999984},
    // No range checks; calcium carbonate is shown without its sign but keeps it.
    {"negative_volume_raise",
     {"-10", "6", "8"},
     {"2", "-20", "-25", "0", "-20", "0"},
     2,
     -20,
     -25,
     0},
    {"negative_volume_lower",
     {"-10", "9", "7"},
     {"-2", "20", "0", "0", "0", "13.4"},
     -2,
     20,
     0,
     13.4},
    {"zero_volume", {"0", "6", "8"}, {"2", "0", "0", "0", "0", "0"}, 2, 0, 0, 0},
    // Number fields read as everywhere: blanks before, sign, exponent.
    {"number_forms", {" 1e1", "+6.", "8e0"}, {"2", "20", "25", "0", "20", "0"}, 2, 20, 25, 0},
};

void PrintTo(const OnePress& c, std::ostream* os) {
    *os << c.name;
}

class SaeureOnePress : public testing::TestWithParam<OnePress> {};

TEST_P(SaeureOnePress, ShowsAndKeeps) {
    const OnePress& c = GetParam();
    Page page;
    page.press(c.in);
    EXPECT_EQ(page.shown(), c.shown);
    EXPECT_EQ(page.stand.SaeureDiff, c.diff);
    EXPECT_EQ(page.stand.SaeureDiffIns, c.diffIns);
    EXPECT_EQ(page.stand.MilchSaeure, c.milch);
    EXPECT_EQ(page.stand.CalziumCarbonat, c.calzium);
    EXPECT_TRUE(page.halts.empty());
    EXPECT_TRUE(page.reported.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SaeureOnePress, testing::ValuesIn(kOnePress),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Sequences of presses ------------------------------------------------------------------

struct Sequence {
    const char* name;
    bool mended;
    std::vector<Inputs> presses;
    Shown shown;
    // Left behind by the last press: an input after an unreadable one keeps its old value,
    // and so do the difference and the batch difference.
    double wanted, measured, volume, diff, diffIns;
    // Where the last press stopped.
    std::vector<Stop> halts;
};

const Sequence kSequences[] = {
    // The lowering shows its own differences, not those of the raise before it.
    {"raise_then_lower",
     true,
     {{"10", "6", "8"}, {"10", "9", "7"}},
     {"-2", "-20", "0", "0", "0", "13.4"},
     7,
     9,
     10,
     -2,
     -20,
     {}},
    {"raise_then_volume_emptied",
     true,
     {{"10", "6", "8"}, {"", "6", "8"}},
     {"2", "20", "0", "0", "0", "0"},
     8,
     6,
     10,
     2,
     20,
     {{kKeine, "EditSaeureAnsatzMenge", ""}}},
    {"raise_then_measured_emptied",
     true,
     {{"10", "6", "8"}, {"10", "", "8"}},
     {"2", "20", "0", "0", "0", "0"},
     8,
     6,
     10,
     2,
     20,
     {{kKeine, "EditSaeureVorhanden", ""}}},
    {"raise_then_wanted_emptied",
     true,
     {{"10", "6", "8"}, {"10", "6", ""}},
     {"2", "20", "0", "0", "0", "0"},
     8,
     6,
     10,
     2,
     20,
     {{kKeine, "EditSaeureGewuenscht", ""}}},
    // Inputs are read wanted, measured, volume: those before the bad one are taken.
    {"read_order",
     true,
     {{"10", "6", "8"}, {"20", "1,5", "9"}},
     {"2", "20", "0", "0", "0", "0"},
     9,
     6,
     10,
     2,
     20,
     {{Haltgrund::Dezimalkomma, "EditSaeureVorhanden", "1,5"}}},
    {"lower_then_unreadable",
     true,
     {{"10", "9", "7"}, {"abc", "9", "7"}},
     {"-2", "-20", "0", "0", "0", "0"},
     7,
     9,
     10,
     -2,
     -20,
     {{kKeine, "EditSaeureAnsatzMenge", "abc"}}},
    {"first_press_unreadable",
     false,
     {{"abc", "6", "8"}},
     {"0", "0", "0", "0", "0", "0"},
     8,
     6,
     0,
     0,
     0,
     {{kKeine, "EditSaeureAnsatzMenge", "abc"}}},
    // A complete press after a failed one calculates as usual.
    {"unreadable_then_fixed",
     false,
     {{"10", "6", "8"}, {"x", "4", "8"}, {"10", "4", "8"}},
     {"4", "40", "35", "12", "40", "0"},
     8,
     4,
     10,
     4,
     40,
     {}},
};

void PrintTo(const Sequence& c, std::ostream* os) {
    *os << c.name;
}

class SaeureSequence : public testing::TestWithParam<Sequence> {};

TEST_P(SaeureSequence, LastPressShowsAndKeeps) {
    const Sequence& c = GetParam();
    Page page;
    for (const Inputs& in : c.presses)
        page.press(in);
    EXPECT_EQ(page.shown(), c.shown);
    EXPECT_EQ(page.stand.SaeureGewuenscht, c.wanted);
    EXPECT_EQ(page.stand.SaeureVorhanden, c.measured);
    EXPECT_EQ(page.stand.SaeureAnsatzMenge, c.volume);
    EXPECT_EQ(page.stand.SaeureDiff, c.diff);
    EXPECT_EQ(page.stand.SaeureDiffIns, c.diffIns);
    EXPECT_EQ(page.halts, c.halts);
    EXPECT_TRUE(page.reported.empty()) << "an unreadable input is never reported";
}

INSTANTIATE_TEST_SUITE_P(Cases, SaeureSequence, testing::ValuesIn(kSequences),
                         [](const auto& info) {
                             return std::string(info.param.name) +
                                    (info.param.mended ? "_mended" : "");
                         });

// ---- Values beyond the range of a double -----------------------------------------------------

struct Overflow {
    const char* name;
    bool mended;
    Inputs in;
    Shown shown;
    double milch, calzium;
    std::vector<std::string> reported;
    std::vector<Stop> halts;
};

const Overflow kOverflows[] = {
    // An input beyond the double range fails as it is read: nothing is calculated.
    {"input_read",
     false,
     {"1e400", "6", "8"},
     {"0", "0", "0", "0", "0", "0"},
     0,
     0,
     {},
     {{Haltgrund::AusserhalbBereich, "EditSaeureAnsatzMenge", "1e400"}}},
    // The difference itself overflows: nothing is calculated.
    {"difference_raise",
     false,
     {"10", "-1e308", "1e308"},
     {"0", "0", "0", "0", "0", "0"},
     0,
     0,
     {},
     {kResultTooLarge}},
    {"difference_lower",
     false,
     {"10", "1e308", "-1e308"},
     {"0", "0", "0", "0", "0", "0"},
     0,
     0,
     {},
     {kResultTooLarge}},
    // The batch difference overflows: no raise on an old batch difference.
    {"batch_difference_raise",
     true,
     {"1e308", "0", "2"},
     {"0", "0", "0", "0", "0", "0"},
     0,
     0,
     {},
     {kResultTooLarge}},
    // Lactic acid (x 1.25) overflows inside the raising: swallowed before anything is written.
    {"lactic_acid_only",
     false,
     {"1e308", "0", "1.6"},
     {"0", "0", "0", "0", "0", "0"},
     0,
     0,
     {},
     {kResultTooLarge}},
    {"lactic_acid_mixture",
     false,
     {"6e307", "0", "2.9"},
     {"0", "0", "0", "0", "0", "0"},
     0,
     0,
     {},
     {kResultTooLarge}},
    // Lowering keeps volume x difference in extended precision: 2e308 overflows as a batch
    // difference, which is not written, but times 0.67 fits a double again and is shown.
    {"lower_fits_again",
     false,
     {"1e308", "2", "0"},
     {"-2", "0", "0", "0", "0", "1.34E+308"},
     0,
     -1.34e308,
     {},
     {kResultTooLarge}},
    // Lowering has no catch-all: its overflow goes to the error report before it writes
    // anything; the fields keep their "0".
    {"lower_reported",
     false,
     {"1e300", "1e10", "0"},
     {"0", "0", "0", "0", "0", "0"},
     0,
     0,
     {"Floating point overflow"},
     {kResultTooLarge}},
};

void PrintTo(const Overflow& c, std::ostream* os) {
    *os << c.name;
}

class SaeureOverflow : public testing::TestWithParam<Overflow> {};

TEST_P(SaeureOverflow, NoInfinityShown) {
    const Overflow& c = GetParam();
    Page page;
    page.press(c.in);
    EXPECT_EQ(page.shown(), c.shown);
    EXPECT_EQ(page.stand.MilchSaeure, c.milch);
    EXPECT_EQ(page.stand.CalziumCarbonat, c.calzium);
    EXPECT_EQ(page.reported, c.reported);
    EXPECT_EQ(page.halts, c.halts);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaeureOverflow, testing::ValuesIn(kOverflows),
                         [](const auto& info) {
                             return std::string(info.param.name) +
                                    (info.param.mended ? "_mended" : "");
                         });

// ---- What each step writes -------------------------------------------------------------------

// Result fields accept typing: a press overwrites the fields it writes, a lowering the two
// differences as well, and an equal result leaves them.
TEST(Saeure, LoweringOverwritesTypedDifferencesAnEqualResultLeavesThem) {
    for (const auto& [in, shown] :
         {std::pair{Inputs{"10", "9", "7"}, Shown{"-2", "-20", "0", "0", "0", "13.4"}},
          std::pair{Inputs{"10", "7", "7"}, Shown{"typed", "typed too", "0", "0", "0", "0"}}}) {
        Page page;
        page.type("EditSauereDifferenz", "typed");
        page.type("EditSauereDiffIns", "typed too");
        for (const char* feld :
             {"EditMilchSaeure80", "EditZitSaeure", "EditAndereSaeure", "EditCalziumcarbonat"})
            page.type(feld, "junk");
        page.press(in);
        EXPECT_EQ(page.shown(), shown) << in.measured << " -> " << in.wanted;
    }
}

// Wanted, measured, volume: a stop ends the reading at the field that stopped it.
TEST(Saeure, ReadsTheFieldsInTheirOrder) {
    Rechenstand stand;
    EXPECT_EQ(SaeureDiffBerechnen({"10", "6", "8"}, stand).gelesen,
              (std::vector<std::string>{"EditSaeureGewuenscht", "EditSaeureVorhanden",
                                        "EditSaeureAnsatzMenge"}));
    EXPECT_EQ(SaeureDiffBerechnen({"10", "1,5", "8"}, stand).gelesen,
              std::vector<std::string>{"EditSaeureGewuenscht"});
}

// How far the difference got decides the next step; nothing of an earlier press counts.
TEST(Saeure, TheNextStepFollowsOnlyThisPresssDifference) {
    Rechenstand stand;
    EXPECT_EQ(naechsterSchritt(stand), SaeureSchritt::Keiner);
    SaeureDiffBerechnen({"10", "6", "8"}, stand);
    EXPECT_EQ(naechsterSchritt(stand), SaeureSchritt::Erhoehen);
    SaeureDiffBerechnen({"x", "6", "8"}, stand);
    EXPECT_EQ(stand.SaeureDiff, 2);
    EXPECT_EQ(naechsterSchritt(stand), SaeureSchritt::Keiner);
    SaeureDiffBerechnen({"10", "9", "7"}, stand);
    EXPECT_EQ(naechsterSchritt(stand), SaeureSchritt::Senken);
    SaeureDiffBerechnen({"10", "7", "7"}, stand);
    EXPECT_EQ(naechsterSchritt(stand), SaeureSchritt::Keiner);
}

} // namespace
