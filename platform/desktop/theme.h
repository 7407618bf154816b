#pragma once
// The program's look: every widget keeps its declared size and a font that fits the boxes.

namespace kelmora {

// The type size of every widget, in points; it grows with the desktop's text scale.
inline constexpr int kTypePoints = 9;

void installTheme();

} // namespace kelmora
