#include "dialog_script.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The shown file dialog, or with `shown` false any file dialog: the last resort when none is
// ever mapped.
GtkWidget* fileDialog(bool shown) {
    GList* windows = gtk_window_list_toplevels();
    GtkWidget* found = nullptr;
    for (GList* w = windows; w != nullptr; w = w->next)
        if (GTK_IS_FILE_CHOOSER_DIALOG(w->data) &&
            (!shown || gtk_widget_get_mapped(GTK_WIDGET(w->data))))
            found = GTK_WIDGET(w->data);
    g_list_free(windows);
    return found;
}

std::string taken(gchar* text) {
    std::string result = text != nullptr ? text : "";
    g_free(text);
    return result;
}

std::string caption(GtkWidget* dialog, int response) {
    GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response);
    return button ? gtk_button_get_label(GTK_BUTTON(button)) : "";
}

// The chooser widget inside a file dialog, which the keys of the dialog are bound to.
GtkWidget* chooserWidget(GtkWidget* widget) {
    if (GTK_IS_FILE_CHOOSER_WIDGET(widget))
        return widget;
    if (!GTK_IS_CONTAINER(widget))
        return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    GtkWidget* found = nullptr;
    for (GList* child = children; child != nullptr && found == nullptr; child = child->next)
        found = chooserWidget(GTK_WIDGET(child->data));
    g_list_free(children);
    return found;
}

// Enter in the field that has the focus.
void pressEnter(GtkWidget* dialog) {
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(dialog));
    if (focus != nullptr && GTK_IS_ENTRY(focus))
        gtk_widget_activate(focus);
}

} // namespace

DialogScript::DialogScript(std::optional<std::string> entry) : entry_(std::move(entry)) {
    source_ = g_timeout_add(10, &DialogScript::tick, this);
}

DialogScript::DialogScript(TakeOffered) : takeOffered_(true) {
    source_ = g_timeout_add(10, &DialogScript::tick, this);
}

DialogScript::DialogScript(Typed typed) : typed_(std::move(typed.name)) {
    source_ = g_timeout_add(10, &DialogScript::tick, this);
}

DialogScript::~DialogScript() {
    if (source_ != 0)
        g_source_remove(source_);
    if (watched_ != nullptr) {
        g_signal_handlers_disconnect_by_data(watched_, this);
        g_object_remove_weak_pointer(G_OBJECT(watched_), reinterpret_cast<gpointer*>(&watched_));
    }
}

// Notes the answer that closes the dialog and which widget had the keyboard then: a dialog
// that closes by itself is told apart from one the script closed.
void DialogScript::answered(GtkDialog* dialog, gint response, gpointer data) {
    auto* script = static_cast<DialogScript*>(data);
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(dialog));
    script->answer_ = "answer " + std::to_string(response) + ", keyboard in " +
                      (focus != nullptr ? G_OBJECT_TYPE_NAME(focus) : "nothing");
}

std::string DialogScript::failure() const {
    if (!failure_.empty() || pressed_)
        return failure_;
    if (!noted_)
        return "the dialog closed before the script saw its folder (" + answer_ + ")";
    return "the dialog closed before the script pressed a button (it showed " + folder +
           ", chosen: " + (chosen.empty() ? "nothing" : chosen) + "; " + answer_ + ")";
}

// Ends a dialog that does not get where the script waits, with "Abbrechen", so that the test
// fails instead of hanging; should even that not close it, the tests cannot go on.
gboolean DialogScript::giveUp(const std::string& waitedFor) {
    if (failure_.empty())
        failure_ =
            "gave up after " + std::to_string(kPatience / 100) + " s waiting for " + waitedFor;
    GtkWidget* any = fileDialog(false);
    if (any == nullptr || ++cancels_ == 1) {
        if (any == nullptr) {
            source_ = 0;
            return G_SOURCE_REMOVE;
        }
        gtk_dialog_response(GTK_DIALOG(any), GTK_RESPONSE_CANCEL);
        waited_ = 0;
        return G_SOURCE_CONTINUE;
    }
    std::fprintf(stderr, "FATAL: the file dialog stayed open after \"Abbrechen\"; %s\n",
                 failure_.c_str());
    std::abort();
}

gboolean DialogScript::tick(gpointer data) {
    return static_cast<DialogScript*>(data)->step();
}

// Ctrl+L, as a person presses it, opens the location field and gives it the focus; the name
// is then typed into it key by key.
bool DialogScript::typeName(GtkWidget* dialog) {
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(dialog));
    if (focus == nullptr || !GTK_IS_ENTRY(focus)) {
        if (GtkWidget* chooser = chooserWidget(dialog))
            gtk_bindings_activate(G_OBJECT(chooser), GDK_KEY_l, GDK_CONTROL_MASK);
        return false;
    }
    gtk_editable_delete_text(GTK_EDITABLE(focus), 0, -1);
    for (const char& letter : *typed_) {
        gint end = gtk_entry_get_text_length(GTK_ENTRY(focus));
        gtk_editable_insert_text(GTK_EDITABLE(focus), &letter, 1, &end);
    }
    return true;
}

gboolean DialogScript::step() {
    const bool patient = ++waited_ < kPatience;
    GtkWidget* dialog = fileDialog(true);
    if (pressed_ || !failure_.empty()) {
        // Done when the dialog has closed; a dialog the press did not close is cancelled.
        if (dialog == nullptr) {
            source_ = 0;
            return G_SOURCE_REMOVE;
        }
        // The dialog takes a typed name once its field has looked the name's folder up: a
        // person whose Enter came too early presses it again.
        if (typed_ && failure_.empty() && waited_ % 100 == 0)
            pressEnter(dialog);
        return patient ? G_SOURCE_CONTINUE
                       : giveUp("the dialog to close after \"" + pressedCaption_ + "\"");
    }
    if (dialog == nullptr)
        return patient ? G_SOURCE_CONTINUE : giveUp("a file dialog to be shown");
    if (watched_ == nullptr) {
        watched_ = dialog;
        g_object_add_weak_pointer(G_OBJECT(watched_), reinterpret_cast<gpointer*>(&watched_));
        g_signal_connect(dialog, "response", G_CALLBACK(answered), this);
    }
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    // The dialog looks its folder up in the background; wait for it, within bounds.
    const std::string current = taken(gtk_file_chooser_get_current_folder(chooser));
    if (current.empty())
        return patient ? G_SOURCE_CONTINUE : giveUp("the dialog to show a folder");
    // The dialog chooses its file once it has read its folder.
    if (takeOffered_ && taken(gtk_file_chooser_get_filename(chooser)).empty())
        return patient ? G_SOURCE_CONTINUE : giveUp("the dialog to choose a file in " + current);
    if (!noted_) {
        noted_ = true;
        title = gtk_window_get_title(GTK_WINDOW(dialog));
        folder = current;
        chosen = taken(gtk_file_chooser_get_filename(chooser));
        accept = caption(dialog, GTK_RESPONSE_ACCEPT);
        cancel = caption(dialog, GTK_RESPONSE_CANCEL);
        const char* id = atk_object_get_accessible_id(gtk_widget_get_accessible(dialog));
        accessibleId = id != nullptr ? id : "";
        if (entry_)
            gtk_file_chooser_set_filename(chooser, entry_->c_str());
    }
    // The file is chosen once the dialog has read its folder. Having read a folder, the
    // dialog chooses its first file by itself, which can come after the script's choice: then
    // the script chooses its file again, as a person would click it again; and so where the
    // choice made while the folder was being read did not hold.
    if (entry_) {
        const std::string now = taken(gtk_file_chooser_get_filename(chooser));
        if (now != *entry_) {
            if ((!now.empty() && waited_ % 20 == 0) || waited_ % 200 == 0)
                gtk_file_chooser_set_filename(chooser, entry_->c_str());
            return patient ? G_SOURCE_CONTINUE
                           : giveUp("the dialog to choose " + *entry_ + " (it shows " +
                                    taken(gtk_file_chooser_get_current_folder(chooser)) +
                                    ", chosen: " + (now.empty() ? "nothing" : now) + ")");
        }
    }
    if (typed_) {
        if (!typedIn_) {
            typedIn_ = typeName(dialog);
            if (typedIn_)
                waited_ = 0;
            return patient ? G_SOURCE_CONTINUE : giveUp("the location field to have the focus");
        }
        // Enter, as a person ends typing, a moment after the last key.
        if (waited_ < 30)
            return G_SOURCE_CONTINUE;
        pressedCaption_ = "Enter";
        pressEnter(dialog);
        pressed_ = true;
        waited_ = 0;
        return G_SOURCE_CONTINUE;
    }
    const bool confirm = entry_ || takeOffered_;
    GtkWidget* button = gtk_dialog_get_widget_for_response(
        GTK_DIALOG(dialog), confirm ? GTK_RESPONSE_ACCEPT : GTK_RESPONSE_CANCEL);
    pressedCaption_ = gtk_button_get_label(GTK_BUTTON(button));
    gtk_button_clicked(GTK_BUTTON(button));
    pressed_ = true;
    waited_ = 0;
    return G_SOURCE_CONTINUE;
}
