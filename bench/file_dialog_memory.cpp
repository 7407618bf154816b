// The resident memory over many uses of the file dialog, to tell GTK's own growth from ours:
//   kelmora  "Hefestamm laden"'s dialog, as the program uses it (a new chooser for each use);
//   bare     GTK's chooser alone, made, shown and destroyed for each use, none of our code;
//   reused   GTK's chooser alone, made once and shown again for each use.
// Each use shows the dialog in a folder of a few profiles and cancels it once the folder is
// read. Needs a display (xvfb-run -a, or a Wayland compositor).
//   file_dialog_memory MODE [USES]
#include "platform/desktop/open_dialog.h"

#include <glib/gstdio.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    return 0;
}

GtkWidget* shownFileDialog() {
    GList* windows = gtk_window_list_toplevels();
    GtkWidget* found = nullptr;
    for (GList* w = windows; w != nullptr; w = w->next)
        if (GTK_IS_FILE_CHOOSER_DIALOG(w->data) && gtk_widget_get_mapped(GTK_WIDGET(w->data)))
            found = GTK_WIDGET(w->data);
    g_list_free(windows);
    return found;
}

// Cancels the shown dialog once it shows its folder; gives up after 10 s.
gboolean cancelWhenRead(gpointer data) {
    auto* ticks = static_cast<int*>(data);
    GtkWidget* dialog = shownFileDialog();
    gchar* folder =
        dialog ? gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(dialog)) : nullptr;
    if (folder == nullptr && ++*ticks < 1000)
        return G_SOURCE_CONTINUE;
    g_free(folder);
    if (dialog != nullptr)
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    return G_SOURCE_REMOVE;
}

void settle() {
    while (gtk_events_pending())
        gtk_main_iteration_do(FALSE);
}

struct Shown {
    GMainLoop* loop;
};

void answered(GtkNativeDialog*, gint, gpointer data) {
    g_main_loop_quit(static_cast<Shown*>(data)->loop);
}

// Shows GTK's chooser in `folder` and waits until cancelled.
void showBare(GtkFileChooserNative* dialog, const std::string& folder) {
    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), folder.c_str());
    Shown shown{g_main_loop_new(nullptr, FALSE)};
    const gulong handler = g_signal_connect(dialog, "response", G_CALLBACK(answered), &shown);
    int ticks = 0;
    g_timeout_add(10, cancelWhenRead, &ticks);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
    g_main_loop_run(shown.loop);
    g_main_loop_unref(shown.loop);
    g_signal_handler_disconnect(dialog, handler);
}

GtkFileChooserNative* newChooser(GtkWindow* parent) {
    return gtk_file_chooser_native_new("Open existing file", parent, GTK_FILE_CHOOSER_ACTION_OPEN,
                                       "_Öffnen", "_Abbrechen");
}

} // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    const int uses = argc > 2 ? std::atoi(argv[2]) : 600;
    if ((mode != "kelmora" && mode != "bare" && mode != "reused") || uses <= 0) {
        std::fprintf(stderr, "usage: file_dialog_memory kelmora|bare|reused [USES]\n");
        return 2;
    }
    gchar* folder = g_dir_make_tmp("kelmora-bench-XXXXXX", nullptr);
    for (const char* name : {"a.yea", "b.yea", "c.yea"}) {
        gchar* path = g_build_filename(folder, name, nullptr);
        g_file_set_contents(path, "Hefe\n10\n12\nEine Hefe.\n", -1, nullptr);
        g_free(path);
    }
    GtkWidget* parent = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_widget_show(parent);
    settle();

    // Our dialog opens in the working folder.
    gchar* working = g_get_current_dir();
    g_chdir(folder);
    platform::TOpenDialog ours;
    ours.Title = "Open existing file";
    ours.DefaultExt = ".*.yea";
    ours.Filter = "*.yea";
    GtkFileChooserNative* kept = mode == "reused" ? newChooser(GTK_WINDOW(parent)) : nullptr;

    const long before = residentKiB();
    std::printf("%s: %ld KiB before the first use\n", mode.c_str(), before);
    long atHundred = 0;
    for (int use = 1; use <= uses; ++use) {
        if (mode == "kelmora") {
            ours.FileName.clear();
            int ticks = 0;
            g_timeout_add(10, cancelWhenRead, &ticks);
            ours.Execute(GTK_WINDOW(parent));
        } else if (mode == "bare") {
            GtkFileChooserNative* dialog = newChooser(GTK_WINDOW(parent));
            showBare(dialog, folder);
            gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(dialog));
            g_object_unref(dialog);
        } else {
            showBare(kept, folder);
        }
        settle();
        if (use == 100)
            atHundred = residentKiB();
        if (use % 100 == 0) {
            const long now = residentKiB();
            std::printf("after %5d uses: %ld KiB", use, now);
            if (use > 100)
                std::printf(" (%+.2f KiB a use since use 100)",
                            double(now - atHundred) / (use - 100));
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    if (kept != nullptr) {
        gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(kept));
        g_object_unref(kept);
    }
    gtk_widget_destroy(parent);
    g_chdir(working);
    g_free(working);
    for (const char* name : {"a.yea", "b.yea", "c.yea"}) {
        gchar* path = g_build_filename(folder, name, nullptr);
        g_remove(path);
        g_free(path);
    }
    g_rmdir(folder);
    g_free(folder);
    return 0;
}
