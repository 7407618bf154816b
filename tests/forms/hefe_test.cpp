// "Hefestamm laden": a yeast profile file read into the first page, then the page
// recalculated. Here what only the real window shows: how the page shows a profile's bytes,
// that a failed read leaves the page alone, and the whole flow through the real file dialog,
// with a script playing the user's part in it. The reading itself, every failure with its
// halt and the shipped examples are tested without a display in the unit tests.
#include "core/hefeprofil.h"
#include "dialog_script.h"
#include "form_support.h"
#include "forms/main/Hefe.h"
#include "platform/screen/text_scale.h"
#include "tests/temp_folder.h"
#include "tests/yeast_sample.h"

#include <gtest/gtest.h>

#include <cstring>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace kelmora;

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

Profile shown() {
    THauptForm& f = hauptForm();
    return {f.LabelHefe.Caption(), f.AlkTolMinEdit.Text(), f.AlkTolMaxEdit.Text(),
            f.HefenDescr.Text()};
}

void show(const Profile& p) {
    THauptForm& f = hauptForm();
    f.LabelHefe.SetCaption(p.name);
    f.AlkTolMinEdit.SetText(p.min);
    f.AlkTolMaxEdit.SetText(p.max);
    f.HefenDescr.SetText(p.descr);
}

// The page as an earlier load left it.
const Profile kBefore{"Vorherige Hefe", "11", "13", "Vorherige Beschreibung."};

// Each test has a main window of its own, fresh as the program starts it.
class HefeTest : public TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        showPage(0);
        show(kBefore);
        hauptForm().Stand.Hefe_Name = kNameBefore;
        hauptForm().Stand.Hefe_Descr.clear();
        hauptForm().Stand.AlkTolMin = kMinBefore;
        hauptForm().Stand.AlkTolMax = kMaxBefore;
    }

    FreshWindows windows_;
};

// Files that load completely: the page shows them as text, and the variables hold what the
// profile reader reads (its figures are tested without a display).
struct Complete {
    const char* title;
    std::string content;
    Profile page;
};

class LoadsCompletely : public HefeTest, public testing::WithParamInterface<Complete> {};

TEST_P(LoadsCompletely, AndShowsTheWholeProfile) {
    const Complete& c = GetParam();
    const std::string path = write(c.content);
    Rechenstand read;
    ASSERT_FALSE(kelmora::HefeDateiLesen(path, read).halt);
    HefeDateiLesen(hauptForm(), path);
    EXPECT_EQ(shown(), c.page);
    EXPECT_EQ(hauptForm().Stand.Hefe_Name, read.Hefe_Name);
    EXPECT_EQ(hauptForm().Stand.AlkTolMin, read.AlkTolMin);
    EXPECT_EQ(hauptForm().Stand.AlkTolMax, read.AlkTolMax);
}

const Complete kComplete[] = {
    {"Sample", kSample, kSampleShown},
    // An old file in Latin-1: the umlaut byte E4 is shown as the letter it stands for.
    {"Latin1ShownReadably",
     "G\xe4rung\n12\n14\nG\xe4rt k\xfchl.\n",
     {"Gärung", "12", "14", "Gärt kühl."}},
    {"MarkupShownLiterally",
     "<b>Hefe</b> & Co\n12\n14\n<i>kursiv</i> &amp;\n",
     {"<b>Hefe</b> & Co", "12", "14", "<i>kursiv</i> &amp;"}},
    // A NUL byte is shown as a visible symbol and hides nothing after it.
    {"NulByteHidesNothing",
     "Hefe\0A\n12\n14\nText\0mehr\n"s,
     {"Hefe\u2400A", "12", "14", "Text\u2400mehr"}},
};

INSTANTIATE_TEST_SUITE_P(Files, LoadsCompletely, testing::ValuesIn(kComplete),
                         [](const auto& info) { return std::string(info.param.title); });

// Shown as text, kept as bytes.
TEST_F(HefeTest, KeepsTheBytesOfTheFileInTheVariables) {
    HefeDateiLesen(hauptForm(), write("G\xe4rung\0!\n12\n14\nA\xfc\n B\n"s));
    EXPECT_EQ(hauptForm().Stand.Hefe_Name, "G\xe4rung\0!"s);
    EXPECT_EQ(hauptForm().Stand.Hefe_Descr, "A\xfc B");
}

TEST_F(HefeTest, ALongDescriptionIsReadAndShownWhole) {
    std::string line;
    while (line.size() < 70000)
        line += "Gaert zuegig und sauber. ";
    HefeDateiLesen(hauptForm(), write("H\n12\n14\n" + line + "\n" + line + "\n"));
    EXPECT_EQ(hauptForm().HefenDescr.Text(), line + line);
}

// Without the spaces removed that the display adds as break chances.
std::string withoutBreakChances(std::string text) {
    const std::string zeroWidthSpace = "\u200B";
    for (auto at = text.find(zeroWidthSpace); at != std::string::npos;
         at = text.find(zeroWidthSpace, at))
        text.erase(at, zeroWidthSpace.size());
    return text;
}

// A word longer than the field is wide (a web address, say) is broken, not allowed to widen
// the field over the page; a very long one would make the window too large to draw at all,
// or take GTK an hour to break.
TEST_F(HefeTest, ALongWordStaysInTheDescriptionsBox) {
    const std::string word = std::string(200000, 'x') + "\xe4\xfc";
    HefeDateiLesen(hauptForm(), write("H\n12\n14\n" + word + "\n"));
    for (int round = 0; round < 5; ++round)
        settle();
    GtkWidget* box = gtk_widget_get_parent(hauptForm().HefenDescr.Handle());
    EXPECT_EQ(gtk_widget_get_allocated_width(box), scaled(448));
    EXPECT_EQ(gtk_widget_get_allocated_height(box), scaled(66));
    EXPECT_EQ(withoutBreakChances(hauptForm().HefenDescr.Text()), std::string(200000, 'x') + "äü");
    EXPECT_EQ(hauptForm().Stand.Hefe_Descr, word);
}

// A description at the size limit is shown in paragraphs of bounded length, so that the window
// shows it at once; what the program, screen readers and copying give is the file's text.
TEST_F(HefeTest, ADescriptionAtTheSizeLimitIsShownInParagraphsOfBoundedLength) {
    std::string lines;
    while (lines.size() < 1024 * 1024 - 100)
        lines += "Vergaert zuegig und sauber, fuer Rot- und Obstwein. \n";
    const std::string word(1024 * 1024 - 20, 'x');
    for (const std::string& description : {lines, word}) {
        hauptForm().Stand.Hefe_Descr.clear(); // as Hefe_Laden does first
        HefeDateiLesen(hauptForm(), write("H\n12\n14\n" + description));
        std::string expected = description;
        std::erase(expected, '\n');
        GtkTextBuffer* buffer =
            gtk_text_view_get_buffer(GTK_TEXT_VIEW(hauptForm().HefenDescr.Handle()));
        EXPECT_GT(gtk_text_buffer_get_line_count(buffer), 100);
        GtkTextIter line;
        gtk_text_buffer_get_start_iter(buffer, &line);
        do {
            GtkTextIter end = line;
            gtk_text_iter_forward_to_line_end(&end);
            ASSERT_LE(gtk_text_iter_get_line_index(&end), 8 * 1024 + 8);
        } while (gtk_text_iter_forward_line(&line));
        // (Compared whole, but not printed whole.)
        const std::string text = hauptForm().HefenDescr.Text();
        EXPECT_TRUE(text == expected) << text.size() << " bytes for " << expected.size();
        AtkObject* accessible = gtk_widget_get_accessible(hauptForm().HefenDescr.Handle());
        gchar* heard = atk_text_get_text(ATK_TEXT(accessible), 0, -1);
        EXPECT_TRUE(heard != nullptr && heard == expected)
            << (heard ? std::strlen(heard) : 0) << " bytes heard";
        g_free(heard);
    }
    // A short description stays one paragraph, as it always was.
    hauptForm().Stand.Hefe_Descr.clear();
    HefeDateiLesen(hauptForm(), write("H\n12\n14\nKurz und gut.\n"));
    EXPECT_EQ(gtk_text_buffer_get_line_count(
                  gtk_text_view_get_buffer(GTK_TEXT_VIEW(hauptForm().HefenDescr.Handle()))),
              1);
}

// Files that cannot be read completely: the page shows nothing of them, and the variables
// hold what was read before the failing step.
struct Failure {
    const char* title;
    std::string content;
    std::string name; // hauptForm().Stand.Hefe_Name after the read
    double min;       // hauptForm().Stand.AlkTolMin after the read
};

class LoadFails : public HefeTest, public testing::WithParamInterface<Failure> {};

TEST_P(LoadFails, AndLeavesThePageAsItWas) {
    const Failure& f = GetParam();
    HefeDateiLesen(hauptForm(), write(f.content));
    EXPECT_EQ(shown(), kBefore);
    EXPECT_EQ(hauptForm().Stand.Hefe_Name, f.name);
    EXPECT_EQ(hauptForm().Stand.AlkTolMin, f.min);
    EXPECT_EQ(hauptForm().Stand.AlkTolMax, kMaxBefore);
    EXPECT_EQ(hauptForm().Stand.Hefe_Descr, "");
}

// Stopped at the first line of numbers, and after the name and the minimum were taken.
const Failure kFailures[] = {
    {"Empty", "", "", kMinBefore},
    {"LineThreeHoldsNoNumber", "H\n14\nhoch\nText\n", "H", 14},
};

INSTANTIATE_TEST_SUITE_P(Files, LoadFails, testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.title); });

// The whole flow of the button, with the page set up so that a calculation shows.
class HefeLadenTest : public HefeTest {
  protected:
    void SetUp() override {
        HefeTest::SetUp();
        THauptForm& f = hauptForm();
        f.MostgewichtEdit.SetText("70");
        f.MengeEdit.SetText("25");
        f.RestsuesseEdit.SetText("10");
        // Typed by hand: a calculation overwrites them.
        f.EditMinOe.SetText("von Hand");
        f.EditMaxOe.SetText("von Hand");
    }

    // Presses "Hefestamm laden" with the script ready to act in the dialog.
    void press(DialogScript& script) {
        hauptForm().btHefeLadenClick(&hauptForm().btHefeLaden);
        // The dialog opens when the main loop is idle; GLib may tell of no pending event
        // before it has run that idle: the script's end is what is waited for.
        EXPECT_TRUE(settleUntil([&script] { return script.finished(); }))
            << "the dialog script did not end";
        EXPECT_TRUE(script.opened()) << script.failure();
    }

    static std::pair<std::string, std::string> oechsle() {
        return {hauptForm().EditMinOe.Text(), hauptForm().EditMaxOe.Text()};
    }
};

TEST_F(HefeLadenTest, ConfirmedFileIsShownAndThePageRecalculated) {
    const std::string path = write("Testhefe\n12\n14 Vol%\nGaert bis\n 14 Vol%.\n", "testhefe.yea");
    DialogScript script(path);
    press(script);
    EXPECT_EQ(script.title, "Open existing file");
    EXPECT_EQ(script.accept, "_Öffnen");
    EXPECT_EQ(script.cancel, "_Abbrechen");
    EXPECT_EQ(script.accessibleId, "OpenDialogHefe");
    EXPECT_EQ(hauptForm().OpenDialogHefe.FileName, path);
    EXPECT_EQ(shown(), (Profile{"Testhefe", "12", "14", "Gaert bis 14 Vol%."}));
    // 12 and 14 vol% need 94.8 and 110.6 degrees Oechsle.
    EXPECT_EQ(oechsle(), std::make_pair("94.80"s, "110.60"s));
}

TEST_F(HefeLadenTest, CancelChangesNothingAndDoesNotCalculate) {
    hauptForm().Stand.Hefe_Descr = "vom letzten Mal";
    DialogScript script(std::nullopt);
    press(script);
    EXPECT_EQ(shown(), kBefore);
    EXPECT_EQ(oechsle(), std::make_pair("von Hand"s, "von Hand"s));
    EXPECT_EQ(hauptForm().Stand.Hefe_Name, kNameBefore);
    EXPECT_EQ(hauptForm().Stand.AlkTolMin, kMinBefore);
    // Emptied at every press, also when the dialog is then cancelled.
    EXPECT_EQ(hauptForm().Stand.Hefe_Descr, "");
    EXPECT_EQ(hauptForm().OpenDialogHefe.FileName, "");
}

TEST_F(HefeLadenTest, AFailedLoadStillCalculatesWithTheFieldsAsTheyWere) {
    DialogScript script(write("H\n12,5\n14\n"));
    press(script);
    EXPECT_EQ(shown(), kBefore);
    EXPECT_EQ(hauptForm().Stand.Hefe_Name, "H");
    // The tolerances shown, 11 and 13, are taken again from the fields.
    EXPECT_EQ(oechsle(), std::make_pair("86.90"s, "102.70"s));
    EXPECT_EQ(hauptForm().Stand.AlkTolMin, 11);
    EXPECT_EQ(hauptForm().Stand.AlkTolMax, 13);
}

TEST_F(HefeLadenTest, ExistingFileWithoutExtensionIsReadAsItIs) {
    const std::string path = write(kSample, "riesling");
    DialogScript script(path);
    press(script);
    EXPECT_EQ(hauptForm().OpenDialogHefe.FileName, path);
    EXPECT_EQ(shown(), kSampleShown);
}

TEST_F(HefeLadenTest, LoadingTheSameFileTwiceGivesTheSamePage) {
    const std::string path = write(kSample);
    {
        DialogScript script(path);
        press(script);
    }
    const Profile first = shown();
    const auto results = oechsle();
    {
        DialogScript script(path);
        press(script);
    }
    EXPECT_EQ(first, kSampleShown);
    EXPECT_EQ(shown(), first);
    EXPECT_EQ(oechsle(), results);
    EXPECT_EQ(hauptForm().Stand.Hefe_Descr, kSampleShown.descr);
}

TEST_F(HefeLadenTest, NextUseOpensWhereTheLastFileWasConfirmed) {
    const std::string path = write(kSample, "portwein.yea");
    // Listed first: the file the list would choose by itself.
    write(kSample, "a_erste.yea");
    {
        DialogScript script(path);
        press(script);
    }
    {
        DialogScript script(DialogScript::TakeOffered{});
        press(script);
        EXPECT_EQ(script.folder, dir_.string());
        EXPECT_EQ(script.chosen, path);
    }
    {
        DialogScript script(std::nullopt);
        press(script);
    }
    // "Abbrechen" forgot the name but not the folder.
    EXPECT_EQ(hauptForm().OpenDialogHefe.FileName, "");
    DialogScript script(std::nullopt);
    press(script);
    EXPECT_EQ(script.folder, dir_.string());
}

TEST_F(HefeLadenTest, TheDialogLeavesTheWorkingFolderAlone) {
    const fs::path before = fs::current_path();
    DialogScript script(write(kSample));
    press(script);
    EXPECT_EQ(fs::current_path(), before);
}

// A dialog of its own, configured like the program's, for its first use.
class FreshDialog : public HefeTest {
  protected:
    void SetUp() override {
        HefeTest::SetUp();
        dialog.Title = "Open existing file";
        dialog.DefaultExt = ".*.yea";
        dialog.FileName = "Hefstammdateien";
        dialog.Filter = "*.yea";
    }
    TOpenDialog dialog;
};

TEST_F(FreshDialog, FirstUseOpensInTheWorkingFolderWithNothingChosen) {
    ASSERT_FALSE(fs::exists(fs::current_path() / "Hefstammdateien"));
    DialogScript script(std::nullopt);
    EXPECT_FALSE(dialog.Execute(hauptForm().Window()));
    EXPECT_TRUE(script.opened()) << script.failure();
    EXPECT_EQ(script.folder, fs::current_path().string());
    // A dialog the program has not named gets no name of another one.
    EXPECT_EQ(script.accessibleId, "");
}

// The dialog is known to screen readers by the name its window gives it.
TEST_F(FreshDialog, IsKnownByTheNameGivenToIt) {
    dialog.Name = "OpenDialogProbe";
    DialogScript script(std::nullopt);
    EXPECT_FALSE(dialog.Execute(hauptForm().Window()));
    EXPECT_TRUE(script.opened()) << script.failure();
    EXPECT_EQ(script.accessibleId, "OpenDialogProbe");
}

// The preset name is chosen where the working folder holds such a file.
TEST_F(FreshDialog, FirstUseChoosesThePresetNameWhereSuchAFileExists) {
    const fs::path before = fs::current_path();
    fs::current_path(dir_);
    const std::string path = write(kSample, "Hefstammdateien");
    write(kSample, "a_erste.yea");
    DialogScript script(DialogScript::TakeOffered{});
    const bool confirmed = dialog.Execute(hauptForm().Window());
    fs::current_path(before);
    EXPECT_TRUE(script.opened()) << script.failure();
    EXPECT_EQ(script.chosen, path);
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(dialog.FileName, path);
}

// A name that names no file is completed where it has no extension, or where with the
// extension added it names a file, whatever dots it holds.
struct Completion {
    const char* title;
    const char* name;
    // The files in the folder.
    std::vector<const char*> files;
    const char* completed;
};

class CompletesName : public HefeTest, public testing::WithParamInterface<Completion> {};

TEST_P(CompletesName, WhereTheNameNamesNoFile) {
    const Completion& c = GetParam();
    TOpenDialog dialog;
    dialog.DefaultExt = ".*.yea";
    for (const char* file : c.files)
        write(kSample, file);
    EXPECT_EQ(dialog.Completed((dir_ / c.name).string()), (dir_ / c.completed).string());
}

// The declared extension ".*.yea" is read as its pattern's extension.
const Completion kCompletions[] = {
    {"NewNameWithoutExtension", "riesling", {}, "riesling.yea"},
    {"ExistingNameWithoutExtension", "riesling", {"riesling", "riesling.yea"}, "riesling"},
    {"NewNameWithExtension", "riesling.yea", {}, "riesling.yea"},
    {"NewNameWithOtherExtension", "riesling.txt", {}, "riesling.txt"},
    // Dots in the name: beside a longer name that begins the same, and in a version number.
    {"NameWithDotsOfAProfile",
     "Hefe Nr. 2",
     {"Hefe Nr. 2.yea", "Hefe Nr. 20.yea"},
     "Hefe Nr. 2.yea"},
    {"NameWithDotsOfNoProfile", "Hefe Nr. 2", {"Hefe Nr. 20.yea"}, "Hefe Nr. 2"},
    {"VersionNumberOfAProfile", "Sekt v2.1", {"Sekt v2.1.yea"}, "Sekt v2.1.yea"},
    {"ExistingNameWithDots", "Sekt v2.1", {"Sekt v2.1", "Sekt v2.1.yea"}, "Sekt v2.1"},
    {"NameWithExtensionOfAProfile", "riesling.txt", {"riesling.txt.yea"}, "riesling.txt.yea"},
};

INSTANTIATE_TEST_SUITE_P(Names, CompletesName, testing::ValuesIn(kCompletions),
                         [](const auto& info) { return std::string(info.param.title); });

} // namespace

namespace {

// The declared default extension stands for the extension of its pattern.
TEST(DefaultExtension, IsReadAsItsPatternsExtension) {
    for (const auto& [declared, extension] :
         {std::pair{".*.yea", ".yea"}, {".yea", ".yea"}, {"yea", ".yea"}, {"", ""}}) {
        TOpenDialog dialog;
        dialog.DefaultExt = declared;
        EXPECT_EQ(dialog.Extension(), extension) << declared;
    }
}

} // namespace
