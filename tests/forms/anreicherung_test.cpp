// The enrichment and sweetening calculation of the first page: one press of "Berechnen" with
// the five inputs, then the eighteen result fields as the user reads them, the four fields
// that turn red (as stored and as GTK draws them) and the variables the press leaves behind.
// Values the page shows but that are not worked out elsewhere were computed independently,
// with exact rational arithmetic rounded to 64 and then 53 bits at every statement.
#include "form_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

using namespace kelmora;

namespace {

struct Inputs {
    const char* tolMin;
    const char* tolMax;
    const char* oechsle;
    const char* menge;
    const char* restsuesse;
};

// The result fields in the order the calculation writes them.
constexpr std::size_t kResults = 18;
using Shown = std::array<std::string, kResults>;

std::array<TEdit*, kResults> resultFields() {
    THauptForm& f = *HauptForm;
    return {&f.EditMinOe,
            &f.EditMaxOe,
            &f.EditZuckermingl,
            &f.EditZuckermaxgl,
            &f.EditTatZuckerglMin,
            &f.EditTatZuckerglMax,
            &f.Editzuckermindiff,
            &f.Editzuckermaxdiff,
            &f.EditAufzuckerMin,
            &f.EditAufzuckerMax,
            &f.EditRestsuesseMengeMin,
            &f.EditRestsuesseMengeMax,
            &f.EditRestsuesseCyclamatMengeMin,
            &f.EditRestsuesseCyclamatMengeMax,
            &f.EditRestsuesseAspartamMengeMin,
            &f.EditRestsuesseAspartamMengeMax,
            &f.EditRestsuesseSaccharinMengeMin,
            &f.EditRestsuesseSaccharinMengeMax};
}

// The four fields whose font follows the sign of a difference.
using Reds = std::array<bool, 4>;
std::array<TEdit*, 4> colourable() {
    THauptForm& f = *HauptForm;
    return {&f.Editzuckermindiff, &f.Editzuckermaxdiff, &f.EditAufzuckerMin, &f.EditAufzuckerMax};
}

// The process-wide variables in their declared order: a failing run updates a prefix of it.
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
constexpr Inputs kTypical{"12", "14", "70", "25", "10"};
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

void type(const Inputs& in) {
    HauptForm->AlkTolMinEdit.SetText(in.tolMin);
    HauptForm->AlkTolMaxEdit.SetText(in.tolMax);
    HauptForm->MostgewichtEdit.SetText(in.oechsle);
    HauptForm->MengeEdit.SetText(in.menge);
    HauptForm->RestsuesseEdit.SetText(in.restsuesse);
}

// What the program starts with, so that every test, here and elsewhere, begins alike.
void startState() {
    type({"0", "0", "50", "10", "0"});
    HauptForm->BrixEdit.SetText("0");
    for (TEdit* field : resultFields())
        field->SetText("0");
    for (TEdit* field : colourable())
        field->SetFontColor(clWindowText);
    for (const Variable& v : kVariableList)
        HauptForm->Stand.*v.address = 0;
}

void sentinelVariables() {
    for (const Variable& v : kVariableList)
        HauptForm->Stand.*v.address = kSentinel;
}

// The press as the event loop runs it: an error leaving the handler goes to the report.
void press() {
    Application->Dispatch([] { HauptForm->btBerechnenClick(&HauptForm->btBerechnen); });
}

Shown shown() {
    Shown texts;
    auto fields = resultFields();
    for (std::size_t i = 0; i < kResults; ++i)
        texts[i] = fields[i]->Text();
    return texts;
}

// The colour GTK draws the entry's text in. The theme fades colour changes in; these tests
// turn animations off so that the colour read is the one the fade ends at.
GdkRGBA drawnColour(TEdit* field) {
    GtkStyleContext* style = gtk_widget_get_style_context(field->Handle());
    GdkRGBA colour;
    gtk_style_context_get_color(style, gtk_style_context_get_state(style), &colour);
    return colour;
}

bool isRed(const GdkRGBA& colour) {
    return colour.red == 1.0 && colour.green == 0.0 && colour.blue == 0.0;
}

// Red as stored and as drawn; otherwise drawn like a field that is never coloured.
void expectColours(const Reds& red) {
    const GdkRGBA plain = drawnColour(&HauptForm->EditMinOe);
    ASSERT_FALSE(isRed(plain));
    auto fields = colourable();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(fields[i]->Name());
        EXPECT_EQ(fields[i]->FontColor(), red[i] ? clRed : clWindowText);
        const GdkRGBA drawn = drawnColour(fields[i]);
        if (red[i])
            EXPECT_TRUE(isRed(drawn));
        else
            EXPECT_TRUE(gdk_rgba_equal(&drawn, &plain));
    }
}

void paint(TColor colour) {
    for (TEdit* field : colourable())
        field->SetFontColor(colour);
}

void animate(bool on) {
    g_object_set(gtk_settings_get_default(), "gtk-enable-animations", on, nullptr);
}

class Anreicherung : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        animate(false);
        showPage(0);
    }
    static void TearDownTestSuite() { animate(true); }
    void SetUp() override { startState(); }
    void TearDown() override { startState(); }
    ReportCatcher reports;
};

// ---- One press ------------------------------------------------------------------------------

struct Scenario {
    const char* name;
    Inputs in;
    Shown shown;
    Reds red;
};

std::ostream& operator<<(std::ostream& out, const Scenario& s) {
    return out << s.name;
}

class OnePress : public Anreicherung, public testing::WithParamInterface<Scenario> {};

// From red and from the window-text colour alike: every press sets the colours anew.
TEST_P(OnePress, ShowsTheResultsAndColoursNegativeDifferences) {
    const Scenario& s = GetParam();
    for (TColor before : {clRed, clWindowText}) {
        SCOPED_TRACE(before == clRed ? "red before" : "window text before");
        type(s.in);
        HauptForm->BrixEdit.SetText("unchanged");
        for (TEdit* field : resultFields())
            field->SetText("stale");
        paint(before);
        settle();

        press();
        settle();

        EXPECT_EQ(shown(), s.shown);
        expectColours(s.red);
        EXPECT_TRUE(reports.messages.empty());
        // Neither the Brix field nor any input is written.
        EXPECT_EQ(HauptForm->BrixEdit.Text(), "unchanged");
        EXPECT_EQ(HauptForm->AlkTolMinEdit.Text(), s.in.tolMin);
        EXPECT_EQ(HauptForm->AlkTolMaxEdit.Text(), s.in.tolMax);
        EXPECT_EQ(HauptForm->MostgewichtEdit.Text(), s.in.oechsle);
        EXPECT_EQ(HauptForm->MengeEdit.Text(), s.in.menge);
        EXPECT_EQ(HauptForm->RestsuesseEdit.Text(), s.in.restsuesse);
    }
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
                 kNoneRed}),
    [](const testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

TEST_F(Anreicherung, TheOtherFourteenResultFieldsAreNeverColoured) {
    type({"0", "0", "50", "10", "-10"});
    press();
    settle();
    auto fields = resultFields();
    auto red = colourable();
    for (TEdit* field : fields) {
        if (std::find(red.begin(), red.end(), field) != red.end())
            continue;
        EXPECT_EQ(field->FontColor(), clWindowText) << field->Name();
        EXPECT_FALSE(isRed(drawnColour(field))) << field->Name();
    }
    expectColours(kAllRed);
}

TEST_F(Anreicherung, VariablesHoldTheUnroundedValues) {
    type(kTypical);
    press();
    for (std::size_t i = 0; i < kNamed; ++i)
        EXPECT_EQ(HauptForm->Stand.*kVariableList[i].address, kTypicalValues[i])
            << kVariableList[i].name;
}

// Volume and residual sweetness enter their products unrounded: read as doubles first, 0.1
// litres would give 6.337915946732668 and 3 g/l in 0.1 litres 0.30000000000000004.
TEST_F(Anreicherung, VolumeAndSweetnessEnterTheirProductsInExtendedPrecision) {
    type({"12", "14", "70", "0.1", "3"});
    press();
    EXPECT_EQ(HauptForm->Stand.AufzuckerMin, 6.3379159467326671);
    EXPECT_EQ(HauptForm->Stand.AufzuckerMax, 10.507343422733232);
    EXPECT_EQ(HauptForm->Stand.RestsuesseMengeMin, 0.29999999999999999);
    EXPECT_EQ(HauptForm->Stand.RestsuesseMengeMax, 0.29999999999999999);
}

TEST_F(Anreicherung, TheVariablesKeepTheirValuesBetweenRuns) {
    type(kTypical);
    press();
    type({"12", "14", "70", "25", "x"});
    press();
    EXPECT_EQ(HauptForm->Stand.RestsuesseMengeMin, 250);
    EXPECT_EQ(HauptForm->Stand.RestsuesseSaccharinMengeMax, 0.58823529411764708);
}

// ---- A press that cannot finish ------------------------------------------------------------

TEdit& field(int index) {
    TEdit* inputs[] = {&HauptForm->AlkTolMinEdit, &HauptForm->AlkTolMaxEdit,
                       &HauptForm->MostgewichtEdit, &HauptForm->MengeEdit,
                       &HauptForm->RestsuesseEdit};
    return *inputs[index];
}
enum Input { TolMin, TolMax, Oechsle, Menge, Restsuesse };

struct Failure {
    const char* name;
    Input input;
    const char* text;
    // How many variables, in declared order, the run assigned before it stopped.
    std::size_t updated;
    // Those hold what a complete run of the typical batch gives (not so where the overflowing
    // value was itself stored).
    bool asTypical;
};

std::ostream& operator<<(std::ostream& out, const Failure& f) {
    return out << f.name;
}

class FailingPress : public Anreicherung, public testing::WithParamInterface<Failure> {};

// Starting from the start texts' results, all four fields red, and the typical batch typed
// with one field broken: nothing on the page changes, nothing is reported, and exactly the
// variables before the failing step are assigned.
TEST_P(FailingPress, ChangesNothingVisibleAndOnlyTheVariablesBeforeIt) {
    const Failure& f = GetParam();
    press();
    settle();
    const Shown before = shown();
    ASSERT_EQ(before[6], "-116.01");
    expectColours(kAllRed);

    type(kTypical);
    field(f.input).SetText(f.text);
    sentinelVariables();
    press();
    settle();

    EXPECT_TRUE(reports.messages.empty());
    EXPECT_EQ(shown(), before);
    expectColours(kAllRed);
    for (std::size_t i = 0; i < kNamed; ++i) {
        SCOPED_TRACE(kVariableList[i].name);
        const double value = HauptForm->Stand.*kVariableList[i].address;
        if (i >= f.updated)
            EXPECT_EQ(value, kSentinel);
        else if (f.asTypical)
            EXPECT_EQ(value, kTypicalValues[i]);
        else
            EXPECT_NE(value, kSentinel);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Enrichment, FailingPress,
    testing::Values(Failure{"TolMinUnreadable", TolMin, "abc", 0, true},
                    Failure{"TolMinEmpty", TolMin, "", 0, true},
                    Failure{"TolMinBeyondDouble", TolMin, "1e400", 0, true},
                    Failure{"TolMaxUnreadable", TolMax, "12,5", 1, true},
                    Failure{"OechsleEmpty", Oechsle, "", 6, true},
                    Failure{"OechsleUnit", Oechsle, "70 Oe", 6, true},
                    Failure{"MengeUnreadable", Menge, "zehn", 9, true},
                    Failure{"MengeBeyondExtended", Menge, "1e5000", 9, true},
                    Failure{"RestsuesseUnreadable", Restsuesse, "-", 11, true},
                    // Readable, but a step's result leaves the range of a double.
                    Failure{"TolMinTimes7_9Overflows", TolMin, "1e308", 2, false},
                    Failure{"TolMaxTimes7_9Overflows", TolMax, "1e308", 3, false},
                    Failure{"SugarOfOechsleOverflows", Oechsle, "1e308", 6, true},
                    Failure{"EnrichmentOverflows", Menge, "1e400", 9, true},
                    Failure{"SweetnessOverflows", Restsuesse, "1e308", 11, true}),
    [](const testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

// ---- The two "setzen" buttons --------------------------------------------------------------

TEST_F(Anreicherung, BrixButtonSetsOechsleThenCalculates) {
    type({"12", "14", "0", "25", "10"});
    HauptForm->BrixEdit.SetText("20");
    Application->Dispatch([] { HauptForm->btBrixClick(&HauptForm->btBrix); });
    settle();

    EXPECT_TRUE(reports.messages.empty());
    EXPECT_EQ(HauptForm->MostgewichtEdit.Text(), "85.953199999999995");
    EXPECT_EQ(HauptForm->BrixEdit.Text(), "20");
    EXPECT_EQ(HauptForm->Stand.ZuckerTatGl, 216.99999999999991);
    EXPECT_EQ(shown(), (Shown{"94.80", "110.60", "239.90", "281.59", "217.00", "217.00", "22.90",
                              "64.59", "572.46", "1,614.82", "250.00", "250.00", "6.25", "6.25",
                              "1.39", "1.39", "0.59", "0.59"}));
    expectColours(kNoneRed);
}

TEST_F(Anreicherung, OechsleButtonSetsBrixThenCalculates) {
    type(kTypical);
    HauptForm->BrixEdit.SetText("0");
    Application->Dispatch([] { HauptForm->btOechsleClick(&HauptForm->btOechsle); });
    settle();

    EXPECT_TRUE(reports.messages.empty());
    EXPECT_EQ(HauptForm->BrixEdit.Text(), "16.495496682922543");
    EXPECT_EQ(HauptForm->MostgewichtEdit.Text(), "70");
    EXPECT_EQ(shown()[9], "2,626.84");
    EXPECT_EQ(HauptForm->Stand.AufzuckerMax, 2626.8358556833077);
}

struct ButtonFailure {
    const char* name;
    bool brixButton;
    const char* text; // put into the button's source field
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const ButtonFailure& f) {
    return out << f.name;
}

class FailingButton : public Anreicherung, public testing::WithParamInterface<ButtonFailure> {};

// The conversion error is reported and the page is not recalculated, though every input of
// the calculation is readable.
TEST_P(FailingButton, ReportsAndDoesNotCalculate) {
    const ButtonFailure& f = GetParam();
    type(kTypical);
    TEdit& source = f.brixButton ? HauptForm->BrixEdit : HauptForm->MostgewichtEdit;
    TEdit& target = f.brixButton ? HauptForm->MostgewichtEdit : HauptForm->BrixEdit;
    source.SetText(f.text);
    const std::string targetBefore = target.Text();
    sentinelVariables();

    if (f.brixButton)
        Application->Dispatch([] { HauptForm->btBrixClick(&HauptForm->btBrix); });
    else
        Application->Dispatch([] { HauptForm->btOechsleClick(&HauptForm->btOechsle); });

    EXPECT_EQ(reports.messages, std::vector<std::string>{f.message});
    EXPECT_EQ(target.Text(), targetBefore);
    Shown startTexts;
    startTexts.fill("0");
    EXPECT_EQ(shown(), startTexts);
    EXPECT_EQ(HauptForm->Stand.AlkTolMin, kSentinel);
    EXPECT_EQ(HauptForm->Stand.RestsuesseSaccharinMengeMax, kSentinel);
}

INSTANTIATE_TEST_SUITE_P(
    Enrichment, FailingButton,
    testing::Values(
        ButtonFailure{"BrixUnreadable", true, "abc", "\"abc\" is an invalid float"},
        ButtonFailure{"BrixEmpty", true, "", "\"\" is an invalid float"},
        ButtonFailure{"BrixOechsleOverflows", true, "4e307", "Floating point overflow"},
        ButtonFailure{"OechsleUnreadable", false, "12,5", "\"12,5\" is an invalid float"},
        ButtonFailure{"OechsleBeyondDouble", false, "1e400", "Floating point overflow"}),
    [](const testing::TestParamInfo<ButtonFailure>& info) { return std::string(info.param.name); });

} // namespace
