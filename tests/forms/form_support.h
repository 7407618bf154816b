#pragma once
// Shared by the form tests: both windows exist once for the whole run, as in the program.
#include "core/anreicherung.h"
#include "forms/about/TAboutBox.h"
#include "forms/main/THauptForm.h"
#include "platform/framework/application.h"

#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

using namespace kelmora;

// Runs the main loop until nothing is pending, so that shows, hides and allocations land.
void settle();

// Runs the main loop until `done` holds, for at most about two seconds; whether it held.
bool settleUntil(const std::function<bool()>& done);

// Shows the main window with the given page selected and waits until it is laid out.
void showPage(int page);

// Replaces a field's text as the user's typing does, through GTK's editing rather than the
// program's SetText.
void typeInto(TEdit& field, const std::string& text);

// The main window's result fields, in the order the calculation writes them
// (kErgebnisfelder); a listed id the window lacks raises std::logic_error, which fails the
// test that asks.
std::vector<TEdit*> resultFields();

// Captures the default error report instead of showing it: the messages it would have shown.
struct ReportCatcher {
    ReportCatcher();
    ~ReportCatcher();
    std::vector<std::string> messages;
};
