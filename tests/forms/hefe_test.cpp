// "Hefestamm laden": a yeast profile file read into the first page, then the page
// recalculated. The reading is tested on files written into a fresh folder; the whole flow
// through the real file dialog, with a script playing the user's part in it.
#include "form_support.h"
#include "forms/main/Hefe.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelmora;

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// What the page shows of a yeast profile.
struct Profile {
    std::string name, min, max, descr;
    bool operator==(const Profile&) const = default;
};

void PrintTo(const Profile& p, std::ostream* os) {
    *os << "{\"" << p.name << "\", \"" << p.min << "\", \"" << p.max << "\", \"" << p.descr
        << "\"}";
}

Profile shown() {
    THauptForm& f = *HauptForm;
    return {f.LabelHefe.Caption(), f.AlkTolMinEdit.Text(), f.AlkTolMaxEdit.Text(),
            f.HefenDescr.Text()};
}

void show(const Profile& p) {
    THauptForm& f = *HauptForm;
    f.LabelHefe.SetCaption(p.name);
    f.AlkTolMinEdit.SetText(p.min);
    f.AlkTolMaxEdit.SetText(p.max);
    f.HefenDescr.SetText(p.descr);
}

// The page as an earlier load left it, and the variables as an earlier load set them.
const Profile kBefore{"Vorherige Hefe", "11", "13", "Vorherige Beschreibung."};
const std::string kNameBefore = "vorheriger Name";
constexpr double kMinBefore = 1.5;
constexpr double kMaxBefore = 2.5;

// The sample profile: LF line ends, the last line begins with a blank.
const std::string kSample =
    "Musterhefe A\n14\n16.5 Vol%\nVergaert zuegig und sauber.\n Geeignet fuer Rotwein.\n";
const Profile kSampleShown{"Musterhefe A", "14", "16.5",
                           "Vergaert zuegig und sauber. Geeignet fuer Rotwein."};

class HefeTest : public testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/kelmora-hefe-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        showPage(0);
        show(kBefore);
        HauptForm->Stand.Hefe_Name = kNameBefore;
        HauptForm->Stand.Hefe_Descr.clear();
        HauptForm->Stand.AlkTolMin = kMinBefore;
        HauptForm->Stand.AlkTolMax = kMaxBefore;
    }
    // The window is shared by all form tests: leave the page as the program starts.
    void TearDown() override {
        fs::remove_all(dir_);
        show({"Hefestamm", "0", "0", ""});
        HauptForm->Stand.Hefe_Name.clear();
        HauptForm->Stand.Hefe_Descr.clear();
        HauptForm->Stand.AlkTolMin = HauptForm->Stand.AlkTolMax = 0;
    }

    std::string write(const std::string& content, const std::string& name = "hefe.yea") {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    fs::path dir_;
};

// Files that load completely: the page shows them, and the variables hold what was read.
struct Complete {
    const char* title;
    std::string content;
    Profile page;
    double min, max;
};

class LoadsCompletely : public HefeTest, public testing::WithParamInterface<Complete> {};

TEST_P(LoadsCompletely, AndShowsTheWholeProfile) {
    const Complete& c = GetParam();
    HefeDateiLesen(*HauptForm, write(c.content));
    EXPECT_EQ(shown(), c.page);
    EXPECT_EQ(HauptForm->Stand.AlkTolMin, c.min);
    EXPECT_EQ(HauptForm->Stand.AlkTolMax, c.max);
}

const Complete kComplete[] = {
    {"SampleLf", kSample, kSampleShown, 14, 16.5},
    {"SampleCrLf",
     "Musterhefe A\r\n14\r\n16.5 Vol%\r\nVergaert zuegig und sauber.\r\n Geeignet fuer "
     "Rotwein.\r\n",
     kSampleShown, 14, 16.5},
    {"SampleCr",
     "Musterhefe A\r14\r16.5 Vol%\rVergaert zuegig und sauber.\r Geeignet fuer Rotwein.\r",
     kSampleShown, 14, 16.5},
    {"SampleWithoutFinalLineEnd",
     "Musterhefe A\n14\n16.5 Vol%\nVergaert zuegig und sauber.\n Geeignet fuer Rotwein.",
     kSampleShown, 14, 16.5},
    {"LinesRunTogetherWithoutABlank",
     "Musterhefe A\n14\n16.5\nVergaert zuegig und sauber.\nGeeignet fuer Rotwein.\n",
     {"Musterhefe A", "14", "16.5", "Vergaert zuegig und sauber.Geeignet fuer Rotwein."},
     14,
     16.5},
    {"TabBeforeTheRestOfTheLine", "H\n12\tVol%\n14\t \tmax\n", {"H", "12", "14", ""}, 12, 14},
    {"BlanksAndTabsBeforeTheNumbers", "H\n  \t12\n\t 14\n", {"H", "12", "14", ""}, 12, 14},
    {"EmptyLinesBeforeTheNumbers",
     "H\n\n \n12\n\r\n\r14\nText\n",
     {"H", "12", "14", "Text"},
     12,
     14},
    // Line 2 empty: the minimum comes from line 3, the maximum from line 4.
    {"EmptyLineTwo", "H\n\n14\n15\nText\n", {"H", "14", "15", "Text"}, 14, 15},
    {"EmptyDescriptionLinesAddNothing", "H\n1\n2\nA\n\n\nB\n", {"H", "1", "2", "AB"}, 1, 2},
    {"NoDescription", "H\n12\n14\n", {"H", "12", "14", ""}, 12, 14},
    // Name and minimum, then one empty line: the maximum reads as 0.
    {"TwoLinesAndAFinalEmptyLine", "H\n14\n\n", {"H", "14", "0", ""}, 14, 0},
    {"EmptyName", "\n12\n14\nText", {"", "12", "14", "Text"}, 12, 14},
    {"GeneralNumberFormat", "H\n13.2\n1e1\n", {"H", "13.199999999999999", "10", ""}, 13.2, 10},
    {"NoLimitsOnTheTolerances", "H\n-3\n0\n", {"H", "-3", "0", ""}, -3, 0},
    {"MinimumAboveMaximum", "H\n18\n+.5e1\n", {"H", "18", "5", ""}, 18, 5},
    {"Utf8KeptAsItIs",
     "Gärhefe für Süßwein\n12\n14\nVergärt kühl.\n",
     {"Gärhefe für Süßwein", "12", "14", "Vergärt kühl."},
     12,
     14},
    // An old file in Latin-1: the umlaut byte E4 is shown as the letter it stands for.
    {"Latin1ShownReadably",
     "G\xe4rung\n12\n14\nG\xe4rt k\xfchl.\n",
     {"Gärung", "12", "14", "Gärt kühl."},
     12,
     14},
    {"MarkupShownLiterally",
     "<b>Hefe</b> & Co\n12\n14\n<i>kursiv</i> &amp;\n",
     {"<b>Hefe</b> & Co", "12", "14", "<i>kursiv</i> &amp;"},
     12,
     14},
    // A NUL byte is shown as a visible symbol and hides nothing after it.
    {"NulByteHidesNothing",
     "Hefe\0A\n12\n14\nText\0mehr\n"s,
     {"Hefe\u2400A", "12", "14", "Text\u2400mehr"},
     12,
     14},
};

INSTANTIATE_TEST_SUITE_P(Files, LoadsCompletely, testing::ValuesIn(kComplete),
                         [](const auto& info) { return std::string(info.param.title); });

TEST_F(HefeTest, KeepsTheBytesOfTheFileInTheVariables) {
    HefeDateiLesen(*HauptForm, write("G\xe4rung\0!\n12\n14\nA\xfc\n B\n"s));
    EXPECT_EQ(HauptForm->Stand.Hefe_Name, "G\xe4rung\0!"s);
    EXPECT_EQ(HauptForm->Stand.Hefe_Descr, "A\xfc B");
}

TEST_F(HefeTest, ALongDescriptionIsReadAndShownWhole) {
    std::string line;
    while (line.size() < 70000)
        line += "Gaert zuegig und sauber. ";
    HefeDateiLesen(*HauptForm, write("H\n12\n14\n" + line + "\n" + line + "\n"));
    EXPECT_EQ(HauptForm->HefenDescr.Text(), line + line);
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
    HefeDateiLesen(*HauptForm, write("H\n12\n14\n" + word + "\n"));
    for (int round = 0; round < 5; ++round)
        settle();
    GtkWidget* box = gtk_widget_get_parent(HauptForm->HefenDescr.Handle());
    EXPECT_EQ(gtk_widget_get_allocated_width(box), 448);
    EXPECT_EQ(gtk_widget_get_allocated_height(box), 66);
    EXPECT_EQ(withoutBreakChances(HauptForm->HefenDescr.Text()), std::string(200000, 'x') + "äü");
    EXPECT_EQ(HauptForm->Stand.Hefe_Descr, word);
}

// Files that cannot be read completely: the page shows nothing of them, and the variables
// hold what was read before the failing step.
struct Failure {
    const char* title;
    // Makes the file in the given folder and returns the path to pick.
    std::function<std::string(const fs::path& dir)> make;
    std::optional<std::string> name; // HauptForm->Stand.Hefe_Name when the read got past line 1
    std::optional<double> min;       // HauptForm->Stand.AlkTolMin when the read got past line 2
};

class FailsSilently : public HefeTest, public testing::WithParamInterface<Failure> {};

TEST_P(FailsSilently, AndLeavesThePageAsItWas) {
    const Failure& f = GetParam();
    HefeDateiLesen(*HauptForm, f.make(dir_));
    EXPECT_EQ(shown(), kBefore);
    EXPECT_EQ(HauptForm->Stand.Hefe_Name, f.name.value_or(kNameBefore));
    EXPECT_EQ(HauptForm->Stand.AlkTolMin, f.min.value_or(kMinBefore));
    EXPECT_EQ(HauptForm->Stand.AlkTolMax, kMaxBefore);
    EXPECT_EQ(HauptForm->Stand.Hefe_Descr, "");
}

// A file with the given content in dir.
std::function<std::string(const fs::path&)> file(std::string content) {
    return [content](const fs::path& dir) {
        const fs::path path = dir / "hefe.yea";
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    };
}

// A complete profile at a path of exactly `length` bytes, in folders made for it.
std::string profileAtPathOfLength(const fs::path& dir, std::size_t length) {
    fs::path folder = dir;
    while (length - folder.string().size() > 100)
        folder /= std::string(50, 'd');
    fs::create_directories(folder);
    const std::size_t rest = length - folder.string().size() - 1;
    const fs::path path = folder / (std::string(rest - 4, 'h') + ".yea");
    std::ofstream(path, std::ios::binary) << kSample;
    return path.string();
}

const Failure kFailures[] = {
    {"Missing", [](const fs::path& dir) { return (dir / "fehlt.yea").string(); }, {}, {}},
    {"CompletedNameThatDoesNotExist",
     [](const fs::path& dir) { return (dir / "riesling.*.yea").string(); },
     {},
     {}},
    {"Folder", [](const fs::path& dir) { return dir.string(); }, {}, {}},
    {"Fifo",
     [](const fs::path& dir) {
         const fs::path path = dir / "fifo.yea";
         EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
         return path.string();
     },
     {},
     {}},
    {"EndlessDevice", [](const fs::path&) { return "/dev/zero"s; }, {}, {}},
    {"OverOneMebibyte",
     [](const fs::path& dir) {
         std::string content = kSample;
         content.resize(1024 * 1024 + 1, 'x');
         return file(content)(dir);
     },
     {},
     {}},
    {"HugeSparseFile",
     [](const fs::path& dir) {
         const std::string path = file(kSample)(dir);
         fs::resize_file(path, 64ull << 30);
         return path;
     },
     {},
     {}},
    {"PathOver255Bytes",
     [](const fs::path& dir) { return profileAtPathOfLength(dir, 256); },
     {},
     {}},
    {"Empty", file(""), "", {}},
    {"LineTwoHoldsNoNumber", file("H\nviel\n14\n"), "H", {}},
    {"DecimalComma", file("H\n12,5\n14\n"), "H", {}},
    {"TextRightAfterTheNumber", file("H\n12.5Vol%\n14\n"), "H", {}},
    {"MinimumTooLargeForADouble", file("H\n1e400\n14\n"), "H", {}},
    {"FileEndsAfterTheName", file("H\n"), "H", {}},
    {"LineThreeMissing", file("H\n14\n"), "H", 14},
    {"LineThreeMissingNoFinalLineEnd", file("H\n14"), "H", 14},
    {"LineThreeHoldsNoNumber", file("H\n14\nhoch\nText\n"), "H", 14},
    {"MaximumTooLargeForADouble", file("H\n14\n-1e400\n"), "H", 14},
};

INSTANTIATE_TEST_SUITE_P(Files, FailsSilently, testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.title); });

TEST_F(HefeTest, APathOfExactly255BytesIsRead) {
    const std::string path = profileAtPathOfLength(dir_, 255);
    ASSERT_EQ(path.size(), 255u);
    HefeDateiLesen(*HauptForm, path);
    EXPECT_EQ(shown(), kSampleShown);
}

TEST_F(HefeTest, AFileOfExactlyOneMebibyteIsRead) {
    std::string content = "H\n12\n14\n";
    content.resize(1024 * 1024, 'x');
    HefeDateiLesen(*HauptForm, write(content));
    EXPECT_EQ(HauptForm->LabelHefe.Caption(), "H");
    EXPECT_EQ(HauptForm->Stand.Hefe_Descr.size(), 1024u * 1024u - 8u);
}

// Plays the user's part in the next file dialog: waits until it is open, notes what it
// shows, then types `entry` into its name entry and presses "OK", or presses "Cancel" when
// there is no entry to type.
class DialogScript {
  public:
    explicit DialogScript(std::optional<std::string> entry) : entry_(std::move(entry)) {
        source_ = g_timeout_add(10, &DialogScript::tick, this);
    }
    ~DialogScript() {
        if (!done_ && !gaveUp_)
            g_source_remove(source_);
    }
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    bool opened() const { return done_; }
    std::string title, folder, name;

  private:
    static GtkWidget* openDialog() {
        GList* windows = gtk_window_list_toplevels();
        GtkWidget* found = nullptr;
        for (GList* w = windows; w != nullptr; w = w->next)
            if (GTK_IS_FILE_CHOOSER_DIALOG(w->data) && gtk_widget_get_mapped(GTK_WIDGET(w->data)))
                found = GTK_WIDGET(w->data);
        g_list_free(windows);
        return found;
    }

    static std::string taken(gchar* text) {
        std::string result = text != nullptr ? text : "";
        g_free(text);
        return result;
    }

    // Any file dialog, shown or not: the last resort when none is ever mapped.
    static GtkWidget* anyDialog() {
        GList* windows = gtk_window_list_toplevels();
        GtkWidget* found = nullptr;
        for (GList* w = windows; w != nullptr; w = w->next)
            if (GTK_IS_FILE_CHOOSER_DIALOG(w->data))
                found = GTK_WIDGET(w->data);
        g_list_free(windows);
        return found;
    }

    static gboolean tick(gpointer data) {
        auto* self = static_cast<DialogScript*>(data);
        GtkWidget* dialog = openDialog();
        if (dialog == nullptr) {
            // A dialog that never shows would block the whole run: end it as "Cancel" and
            // leave opened() false, so that the test fails instead of hanging.
            GtkWidget* hidden = ++self->waited_ > kPatience ? anyDialog() : nullptr;
            if (hidden == nullptr)
                return G_SOURCE_CONTINUE;
            gtk_dialog_response(GTK_DIALOG(hidden), GTK_RESPONSE_CANCEL);
            self->gaveUp_ = true;
            return G_SOURCE_REMOVE;
        }
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
        // The dialog looks its folder up in the background; wait for it, within bounds.
        gchar* folder = gtk_file_chooser_get_current_folder(chooser);
        if (folder == nullptr && ++self->waited_ < kPatience)
            return G_SOURCE_CONTINUE;
        g_free(folder);
        self->title = gtk_window_get_title(GTK_WINDOW(dialog));
        self->folder = taken(gtk_file_chooser_get_current_folder(chooser));
        self->name = taken(gtk_file_chooser_get_current_name(chooser));
        if (self->entry_)
            gtk_file_chooser_set_current_name(chooser, self->entry_->c_str());
        GtkWidget* button = gtk_dialog_get_widget_for_response(
            GTK_DIALOG(dialog), self->entry_ ? GTK_RESPONSE_ACCEPT : GTK_RESPONSE_CANCEL);
        gtk_button_clicked(GTK_BUTTON(button));
        self->done_ = true;
        return G_SOURCE_REMOVE;
    }

    // Ticks of 10 ms to wait for the dialog and for its folder.
    static constexpr int kPatience = 1500;
    std::optional<std::string> entry_;
    guint source_ = 0;
    int waited_ = 0;
    bool done_ = false;
    bool gaveUp_ = false;
};

// The whole flow of the button, with the page set up so that a calculation shows.
class HefeLadenTest : public HefeTest {
  protected:
    void SetUp() override {
        HefeTest::SetUp();
        THauptForm& f = *HauptForm;
        f.MostgewichtEdit.SetText("70");
        f.MengeEdit.SetText("25");
        f.RestsuesseEdit.SetText("10");
        // Typed by hand: a calculation overwrites them.
        f.EditMinOe.SetText("von Hand");
        f.EditMaxOe.SetText("von Hand");
    }

    void TearDown() override {
        HefeTest::TearDown();
        THauptForm& f = *HauptForm;
        f.MostgewichtEdit.SetText("50");
        f.MengeEdit.SetText("10");
        f.RestsuesseEdit.SetText("0");
        for (TEdit* result :
             {&f.EditMinOe, &f.EditMaxOe, &f.EditZuckermingl, &f.EditZuckermaxgl,
              &f.EditTatZuckerglMin, &f.EditTatZuckerglMax, &f.Editzuckermindiff,
              &f.Editzuckermaxdiff, &f.EditAufzuckerMin, &f.EditAufzuckerMax,
              &f.EditRestsuesseMengeMin, &f.EditRestsuesseMengeMax,
              &f.EditRestsuesseCyclamatMengeMin, &f.EditRestsuesseCyclamatMengeMax,
              &f.EditRestsuesseAspartamMengeMin, &f.EditRestsuesseAspartamMengeMax,
              &f.EditRestsuesseSaccharinMengeMin, &f.EditRestsuesseSaccharinMengeMax}) {
            result->SetText("0");
            result->SetFontColor(clWindowText);
        }
        f.OpenDialogHefe.FileName = "Hefstammdateien";
    }

    // Presses "Hefestamm laden" with the script ready to act in the dialog.
    void press(DialogScript& script) {
        HauptForm->btHefeLadenClick(&HauptForm->btHefeLaden);
        settle();
        EXPECT_TRUE(script.opened());
    }

    static std::pair<std::string, std::string> oechsle() {
        return {HauptForm->EditMinOe.Text(), HauptForm->EditMaxOe.Text()};
    }
};

TEST_F(HefeLadenTest, ConfirmedFileIsShownAndThePageRecalculated) {
    const std::string path = write("Testhefe\n12\n14 Vol%\nGaert bis\n 14 Vol%.\n", "testhefe.yea");
    DialogScript script(path);
    press(script);
    EXPECT_EQ(script.title, "Open existing file");
    EXPECT_EQ(HauptForm->OpenDialogHefe.FileName, path);
    EXPECT_EQ(shown(), (Profile{"Testhefe", "12", "14", "Gaert bis 14 Vol%."}));
    // 12 and 14 vol% need 94.8 and 110.6 degrees Oechsle.
    EXPECT_EQ(oechsle(), std::make_pair("94.80"s, "110.60"s));
}

TEST_F(HefeLadenTest, CancelChangesNothingAndDoesNotCalculate) {
    HauptForm->Stand.Hefe_Descr = "vom letzten Mal";
    DialogScript script(std::nullopt);
    press(script);
    EXPECT_EQ(shown(), kBefore);
    EXPECT_EQ(oechsle(), std::make_pair("von Hand"s, "von Hand"s));
    EXPECT_EQ(HauptForm->Stand.Hefe_Name, kNameBefore);
    EXPECT_EQ(HauptForm->Stand.AlkTolMin, kMinBefore);
    // Emptied at every press, also when the dialog is then cancelled.
    EXPECT_EQ(HauptForm->Stand.Hefe_Descr, "");
    EXPECT_EQ(HauptForm->OpenDialogHefe.FileName, "");
}

TEST_F(HefeLadenTest, AFailedLoadStillCalculatesWithTheFieldsAsTheyWere) {
    DialogScript script(write("H\n12,5\n14\n"));
    press(script);
    EXPECT_EQ(shown(), kBefore);
    EXPECT_EQ(HauptForm->Stand.Hefe_Name, "H");
    // The tolerances shown, 11 and 13, are taken again from the fields.
    EXPECT_EQ(oechsle(), std::make_pair("86.90"s, "102.70"s));
    EXPECT_EQ(HauptForm->Stand.AlkTolMin, 11);
    EXPECT_EQ(HauptForm->Stand.AlkTolMax, 13);
}

TEST_F(HefeLadenTest, NameWithoutExtensionIsCompletedAndThenNotFound) {
    DialogScript script((dir_ / "riesling").string());
    press(script);
    EXPECT_EQ(HauptForm->OpenDialogHefe.FileName, (dir_ / "riesling.*.yea").string());
    EXPECT_EQ(shown(), kBefore);
    EXPECT_EQ(oechsle(), std::make_pair("86.90"s, "102.70"s));
}

TEST_F(HefeLadenTest, ExistingFileWithoutExtensionIsReadAsItIs) {
    const std::string path = write(kSample, "riesling");
    DialogScript script(path);
    press(script);
    EXPECT_EQ(HauptForm->OpenDialogHefe.FileName, path);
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
    EXPECT_EQ(HauptForm->Stand.Hefe_Descr, kSampleShown.descr);
}

TEST_F(HefeLadenTest, NextUseOpensWhereTheLastFileWasConfirmed) {
    const std::string path = write(kSample, "portwein.yea");
    {
        DialogScript script(path);
        press(script);
    }
    {
        DialogScript script(std::nullopt);
        press(script);
        EXPECT_EQ(script.folder, dir_.string());
        EXPECT_EQ(script.name, "portwein.yea");
    }
    // "Cancel" forgot the name but not the folder. (The dialog's name entry itself may
    // complete an empty name from the folder's only file, at a moment of GTK's choosing.)
    EXPECT_EQ(HauptForm->OpenDialogHefe.FileName, "");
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

TEST_F(FreshDialog, FirstUseOpensInTheWorkingFolderWithThePresetName) {
    DialogScript script(std::nullopt);
    EXPECT_FALSE(dialog.Execute(HauptForm->Window()));
    EXPECT_TRUE(script.opened());
    EXPECT_EQ(script.folder, fs::current_path().string());
    EXPECT_EQ(script.name, "Hefstammdateien");
}

TEST_F(FreshDialog, ConfirmingThePresetNameCompletesIt) {
    ASSERT_FALSE(fs::exists(fs::current_path() / "Hefstammdateien"));
    DialogScript script("Hefstammdateien");
    EXPECT_TRUE(dialog.Execute(HauptForm->Window()));
    EXPECT_EQ(dialog.FileName, (fs::current_path() / "Hefstammdateien.*.yea").string());
}

// Only a name without extension that names no file is completed.
struct Completion {
    const char* title;
    const char* name;
    bool exists;
    const char* completed;
};

class CompletesName : public HefeTest, public testing::WithParamInterface<Completion> {};

TEST_P(CompletesName, OnlyWhenItHasNoExtensionAndDoesNotExist) {
    const Completion& c = GetParam();
    TOpenDialog dialog;
    dialog.DefaultExt = ".*.yea";
    const std::string path = (dir_ / c.name).string();
    if (c.exists)
        write(kSample, c.name);
    EXPECT_EQ(dialog.Completed(path), (dir_ / c.completed).string());
}

const Completion kCompletions[] = {
    {"NewNameWithoutExtension", "riesling", false, "riesling.*.yea"},
    {"ExistingNameWithoutExtension", "riesling", true, "riesling"},
    {"NewNameWithExtension", "riesling.yea", false, "riesling.yea"},
    {"NewNameWithOtherExtension", "riesling.txt", false, "riesling.txt"},
};

INSTANTIATE_TEST_SUITE_P(Names, CompletesName, testing::ValuesIn(kCompletions),
                         [](const auto& info) { return std::string(info.param.title); });

} // namespace

namespace {

// The sample profiles shipped with the program.
const fs::path kExamples = fs::path(__FILE__).parent_path() / "../../examples";

struct Example {
    const char* file;
    Profile page; // the description is checked apart
};

class ShippedExample : public HefeTest, public testing::WithParamInterface<Example> {};

TEST_P(ShippedExample, LoadsCompletely) {
    const Example& e = GetParam();
    const std::string path = (kExamples / e.file).string();
    HefeDateiLesen(*HauptForm, path);
    const Profile page = shown();
    EXPECT_EQ(page.name, e.page.name);
    EXPECT_EQ(page.min, e.page.min);
    EXPECT_EQ(page.max, e.page.max);

    // Each description line after the first begins with a blank, so that no two words run
    // together when the lines are joined; no line ends with one, so no blank is doubled.
    std::ifstream in(path, std::ios::binary);
    std::string line, joined;
    for (int number = 1; std::getline(in, line); ++number) {
        EXPECT_EQ(line.find('\r'), std::string::npos) << e.file << " line " << number;
        if (number < 4)
            continue;
        EXPECT_EQ(line.front() == ' ', number > 4) << e.file << " line " << number;
        EXPECT_NE(line.back(), ' ') << e.file << " line " << number;
        joined += line;
    }
    EXPECT_GT(joined.size(), 40u);
    EXPECT_EQ(page.descr, joined);
}

const Example kShipped[] = {
    {"reinzuchthefe_allgemein.yea", {"Reinzuchthefe allgemein", "12", "14", ""}},
    {"weissweinhefe_steinberg.yea", {"Weißweinhefe Typ Steinberg", "12", "14", ""}},
    {"portweinhefe.yea", {"Portweinhefe", "15", "18", ""}},
    {"sherryhefe.yea", {"Sherryhefe", "15.5", "17", ""}},
    {"champagnerhefe.yea", {"Champagnerhefe", "16", "18", ""}},
};

INSTANTIATE_TEST_SUITE_P(Examples, ShippedExample, testing::ValuesIn(kShipped),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

TEST(ShippedExamples, AreAllListed) {
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(kExamples))
        count += entry.path().extension() == ".yea";
    EXPECT_EQ(count, std::size(kShipped));
}

} // namespace
