// The acid page: one press of "Berechnen" with volume / measured / wanted, then the six result
// fields as the user reads them and the variables the press leaves behind.
//
// "mended" marks rows where the program deliberately does better than carrying on with the
// difference of an earlier press: when an input cannot be read, no amount is calculated,
// the four amount fields keep the "0" they were reset to and the difference fields are left
// alone, instead of the earlier answer being shown again as if it were new.
#include "form_support.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

using namespace kelmora;

namespace {

// The six result fields in page order: difference, difference for the batch, lactic acid,
// citric/malic acid of the mixture, citric/malic acid alone, calcium carbonate.
using Shown = std::array<std::string, 6>;

struct Inputs {
    const char* volume;
    const char* measured;
    const char* wanted;
};

void startTexts() {
    HauptForm->EditSaeureAnsatzMenge.SetText("10");
    for (TEdit* edit : {&HauptForm->EditSaeureVorhanden, &HauptForm->EditSaeureGewuenscht,
                        &HauptForm->EditSauereDifferenz, &HauptForm->EditSauereDiffIns,
                        &HauptForm->EditMilchSaeure80, &HauptForm->EditZitSaeure,
                        &HauptForm->EditAndereSaeure, &HauptForm->EditCalziumcarbonat})
        edit->SetText("0");
}

// The variables as the program starts with them.
void startVariables() {
    HauptForm->Stand.SaeureAnsatzMenge = HauptForm->Stand.SaeureVorhanden =
        HauptForm->Stand.SaeureGewuenscht = 0;
    HauptForm->Stand.SaeureDiff = HauptForm->Stand.SaeureDiffIns = HauptForm->Stand.MilchSaeure =
        HauptForm->Stand.CalziumCarbonat = 0;
    HauptForm->Stand.SaeureDiffNeu = HauptForm->Stand.SaeureDiffVollstaendig = false;
}

void type(const Inputs& in) {
    HauptForm->EditSaeureAnsatzMenge.SetText(in.volume);
    HauptForm->EditSaeureVorhanden.SetText(in.measured);
    HauptForm->EditSaeureGewuenscht.SetText(in.wanted);
}

// The press as the event loop runs it: an error leaving the handler goes to the report.
void press() {
    Application->Dispatch(
        [] { HauptForm->btSaeureWenigerBerechnenClick(&HauptForm->btSaeureWenigerBerechnen); });
}

Shown shown() {
    return {HauptForm->EditSauereDifferenz.Text(), HauptForm->EditSauereDiffIns.Text(),
            HauptForm->EditMilchSaeure80.Text(),   HauptForm->EditZitSaeure.Text(),
            HauptForm->EditAndereSaeure.Text(),    HauptForm->EditCalziumcarbonat.Text()};
}

class Saeure : public testing::Test {
  protected:
    static void SetUpTestSuite() { showPage(1); }
    void SetUp() override {
        startTexts();
        startVariables();
    }
    // The windows are shared with the other form tests: leave the page as the program starts.
    void TearDown() override { SetUp(); }
    ReportCatcher reports;
};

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
    // Lowering writes neither difference field: they keep their "0".
    {"lower", {"10", "9", "7"}, {"0", "0", "0", "0", "0", "13.4"}, -2, -20, 0, -13.4},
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
     {"0", "0", "0", "0", "0", "45.225000000000001"},
     -4.5,
     -67.5,
     0,
     -45.225000000000001},
    {"lower_rounding_down",
     {"23", "8.7", "6.2"},
     {"0", "0", "0", "0", "0", "38.524999999999984"},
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
     {"0", "0", "0", "0", "0", "13.4"},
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

class SaeureOnePress : public Saeure, public testing::WithParamInterface<OnePress> {};

TEST_P(SaeureOnePress, ShowsAndKeeps) {
    const OnePress& c = GetParam();
    type(c.in);
    press();
    EXPECT_EQ(shown(), c.shown);
    EXPECT_EQ(HauptForm->Stand.SaeureDiff, c.diff);
    EXPECT_EQ(HauptForm->Stand.SaeureDiffIns, c.diffIns);
    EXPECT_EQ(HauptForm->Stand.MilchSaeure, c.milch);
    EXPECT_EQ(HauptForm->Stand.CalziumCarbonat, c.calzium);
    EXPECT_TRUE(reports.messages.empty());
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
};

const Sequence kSequences[] = {
    // The difference fields keep the raise's texts; a lowering does not write them.
    {"raise_then_lower",
     false,
     {{"10", "6", "8"}, {"10", "9", "7"}},
     {"2", "20", "0", "0", "0", "13.4"},
     7,
     9,
     10,
     -2,
     -20},
    {"raise_then_volume_emptied",
     true,
     {{"10", "6", "8"}, {"", "6", "8"}},
     {"2", "20", "0", "0", "0", "0"},
     8,
     6,
     10,
     2,
     20},
    {"raise_then_measured_emptied",
     true,
     {{"10", "6", "8"}, {"10", "", "8"}},
     {"2", "20", "0", "0", "0", "0"},
     8,
     6,
     10,
     2,
     20},
    {"raise_then_wanted_emptied",
     true,
     {{"10", "6", "8"}, {"10", "6", ""}},
     {"2", "20", "0", "0", "0", "0"},
     8,
     6,
     10,
     2,
     20},
    // Inputs are read wanted, measured, volume: those before the bad one are taken.
    {"read_order",
     true,
     {{"10", "6", "8"}, {"20", "1,5", "9"}},
     {"2", "20", "0", "0", "0", "0"},
     9,
     6,
     10,
     2,
     20},
    {"lower_then_unreadable",
     true,
     {{"10", "9", "7"}, {"abc", "9", "7"}},
     {"0", "0", "0", "0", "0", "0"},
     7,
     9,
     10,
     -2,
     -20},
    {"first_press_unreadable",
     false,
     {{"abc", "6", "8"}},
     {"0", "0", "0", "0", "0", "0"},
     8,
     6,
     0,
     0,
     0},
    // A complete press after a failed one calculates as usual.
    {"unreadable_then_fixed",
     false,
     {{"10", "6", "8"}, {"x", "4", "8"}, {"10", "4", "8"}},
     {"4", "40", "35", "12", "40", "0"},
     8,
     4,
     10,
     4,
     40},
};

void PrintTo(const Sequence& c, std::ostream* os) {
    *os << c.name;
}

class SaeureSequence : public Saeure, public testing::WithParamInterface<Sequence> {};

TEST_P(SaeureSequence, LastPressShowsAndKeeps) {
    const Sequence& c = GetParam();
    for (const Inputs& in : c.presses) {
        type(in);
        press();
    }
    EXPECT_EQ(shown(), c.shown);
    EXPECT_EQ(HauptForm->Stand.SaeureGewuenscht, c.wanted);
    EXPECT_EQ(HauptForm->Stand.SaeureVorhanden, c.measured);
    EXPECT_EQ(HauptForm->Stand.SaeureAnsatzMenge, c.volume);
    EXPECT_EQ(HauptForm->Stand.SaeureDiff, c.diff);
    EXPECT_EQ(HauptForm->Stand.SaeureDiffIns, c.diffIns);
    EXPECT_TRUE(reports.messages.empty()) << "an unreadable input is never reported";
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
};

const Overflow kOverflows[] = {
    // An input beyond the double range fails as it is read: nothing is calculated.
    {"input_read", false, {"1e400", "6", "8"}, {"0", "0", "0", "0", "0", "0"}, 0, 0, {}},
    // The difference itself overflows: nothing is calculated.
    {"difference_raise",
     false,
     {"10", "-1e308", "1e308"},
     {"0", "0", "0", "0", "0", "0"},
     0,
     0,
     {}},
    {"difference_lower",
     false,
     {"10", "1e308", "-1e308"},
     {"0", "0", "0", "0", "0", "0"},
     0,
     0,
     {}},
    // The batch difference overflows: no raise on an old batch difference.
    {"batch_difference_raise", true, {"1e308", "0", "2"}, {"0", "0", "0", "0", "0", "0"}, 0, 0, {}},
    // Lactic acid (x 1.25) overflows inside the raising: swallowed before anything is written.
    {"lactic_acid_only", false, {"1e308", "0", "1.6"}, {"0", "0", "0", "0", "0", "0"}, 0, 0, {}},
    {"lactic_acid_mixture", false, {"6e307", "0", "2.9"}, {"0", "0", "0", "0", "0", "0"}, 0, 0, {}},
    // Lowering keeps volume x difference in extended precision: 2e308 overflows as a batch
    // difference, but times 0.67 fits a double again and is shown.
    {"lower_fits_again",
     false,
     {"1e308", "2", "0"},
     {"0", "0", "0", "0", "0", "1.34E+308"},
     0,
     -1.34e308,
     {}},
    // Lowering has no catch-all: its overflow goes to the error report, the field keeps "0".
    {"lower_reported",
     false,
     {"1e300", "1e10", "0"},
     {"0", "0", "0", "0", "0", "0"},
     0,
     0,
     {"Floating point overflow"}},
};

void PrintTo(const Overflow& c, std::ostream* os) {
    *os << c.name;
}

class SaeureOverflow : public Saeure, public testing::WithParamInterface<Overflow> {};

TEST_P(SaeureOverflow, NoInfinityShown) {
    const Overflow& c = GetParam();
    type(c.in);
    press();
    EXPECT_EQ(shown(), c.shown);
    EXPECT_EQ(HauptForm->Stand.MilchSaeure, c.milch);
    EXPECT_EQ(HauptForm->Stand.CalziumCarbonat, c.calzium);
    EXPECT_EQ(reports.messages, c.reported);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaeureOverflow, testing::ValuesIn(kOverflows),
                         [](const auto& info) {
                             return std::string(info.param.name) +
                                    (info.param.mended ? "_mended" : "");
                         });

// ---- The page as the user uses it --------------------------------------------------------------

// Result fields accept typing: a press overwrites only the fields it writes.
TEST_F(Saeure, LoweringLeavesTypedDifferencesAlone) {
    HauptForm->EditSauereDifferenz.SetText("typed");
    HauptForm->EditSauereDiffIns.SetText("typed too");
    for (TEdit* edit : {&HauptForm->EditMilchSaeure80, &HauptForm->EditZitSaeure,
                        &HauptForm->EditAndereSaeure, &HauptForm->EditCalziumcarbonat})
        edit->SetText("junk");
    type({"10", "9", "7"});
    press();
    EXPECT_EQ(shown(), (Shown{"typed", "typed too", "0", "0", "0", "13.4"}));
}

// The button itself, through the declared click binding, runs the calculation.
TEST_F(Saeure, ButtonClickCalculates) {
    type({"10", "6", "8"});
    gtk_button_clicked(GTK_BUTTON(HauptForm->btSaeureWenigerBerechnen.Handle()));
    settle();
    EXPECT_EQ(shown(), (Shown{"2", "20", "25", "0", "20", "0"}));
}

// The report comes from the click; the next press works as before.
TEST_F(Saeure, ClickAfterReportedOverflowWorks) {
    type({"1e300", "1e10", "0"});
    press();
    ASSERT_EQ(reports.messages.size(), 1u);
    type({"15", "11.5", "7"});
    press();
    EXPECT_EQ(shown(), (Shown{"0", "0", "0", "0", "0", "45.225000000000001"}));
    EXPECT_EQ(reports.messages.size(), 1u);
}

} // namespace
