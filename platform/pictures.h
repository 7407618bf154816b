#pragma once
// The pictures of the layouts: each decoded once, straight to the size its box declares, by
// the PNG loader itself instead of one found by guessing the format from the data.

namespace kelmora {

// Call before the first layout is built.
void decodePicturesAtDeclaredSize();

} // namespace kelmora
