#include "platform/open_dialog.h"

#include <memory>
#include <sys/stat.h>

namespace kelmora {

namespace {

std::string baseName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string dirName(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return "";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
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
    std::unique_ptr<gchar, decltype(&g_free)> current(g_get_current_dir(), g_free);
    return current.get();
}

std::string TOpenDialog::Completed(const std::string& path) const {
    if (baseName(path).find('.') == std::string::npos && !exists(path))
        return path + DefaultExt;
    return path;
}

// GTK's save action, not its open action: only it shows a name entry with FileName in it at
// once, and it accepts a name that does not exist yet, which Completed then gives DefaultExt.
// The open action would accept only an existing file and hide the entry until typing starts.
bool TOpenDialog::Execute(GtkWindow* parent) {
    GtkWidget* dialog =
        gtk_file_chooser_dialog_new(Title.c_str(), parent, GTK_FILE_CHOOSER_ACTION_SAVE, "Cancel",
                                    GTK_RESPONSE_CANCEL, "OK", GTK_RESPONSE_ACCEPT, nullptr);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    atk_object_set_accessible_id(gtk_widget_get_accessible(dialog), "OpenDialogHefe");
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, FALSE);
    gtk_file_chooser_set_local_only(chooser, TRUE);
    addFilters(chooser, Filter);
    if (!ShortcutFolder.empty() && isFolder(ShortcutFolder))
        gtk_file_chooser_add_shortcut_folder(chooser, ShortcutFolder.c_str(), nullptr);
    gtk_file_chooser_set_current_folder(chooser, StartFolder().c_str());
    gtk_file_chooser_set_current_name(chooser, baseName(FileName).c_str());

    bool confirmed = false;
    if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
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
    gtk_widget_destroy(dialog);
    return confirmed;
}

} // namespace kelmora
