#pragma once
// Makes the declared layouts and pictures available to the windows; call before any window
// is created.
extern "C" void kelmora_register_resource(void);
