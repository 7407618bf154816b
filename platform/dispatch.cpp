#include "platform/dispatch.h"

#include "platform/application.h"
#include "platform/form.h"

#include <cstring>

namespace kelmora {

namespace {

void onSignal(GObject*, gpointer data) {
    auto* slot = static_cast<HandlerSlot*>(data);
    Application->Dispatch([slot] { slot->method(slot->form); });
}

void onActivation(GObject* window, GParamSpec*, gpointer data) {
    if (!gtk_window_is_active(GTK_WINDOW(window)))
        return;
    auto* slot = static_cast<HandlerSlot*>(data);
    Application->DispatchActivation([slot] { slot->method(slot->form); });
}

} // namespace

void connectSlot(GObject* object, const char* signal, HandlerSlot* slot) {
    if (std::strcmp(signal, "notify::is-active") == 0)
        g_signal_connect(object, signal, G_CALLBACK(onActivation), slot);
    else
        g_signal_connect(object, signal, G_CALLBACK(onSignal), slot);
}

gboolean closeBoxPressed(TForm* form) {
    if (Application->MainForm() == form)
        Application->Terminate();
    else
        form->Hide();
    // The windows live until the program ends; nothing is destroyed here.
    return TRUE;
}

} // namespace kelmora
