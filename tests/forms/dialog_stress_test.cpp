// "Hefestamm laden" used hundreds of times in a hurry, as the stress entries run it with both
// cores busy: a file confirmed, the dialog cancelled, a name typed after Ctrl+L, the same file
// twice, a file in another folder. Each use is ended as soon as the dialog shows its folder,
// while GTK still looks up the folder's parts and their icons in the background. Prints the
// resident memory as the uses go on.
#include "dialog_script.h"
#include "form_support.h"
#include "forms/main/Hefe.h"
#include "tests/resident_memory.h"
#include "tests/temp_folder.h"
#include "tests/yeast_sample.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// Uses of the dialog per round below; KELMORA_DIALOG_ROUNDS sets the rounds (default 50), so
// that a longer run shows where the memory levels off.
constexpr int kUsesPerRound = 6;

int rounds() {
    const char* text = std::getenv("KELMORA_DIALOG_ROUNDS");
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : 50;
}

// Counts GTK's critical messages, which GLib prints as ever: GTK's checks of a freed widget,
// which the race in its file chooser can also end in, are criticals, not aborts. (GDK's
// criticals of a Wayland compositor without a seat are left alone.)
struct CriticalCounter {
    CriticalCounter() { previous = g_log_set_default_handler(&CriticalCounter::handle, this); }
    ~CriticalCounter() { g_log_set_default_handler(previous, nullptr); }
    static void handle(const gchar* domain, GLogLevelFlags level, const gchar* message,
                       gpointer data) {
        if ((level & G_LOG_LEVEL_CRITICAL) && domain != nullptr && std::strcmp(domain, "Gtk") == 0)
            ++static_cast<CriticalCounter*>(data)->count;
        g_log_default_handler(domain, level, message, nullptr);
    }
    GLogFunc previous;
    int count = 0;
};

// Lets the use end and a closed dialog's work land, for at most a minute. The dialog opens
// when the main loop is idle, and GLib may tell of no pending event before it has run that
// idle: the script's end is waited for, not only the events. Not a failure when the main loop
// is still busy after a minute, for with both cores busy that can take long: it is printed,
// with the use.
void drain(int use, const DialogScript& script) {
    const gint64 start = g_get_monotonic_time();
    const gint64 deadline = start + 60 * G_USEC_PER_SEC;
    while ((!script.finished() || gtk_events_pending()) && g_get_monotonic_time() < deadline)
        if (!g_main_context_iteration(nullptr, FALSE))
            g_usleep(1000);
    const double seconds = double(g_get_monotonic_time() - start) / G_USEC_PER_SEC;
    if (seconds > 10)
        std::printf("use %d: the main loop was busy for %.0f s after the dialog closed%s\n", use,
                    seconds, gtk_events_pending() ? ", and still is" : "");
}

} // namespace

TEST(DialogStress, OpenedAndEndedQuicklyHundredsOfTimes) {
    showPage(0);
    CriticalCounter criticals;
    TempFolder here, there;
    const std::string first = here.write(kSample, "a_erste.yea");
    here.write("Riesling-Hefe\n11\n13\nFuer Weisswein.\n", "riesling.yea");
    const std::string other =
        there.write("Andere Hefe\n10\n12\nAus dem anderen Ordner.\n", "b.yea");
    TOpenDialog& dialog = hauptForm().OpenDialogHefe;
    // The first use opens in the working folder.
    const std::filesystem::path working = std::filesystem::current_path();
    std::filesystem::current_path(here.path());

    // Presses "Hefestamm laden" with the script ready; true when the script did its part.
    int uses = 0;
    auto use = [&uses](DialogScript&& script) {
        hauptForm().btHefeLadenClick(&hauptForm().btHefeLaden);
        drain(++uses, script);
        EXPECT_TRUE(script.opened()) << "use " << uses << ": " << script.failure();
        return script.opened();
    };
    auto loaded = [] { return hauptForm().LabelHefe.Caption(); };

    const long before = residentKiB();
    long afterTen = before;
    std::printf("resident memory before the first use: %ld KiB\n", before);
    std::fflush(stdout);
    const int total = rounds();
    for (int round = 1; round <= total && !testing::Test::HasFailure(); ++round) {
        // A file confirmed in the list (in another folder than the last round's last file).
        use(DialogScript(first));
        EXPECT_EQ(dialog.FileName, first);
        // Cancelled: the name is forgotten, the folder kept.
        use(DialogScript(std::nullopt));
        EXPECT_EQ(dialog.FileName, "");
        // A name typed without its extension after Ctrl+L.
        use(DialogScript(DialogScript::Typed{"riesling"}));
        EXPECT_EQ(dialog.FileName, (here.path() / "riesling.yea").string());
        EXPECT_EQ(loaded(), "Riesling-Hefe");
        // The same file twice.
        for (int time = 0; time < 2; ++time) {
            use(DialogScript(first));
            EXPECT_EQ(loaded(), kSampleShown.name);
        }
        // A file in another folder than the dialog opens in.
        use(DialogScript(other));
        EXPECT_EQ(dialog.FileName, other);
        EXPECT_EQ(loaded(), "Andere Hefe");
        // The first uses load what GTK's chooser needs once; the growth after them is told
        // apart.
        if (round % 10 == 0) {
            const long now = residentKiB();
            if (round == 10)
                afterTen = now;
            std::printf("after %4d uses: %ld KiB (%+.1f KiB a use", round * kUsesPerRound, now,
                        double(now - before) / (round * kUsesPerRound));
            if (round > 10)
                std::printf("; %+.1f KiB a use since use %d",
                            double(now - afterTen) / ((round - 10) * kUsesPerRound),
                            10 * kUsesPerRound);
            std::printf(")\n");
            std::fflush(stdout);
        }
    }
    std::filesystem::current_path(working);
    EXPECT_EQ(criticals.count, 0) << "critical messages, printed above";
}
