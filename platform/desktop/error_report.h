#pragma once
// The program's modal error report, and the text it shows for a message.
#include <gtk/gtk.h>

#include <string>

namespace kelmora {

enum class ReportChoice { Ok, Cancel };

// The modal error report, centred on the screen: error symbol, the message with a full stop,
// "OK" (default, Enter) and "Cancel" (also Escape and the close box).
ReportChoice showErrorReport(GtkWindow* parent, const std::string& title,
                             const std::string& message);

// The message as the report shows it: with a "." at the end.
std::string reportText(const std::string& message);

} // namespace kelmora
