#pragma once
// Start-up up to the event loop, in the program's order: the declared layouts registered, the
// yeast texts emptied, the display connected, then the main window and the hidden About
// window created. A layout that does not match its class raises LayoutError.
#include "application.h"

void startUp(TApplication& application, int* argc, char*** argv);
