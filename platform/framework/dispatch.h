#pragma once
// The one road from a GTK signal to a handler of a form: every C++ exception is caught here
// and handed to the application's error report, so none crosses a GTK frame.
#include "platform/framework/controls.h"

#include <functional>

namespace kelmora {

class TForm;

struct HandlerSlot {
    TForm* form;
    std::function<void(TObject*)> method;
};

// Connects `signal` of `object` to the slot. "notify::is-active" runs the handler only when the
// window has just become active.
void connectSlot(GObject* object, const char* signal, HandlerSlot* slot);

// The window manager's close box: ends the program for the main window, hides any other.
gboolean closeBoxPressed(TForm* form);

} // namespace kelmora
