#pragma once
// Plays the user's part in the next file dialog: waits until it is open, notes what it
// shows, then chooses the existing file `entry` in its list and presses "Öffnen", or presses
// "Abbrechen" when there is no file to choose; then waits until the dialog has closed.
// Every wait is bounded: a dialog that does not get where the script waits for is cancelled,
// opened() stays false and failure() names what the script waited for.
#include <gtk/gtk.h>

#include <optional>
#include <string>

class DialogScript {
  public:
    explicit DialogScript(std::optional<std::string> entry);
    // Waits until the dialog has chosen a file of its own, notes it and presses "Öffnen".
    struct TakeOffered {};
    explicit DialogScript(TakeOffered);
    // Opens the location field with Ctrl+L, types `name` into it and presses Enter.
    struct Typed {
        std::string name;
    };
    explicit DialogScript(Typed typed);
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    // Whether the script did its part in the dialog, which then closed; asked once the
    // dialog's Execute has returned.
    bool opened() const { return pressed_ && failure_.empty(); }
    // Whether the script has ended: it did its part and the dialog closed, or it gave up.
    bool finished() const { return source_ == 0; }
    std::string failure() const;
    // What the dialog showed when it opened: title, folder, the chosen file, the buttons, and
    // the name screen readers know it by.
    std::string title, folder, chosen, accept, cancel, accessibleId;

  private:
    static void answered(GtkDialog* dialog, gint response, gpointer data);
    gboolean giveUp(const std::string& waitedFor);
    static gboolean tick(gpointer data);
    gboolean step();
    // Types the name into the location field; false while the field is not there yet.
    bool typeName(GtkWidget* dialog);

    // Ticks of 10 ms to wait for each step: the dialog, its folder, the chosen file, closing.
    static constexpr int kPatience = 1500;
    std::optional<std::string> entry_;
    std::optional<std::string> typed_;
    bool takeOffered_ = false;
    guint source_ = 0;
    int waited_ = 0;
    int cancels_ = 0;
    bool noted_ = false;
    bool pressed_ = false;
    bool typedIn_ = false;
    std::string pressedCaption_;
    std::string failure_;
    // The dialog the script found, while it lives, and how it was answered.
    GtkWidget* watched_ = nullptr;
    std::string answer_;
};
