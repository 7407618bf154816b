#pragma once
// Every place where the program replaces a function of one of GTK's classes. Each depends on
// GTK's internals, so all of them stand here, each with what it replaces, why, the GTK
// version it was checked on and the test that fails when it stops working. A new patch
// belongs here too, not beside the widget that needs it. Each install of a class's function
// runs once, later calls do nothing; primaryWithoutBreakChances is for one text view and is
// called once for each.
#include <gtk/gtk.h>

namespace platform {

// An entry's accessible reports "invalid entry" while the entry carries GTK's error style.
void reportInvalidEntries();

// A text view's accessible text comes without the break chances added for the display.
void readWithoutBreakChances();

// X11's PRIMARY selection of a text view, which a middle click pastes, gives the selected text
// without the break chances and paragraph ends added for the display.
void primaryWithoutBreakChances(GtkTextView* view);

// A widget in a scrolled area (a page that scrolls) tells assistive technology where it
// really is and whether it shows in the visible part of the area.
void reportScrolledExtents();

// A container's accessible first builds the part of a window that fills it, through
// `buildPartOf`, when assistive technology asks for its children.
void buildPagesForAssistiveTechnology(void (*buildPartOf)(GtkWidget* container));

// A picture of a layout is decoded by `decode` from the resource bundle, given the size its
// box declares. Install before the first layout is built.
using PictureDecoder = GdkPixbuf* (*)(const char* resource, int width, int height);
void decodePicturesAtDeclaredSize(PictureDecoder decode);

// The file dialog's path bar keeps the folder buttons it removes or destroys while GTK's
// query for their icon may still answer, so that the answer never meets a freed button.
void keepFolderButtonsWhileTheirIconIsAsked();

} // namespace platform
