#pragma once
// Makes the declared layouts and pictures available to the windows; call before any window
// is created.

namespace kelmora {

extern "C" void kelmora_register_resource(void);

} // namespace kelmora
