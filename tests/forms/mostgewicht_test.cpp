// The must-weight scales in the real window: BrixKmwOe between the two fields, its error
// report, and the activation of the main window that refreshes the Brix field and the status
// bar, including how an unreadable Oechsle field is reported without a report loop. The
// figures of the scales are tested without a display in the unit tests.
#include "form_support.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace kelmora;

namespace {

// Puts back what the program starts with, so that other tests see the declared start texts.
void startState() {
    HauptForm->MostgewichtEdit.SetText("50");
    HauptForm->BrixEdit.SetText("0");
    HauptForm->StatusBar.SetSimpleText("");
}

// As the event loop runs the activation and the clicks: an error goes to the report.
void activate() {
    Application->DispatchActivation([] { HauptForm->HauptFormActivate(HauptForm); });
}

void convert(const std::string& feld) {
    Application->Dispatch([&feld] { HauptForm->BrixKmwOe(feld); });
}

class Mostgewicht : public testing::Test {
  protected:
    static void SetUpTestSuite() { showPage(0); }
    void SetUp() override {
        startState();
        // Any event other than an activation ends the grace after a report: no test inherits
        // the report of the one before.
        Application->Dispatch([] {});
    }
    void TearDown() override { startState(); }
    ReportCatcher reports;
};

// ---- Conversions between the two fields ---------------------------------------------------

struct Conversion {
    const char* feld; // which field holds the source value
    const char* source;
    // What the other field then shows, and the error report, if any.
    const char* target;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const Conversion& c) {
    return out << c.feld << " '" << c.source << "'";
}

class Conversions : public Mostgewicht, public testing::WithParamInterface<Conversion> {};

// A conversion error is reported before anything is written: the other field keeps its text.
TEST_P(Conversions, WriteTheOtherFieldOrReport) {
    const Conversion& c = GetParam();
    const bool fromOechsle = std::string(c.feld) == "Oe";
    TEdit& source = fromOechsle ? HauptForm->MostgewichtEdit : HauptForm->BrixEdit;
    TEdit& target = fromOechsle ? HauptForm->BrixEdit : HauptForm->MostgewichtEdit;
    source.SetText(c.source);
    target.SetText("33");

    convert(c.feld);

    EXPECT_EQ(target.Text(), c.target);
    EXPECT_EQ(source.Text(), c.source);
    const std::vector<std::string> none;
    EXPECT_EQ(reports.messages, c.message ? std::vector<std::string>{c.message} : none);
}

// One row a direction, and one of each kind of error.
INSTANTIATE_TEST_SUITE_P(
    MustWeight, Conversions,
    testing::Values(Conversion{"Oe", "50", "12.102016607354686", nullptr},
                    Conversion{"Brix", "20", "85.953199999999995", nullptr},
                    Conversion{"Oe", "abc", "33", "\"abc\" is an invalid float"},
                    Conversion{"Brix", "4e307", "33", "Floating point overflow"}));

// ---- Which field names convert -------------------------------------------------------------

class OtherNames : public Mostgewicht, public testing::WithParamInterface<const char*> {};

// Both fields hold unreadable texts: had either been read, an error would have been reported.
TEST_P(OtherNames, ReadAndWriteNothing) {
    HauptForm->MostgewichtEdit.SetText("x50");
    HauptForm->BrixEdit.SetText("x20");

    convert(GetParam());

    EXPECT_EQ(HauptForm->MostgewichtEdit.Text(), "x50");
    EXPECT_EQ(HauptForm->BrixEdit.Text(), "x20");
    EXPECT_TRUE(reports.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(MustWeight, OtherNames,
                         testing::Values("oe", "BRIX", "KMW", "", "Oe ", "Brix2"));

// ---- Activation of the main window ---------------------------------------------------------

TEST_F(Mostgewicht, ActivationRefreshesBrixAndShowsTheVersion) {
    ASSERT_EQ(HauptForm->StatusBar.SimpleText(), "");

    activate();

    EXPECT_EQ(HauptForm->BrixEdit.Text(), "12.102016607354686");
    EXPECT_EQ(HauptForm->StatusBar.SimpleText(), KELMORA_VERSION_TEXT);
    EXPECT_EQ(HauptForm->StatusBar.SimpleText(), AboutBox->Version.Caption());
    EXPECT_TRUE(reports.messages.empty());
}

TEST_F(Mostgewicht, ActivationReplacesATypedBrixValueThatWasNotApplied) {
    HauptForm->BrixEdit.SetText("30");
    HauptForm->StatusBar.SetSimpleText("overwritten");

    activate();

    EXPECT_EQ(HauptForm->BrixEdit.Text(), "12.102016607354686");
    EXPECT_EQ(HauptForm->MostgewichtEdit.Text(), "50");
    EXPECT_EQ(HauptForm->StatusBar.SimpleText(), KELMORA_VERSION_TEXT);
}

TEST_F(Mostgewicht, ActivationDoesNotCalculateThePage) {
    HauptForm->EditTatZuckerglMin.SetText("untouched");

    activate();

    EXPECT_EQ(HauptForm->EditTatZuckerglMin.Text(), "untouched");
    HauptForm->EditTatZuckerglMin.SetText("0");
}

TEST_F(Mostgewicht, FailedActivationKeepsBrixAndStatusBar) {
    HauptForm->MostgewichtEdit.SetText("");
    HauptForm->BrixEdit.SetText("7");
    HauptForm->StatusBar.SetSimpleText("before");

    activate();

    EXPECT_EQ(reports.messages, std::vector<std::string>{"\"\" is an invalid float"});
    EXPECT_EQ(HauptForm->BrixEdit.Text(), "7");
    EXPECT_EQ(HauptForm->StatusBar.SimpleText(), "before");
}

// Closing the report activates the main window again; with the field still wrong that
// activation fails the same way and must not bring the report back.
TEST_F(Mostgewicht, TheActivationAfterAReportDoesNotRepeatIt) {
    HauptForm->MostgewichtEdit.SetText("abc");

    activate(); // the user comes back to the window: reported
    activate(); // the report has just closed: the same error again, not reported
    EXPECT_EQ(reports.messages, std::vector<std::string>{"\"abc\" is an invalid float"});

    activate(); // the user comes back later: reported again
    EXPECT_EQ(reports.messages.size(), 2u);
}

TEST_F(Mostgewicht, ADifferentErrorAfterAReportIsReported) {
    HauptForm->MostgewichtEdit.SetText("abc");
    activate();
    HauptForm->MostgewichtEdit.SetText("1e400");
    activate();

    EXPECT_EQ(reports.messages,
              (std::vector<std::string>{"\"abc\" is an invalid float", "Floating point overflow"}));
}

TEST_F(Mostgewicht, AClickAfterAReportIsReportedEvenWithTheSameError) {
    HauptForm->MostgewichtEdit.SetText("abc");
    activate();
    Application->Dispatch([] { HauptForm->btOechsleClick(&HauptForm->btOechsle); });

    EXPECT_EQ(reports.messages.size(), 2u);
}

TEST_F(Mostgewicht, AfterCorrectingTheFieldTheActivationRefreshesAgain) {
    HauptForm->MostgewichtEdit.SetText("abc");
    HauptForm->BrixEdit.SetText("7");
    activate();
    ASSERT_EQ(reports.messages.size(), 1u);

    HauptForm->MostgewichtEdit.SetText("0");
    activate();

    EXPECT_EQ(reports.messages.size(), 1u);
    EXPECT_EQ(HauptForm->BrixEdit.Text(), "1.1183164184350425");
    EXPECT_EQ(HauptForm->StatusBar.SimpleText(), KELMORA_VERSION_TEXT);
}

} // namespace
