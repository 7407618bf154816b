#include "platform/desktop/open_dialog.h"

#include "platform/class_patches.h"

#include <memory>
#include <sys/stat.h>

namespace platform {

namespace {

// A string GLib made for the caller, copied and freed.
std::string taken(gchar* text) {
    std::unique_ptr<gchar, decltype(&g_free)> owned(text, g_free);
    return owned.get();
}

// The name after the last "/"; none for a path that ends in a folder ("/", "a/") or is empty.
std::string baseName(const std::string& path) {
    if (path.empty() || path.back() == '/')
        return "";
    return taken(g_path_get_basename(path.c_str()));
}

// The folder before the last "/" ("/" for "/name"); none for a name without a folder.
std::string dirName(const std::string& path) {
    if (path.find('/') == std::string::npos)
        return "";
    return taken(g_path_get_dirname(path.c_str()));
}

bool exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

bool isFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool isFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void addFilters(GtkFileChooser* chooser, const std::string& filter) {
    size_t start = 0;
    while (start < filter.size()) {
        size_t bar = filter.find('|', start);
        if (bar == std::string::npos)
            return; // a description without its pattern adds nothing
        size_t end = filter.find('|', bar + 1);
        if (end == std::string::npos)
            end = filter.size();
        GtkFileFilter* entry = gtk_file_filter_new();
        gtk_file_filter_set_name(entry, filter.substr(start, bar - start).c_str());
        std::string patterns = filter.substr(bar + 1, end - bar - 1);
        size_t from = 0;
        while (from <= patterns.size()) {
            size_t semicolon = patterns.find(';', from);
            if (semicolon == std::string::npos)
                semicolon = patterns.size();
            gtk_file_filter_add_pattern(entry, patterns.substr(from, semicolon - from).c_str());
            from = semicolon + 1;
        }
        gtk_file_chooser_add_filter(chooser, entry);
        start = end + 1;
    }
}

} // namespace

std::string TOpenDialog::StartFolder() const {
    if (!folder_.empty())
        return folder_;
    return taken(g_get_current_dir());
}

// The declared default extension may be written as a pattern (".*.yea"): a name is completed
// with the pattern's extension (".yea").
std::string TOpenDialog::Extension() const {
    auto dot = DefaultExt.rfind('.');
    if (dot == std::string::npos)
        return DefaultExt.empty() ? "" : "." + DefaultExt;
    return DefaultExt.substr(dot);
}

// A typed name may hold dots of its own ("Hefe Nr. 2", "Sekt v2.1"): where it names no file
// but names one with the extension added, that one is meant.
std::string TOpenDialog::Completed(const std::string& path) const {
    if (exists(path))
        return path;
    if (baseName(path).find('.') == std::string::npos || isFile(path + Extension()))
        return path + Extension();
    return path;
}

namespace {

// The desktop's own chooser has no widget of ours; GTK's, used where the desktop offers
// none, gets the dialog's name for screen readers and tests.
void nameShownChooser(GtkWindow* parent, const std::string& name) {
    if (name.empty())
        return;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item != nullptr; item = item->next) {
        GtkWidget* window = GTK_WIDGET(item->data);
        if (GTK_IS_FILE_CHOOSER_DIALOG(window) && gtk_widget_get_visible(window) &&
            gtk_window_get_transient_for(GTK_WINDOW(window)) == parent)
            atk_object_set_accessible_id(gtk_widget_get_accessible(window), name.c_str());
    }
    g_list_free(windows);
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

} // namespace

bool TOpenDialog::Execute(GtkWindow* parent) {
    keepFolderButtonsWhileTheirIconIsAsked();
    // The desktop's own open dialog where it has one (the portal's under Flatpak or KDE),
    // GTK's otherwise; its buttons are German whatever the locale.
    GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
        Title.c_str(), parent, GTK_FILE_CHOOSER_ACTION_OPEN, "_Öffnen", "_Abbrechen");
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
    gtk_file_chooser_set_local_only(chooser, TRUE);
    addFilters(chooser, Filter);
    if (!ShortcutFolder.empty() && isFolder(ShortcutFolder))
        gtk_file_chooser_add_shortcut_folder(chooser, ShortcutFolder.c_str(), nullptr);
    // The kept name is chosen in the list where such a file exists; an open dialog has no
    // name to offer otherwise.
    const std::string folder = StartFolder();
    const std::string named = FileName.empty() ? "" : folder + "/" + baseName(FileName);
    if (!named.empty() && isFile(named))
        gtk_file_chooser_set_filename(chooser, named.c_str());
    else
        gtk_file_chooser_set_current_folder(chooser, folder.c_str());

    Answer answer{g_main_loop_new(nullptr, FALSE)};
    g_signal_connect(dialog, "response", G_CALLBACK(answered), &answer);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
    nameShownChooser(parent, Name);
    g_main_loop_run(answer.loop);
    g_main_loop_unref(answer.loop);

    bool confirmed = false;
    if (answer.response == GTK_RESPONSE_ACCEPT) {
        std::unique_ptr<gchar, decltype(&g_free)> chosen(gtk_file_chooser_get_filename(chooser),
                                                         g_free);
        if (chosen) {
            FileName = Completed(chosen.get());
            folder_ = dirName(FileName);
            confirmed = true;
        }
    } else {
        FileName.clear();
    }
    gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(dialog));
    g_object_unref(dialog);
    return confirmed;
}

} // namespace platform
