// The resident memory over many uses of the file dialog, to tell GTK's own growth from ours.
// Each use is played as the stress entries play it (tests/forms/dialog_script.h): a file
// confirmed, the dialog cancelled, a name typed after Ctrl+L, the same file twice, a file in
// another folder, six uses a round:
//   kelmora  "Hefestamm laden"'s dialog as the program uses it (platform::TOpenDialog);
//   bare     GTK's chooser alone, made, shown and destroyed for each use, none of our code.
// With `quick`, each use is only shown and cancelled once its folder is read.
// Needs a display (xvfb-run -a, or a Wayland compositor).
//   file_dialog_memory kelmora|bare [ROUNDS] [quick]
#include "platform/desktop/open_dialog.h"
#include "tests/forms/dialog_script.h"
#include "tests/resident_memory.h"

#include <glib/gstdio.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

void settle() {
    while (gtk_events_pending())
        gtk_main_iteration_do(FALSE);
}

std::string fileIn(const std::string& folder, const char* name, const char* text) {
    gchar* path = g_build_filename(folder.c_str(), name, nullptr);
    g_file_set_contents(path, text, -1, nullptr);
    std::string made = path;
    g_free(path);
    return made;
}

struct Answer {
    GMainLoop* loop;
    gint response = GTK_RESPONSE_CANCEL;
};

void answered(GtkNativeDialog*, gint response, gpointer data) {
    auto* answer = static_cast<Answer*>(data);
    answer->response = response;
    g_main_loop_quit(answer->loop);
}

// GTK's chooser alone, as an application would use it without any of our code.
class BareDialog {
  public:
    explicit BareDialog(GtkWindow* parent, std::string folder)
        : parent_(parent), folder_(std::move(folder)) {}
    void Execute() {
        GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
            "Open existing file", parent_, GTK_FILE_CHOOSER_ACTION_OPEN, "_Öffnen", "_Abbrechen");
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
        if (!chosen_.empty())
            gtk_file_chooser_set_filename(chooser, chosen_.c_str());
        else
            gtk_file_chooser_set_current_folder(chooser, folder_.c_str());
        Answer answer{g_main_loop_new(nullptr, FALSE)};
        g_signal_connect(dialog, "response", G_CALLBACK(answered), &answer);
        gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
        g_main_loop_run(answer.loop);
        g_main_loop_unref(answer.loop);
        chosen_.clear();
        if (answer.response == GTK_RESPONSE_ACCEPT) {
            gchar* name = gtk_file_chooser_get_filename(chooser);
            if (name != nullptr) {
                chosen_ = name;
                gchar* folder = g_path_get_dirname(name);
                folder_ = folder;
                g_free(folder);
            }
            g_free(name);
        }
        gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(dialog));
        g_object_unref(dialog);
    }

  private:
    GtkWindow* parent_;
    std::string folder_;
    std::string chosen_;
};

} // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 100;
    const bool quick = argc > 3 && std::string(argv[3]) == "quick";
    if ((mode != "kelmora" && mode != "bare") || rounds <= 0) {
        std::fprintf(stderr, "usage: file_dialog_memory kelmora|bare [ROUNDS] [quick]\n");
        return 2;
    }
    gchar* hereMade = g_dir_make_tmp("kelmora-bench-XXXXXX", nullptr);
    gchar* thereMade = g_dir_make_tmp("kelmora-bench-XXXXXX", nullptr);
    const std::string here = hereMade, there = thereMade;
    g_free(hereMade);
    g_free(thereMade);
    const std::string first = fileIn(here, "a_erste.yea", "Musterhefe\n10\n12\nEine Hefe.\n");
    const std::string second = fileIn(here, "riesling.yea", "Riesling-Hefe\n11\n13\nWeiss.\n");
    const std::string other = fileIn(there, "b.yea", "Andere Hefe\n10\n12\nAnderswo.\n");

    GtkWidget* parent = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_widget_show(parent);
    settle();
    // Our dialog opens in the working folder at first.
    gchar* working = g_get_current_dir();
    g_chdir(here.c_str());
    platform::TOpenDialog ours;
    ours.Title = "Open existing file";
    ours.DefaultExt = ".*.yea";
    ours.Filter = "*.yea";
    BareDialog bare(GTK_WINDOW(parent), here);

    int failed = 0;
    auto use = [&](DialogScript&& script) {
        if (mode == "kelmora")
            ours.Execute(GTK_WINDOW(parent));
        else
            bare.Execute();
        settle();
        if (!script.opened())
            ++failed;
    };
    const long before = residentKiB();
    std::printf("%s%s: %ld KiB before the first use\n", mode.c_str(), quick ? " quick" : "",
                before);
    long atRound10 = 0;
    for (int round = 1; round <= rounds; ++round) {
        if (quick) {
            for (int n = 0; n < 6; ++n)
                use(DialogScript(std::nullopt));
        } else {
            use(DialogScript(first));
            use(DialogScript(std::nullopt));
            use(DialogScript(DialogScript::Typed{"riesling"}));
            use(DialogScript(first));
            use(DialogScript(first));
            use(DialogScript(other));
        }
        if (round == 10)
            atRound10 = residentKiB();
        if (round % 10 == 0) {
            const long now = residentKiB();
            std::printf("after %5d uses: %ld KiB", round * 6, now);
            if (round > 10)
                std::printf(" (%+.2f KiB a use since use 60)",
                            double(now - atRound10) / ((round - 10) * 6));
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    if (failed > 0)
        std::printf("%d uses did not go as played\n", failed);
    gtk_widget_destroy(parent);
    g_chdir(working);
    g_free(working);
    for (const std::string& file : {first, second, other})
        g_remove(file.c_str());
    g_rmdir(here.c_str());
    g_rmdir(there.c_str());
    return 0;
}
