#pragma once
// Every place where the program replaces a function of one of GTK's classes. Each depends on
// GTK's internals, so all of them stand here, each with what it replaces, why, the GTK
// version it was checked on and the test that fails when it stops working. A new patch
// belongs here too, not beside the widget that needs it. Each install runs once; later calls
// do nothing.
#include <gtk/gtk.h>

namespace kelmora {

// An entry's accessible reports "invalid entry" while the entry carries GTK's error style.
void reportInvalidEntries();

// A text view's accessible text comes without the break chances added for the display.
void readWithoutBreakChances();

// A container's accessible first builds the part of a window that fills it, through
// `buildPartOf`, when assistive technology asks for its children.
void buildPagesForAssistiveTechnology(void (*buildPartOf)(GtkWidget* container));

// A picture of a layout is decoded at the size its box declares. Install before the first
// layout is built.
void decodePicturesAtDeclaredSize();

} // namespace kelmora
