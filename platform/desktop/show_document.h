#pragma once
// Opens a document of the program's own in the viewer the desktop uses for its kind.
#include <gtk/gtk.h>

#include <string>

namespace kelmora {

// Hands the file at `path` to the desktop's viewer; returns why that failed, in the words the
// user is told (core/meldungen.h or the viewer's own), or "".
std::string showDocument(GtkWindow* parent, const std::string& path);

} // namespace kelmora
