#pragma once
// Start-up up to the event loop, in the program's order: the declared layouts registered, the
// display connected, then the main window and the hidden About window created (the About
// window is built at its first use). A layout that does not match its class raises
// LayoutError.
#include "platform/framework/application.h"

namespace kelmora {

void startUp(TApplication& application, int* argc, char*** argv);

} // namespace kelmora
