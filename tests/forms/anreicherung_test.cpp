// The first page's three calculating buttons in the real window: which fields a press reads
// and writes, the four fields that turn red as GTK draws them, the stop that keeps the
// page and the error report of the "setzen" buttons. The calculation's own figures, halts and
// variables are tested without a display in the unit tests.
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

// The result texts in the order the calculation writes the fields (resultFields()).
constexpr std::size_t kResults = kErgebnisfelder.size();
using Shown = std::array<std::string, kResults>;

// The four fields whose font follows the sign of a difference.
using Reds = std::array<bool, 4>;
std::array<TEdit*, 4> colourable() {
    THauptForm& f = *HauptForm;
    return {&f.Editzuckermindiff, &f.Editzuckermaxdiff, &f.EditAufzuckerMin, &f.EditAufzuckerMax};
}

// A yeast of 12 and 14 vol%, Oechsle 70, 25 litres, 10 g/l residual sweetness.
constexpr Inputs kTypical{"12", "14", "70", "25", "10"};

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
    HauptForm->Stand = Rechenstand{};
}

// Marks the first and the last variable a press assigns, to see how far it got.
void sentinelVariables() {
    HauptForm->Stand.AlkTolMin = kSentinel;
    HauptForm->Stand.RestsuesseSaccharinMengeMax = kSentinel;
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

// All red, none red and one column red, each from both colours.
INSTANTIATE_TEST_SUITE_P(
    Enrichment, OnePress,
    testing::Values(Scenario{"StartTexts",
                             {"0", "0", "50", "10", "0"},
                             {"0.00", "0.00", "11.24", "11.24", "127.24", "127.24", "-116.01",
                              "-116.01", "-1,160.08", "-1,160.08", "0.00", "0.00", "0.00", "0.00",
                              "0.00", "0.00", "0.00", "0.00"},
                             kAllRed},
                    Scenario{"TypicalBatch",
                             kTypical,
                             {"94.80", "110.60", "239.90", "281.59", "176.52", "176.52", "63.38",
                              "105.07", "1,584.48", "2,626.84", "250.00", "250.00", "6.25", "6.25",
                              "1.39", "1.39", "0.59", "0.59"},
                             kNoneRed},
                    Scenario{"MustWeightBetweenTheTolerances",
                             {"10", "14", "90", "20", "0"},
                             {"79.00", "110.60", "199.23", "281.59", "227.43", "227.43", "-28.21",
                              "54.16", "-564.13", "1,083.16", "0.00", "0.00", "0.00", "0.00",
                              "0.00", "0.00", "0.00", "0.00"},
                             {true, false, true, false}}),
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

// The window keeps one state for all presses.
TEST_F(Anreicherung, TheVariablesKeepTheirValuesBetweenRuns) {
    type(kTypical);
    press();
    type({"12", "14", "70", "25", "x"});
    press();
    EXPECT_EQ(HauptForm->Stand.RestsuesseMengeMin, 250);
    EXPECT_EQ(HauptForm->Stand.RestsuesseSaccharinMengeMax, 0.58823529411764708);
}

// ---- A press that cannot finish ------------------------------------------------------------

struct Failure {
    const char* name;
    Inputs in;
};

std::ostream& operator<<(std::ostream& out, const Failure& f) {
    return out << f.name;
}

class FailingPress : public Anreicherung, public testing::WithParamInterface<Failure> {};

// Starting from the start texts' results, all four fields red: a press that stops changes
// nothing on the page and reports nothing, but keeps what it assigned before the stop.
TEST_P(FailingPress, ChangesNothingVisible) {
    press();
    settle();
    const Shown before = shown();
    ASSERT_EQ(before[6], "-116.01");
    expectColours(kAllRed);

    type(GetParam().in);
    sentinelVariables();
    press();
    settle();

    EXPECT_TRUE(reports.messages.empty());
    EXPECT_EQ(shown(), before);
    expectColours(kAllRed);
    EXPECT_EQ(HauptForm->Stand.AlkTolMin, 12);
    EXPECT_EQ(HauptForm->Stand.RestsuesseSaccharinMengeMax, kSentinel);
}

// A field that cannot be read, and a result beyond the range of a double.
INSTANTIATE_TEST_SUITE_P(
    Enrichment, FailingPress,
    testing::Values(Failure{"MengeUnreadable", {"12", "14", "70", "zehn", "10"}},
                    Failure{"SweetnessOverflows", {"12", "14", "70", "25", "1e308"}}),
    [](const testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

// ---- The two "setzen" buttons --------------------------------------------------------------

struct Button {
    TButton THauptForm::*button;
    void (THauptForm::*click)(TObject*);
};
const Button kBrixButton{&THauptForm::btBrix, &THauptForm::btBrixClick};
const Button kOechsleButton{&THauptForm::btOechsle, &THauptForm::btOechsleClick};

void click(const Button& b) {
    Application->Dispatch([&b] { (HauptForm->*b.click)(&(HauptForm->*b.button)); });
}

struct Setzen {
    const char* name;
    Button button;
    Inputs in;
    const char* brix;
    // The two must-weight fields after the press.
    const char* oechsleShown;
    const char* brixShown;
    Shown shown;
    double zuckerTatGl;
};

std::ostream& operator<<(std::ostream& out, const Setzen& s) {
    return out << s.name;
}

class SetzenButton : public Anreicherung, public testing::WithParamInterface<Setzen> {};

// Each button converts into the other must-weight field, then calculates the page with it.
TEST_P(SetzenButton, ConvertsThenCalculates) {
    const Setzen& s = GetParam();
    type(s.in);
    HauptForm->BrixEdit.SetText(s.brix);
    click(s.button);
    settle();

    EXPECT_TRUE(reports.messages.empty());
    EXPECT_EQ(HauptForm->MostgewichtEdit.Text(), s.oechsleShown);
    EXPECT_EQ(HauptForm->BrixEdit.Text(), s.brixShown);
    EXPECT_EQ(shown(), s.shown);
    EXPECT_EQ(HauptForm->Stand.ZuckerTatGl, s.zuckerTatGl);
    expectColours(kNoneRed);
}

INSTANTIATE_TEST_SUITE_P(
    Enrichment, SetzenButton,
    testing::Values(Setzen{"Brix",
                           kBrixButton,
                           {"12", "14", "0", "25", "10"},
                           "20",
                           "85.953199999999995",
                           "20",
                           {"94.80", "110.60", "239.90", "281.59", "217.00", "217.00", "22.90",
                            "64.59", "572.46", "1,614.82", "250.00", "250.00", "6.25", "6.25",
                            "1.39", "1.39", "0.59", "0.59"},
                           216.99999999999991},
                    Setzen{"Oechsle",
                           kOechsleButton,
                           kTypical,
                           "0",
                           "70",
                           "16.495496682922543",
                           {"94.80", "110.60", "239.90", "281.59", "176.52", "176.52", "63.38",
                            "105.07", "1,584.48", "2,626.84", "250.00", "250.00", "6.25", "6.25",
                            "1.39", "1.39", "0.59", "0.59"},
                           176.51927678891855}),
    [](const testing::TestParamInfo<Setzen>& info) { return std::string(info.param.name); });

struct ButtonFailure {
    const char* name;
    Button button;
    TEdit THauptForm::*source; // the field the button converts from
    TEdit THauptForm::*target;
    const char* text;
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
    TEdit& source = HauptForm->*f.source;
    TEdit& target = HauptForm->*f.target;
    source.SetText(f.text);
    const std::string targetBefore = target.Text();
    sentinelVariables();

    click(f.button);

    EXPECT_EQ(reports.messages, std::vector<std::string>{f.message});
    EXPECT_EQ(target.Text(), targetBefore);
    Shown startTexts;
    startTexts.fill("0");
    EXPECT_EQ(shown(), startTexts);
    EXPECT_EQ(HauptForm->Stand.AlkTolMin, kSentinel);
    EXPECT_EQ(HauptForm->Stand.RestsuesseSaccharinMengeMax, kSentinel);
}

// One row a button; the messages of every conversion error are tested without a display.
INSTANTIATE_TEST_SUITE_P(
    Enrichment, FailingButton,
    testing::Values(ButtonFailure{"BrixUnreadable", kBrixButton, &THauptForm::BrixEdit,
                                  &THauptForm::MostgewichtEdit, "abc",
                                  "\"abc\" is an invalid float"},
                    ButtonFailure{"OechsleBeyondDouble", kOechsleButton,
                                  &THauptForm::MostgewichtEdit, &THauptForm::BrixEdit, "1e400",
                                  "Floating point overflow"}),
    [](const testing::TestParamInfo<ButtonFailure>& info) { return std::string(info.param.name); });

} // namespace
