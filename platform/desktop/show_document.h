#pragma once
// Opens a document of the program's own in the viewer the desktop uses for its kind.
#include <gtk/gtk.h>

#include <string>

namespace kelmora {

// Hands the file at `path` to the desktop's viewer; returns why that failed, or "".
std::string showDocument(GtkWindow* parent, const std::string& path);

} // namespace kelmora
