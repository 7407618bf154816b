#pragma once
// Where a window opens: at its declared place, at the text scale, where the whole window fits
// there on the work area of that place's monitor; else moved into the work area. A window
// larger than the work area takes the work area's size, and its pages scroll.
#include <gtk/gtk.h>

namespace kelmora {

// Call before the window is shown; `left` and `top` as declared, at 96 dpi, from the top left
// corner of the screen, or, where `beside` is given, of the monitor that shows `beside`. Under
// X11 the window is fitted again with its frame, each time the window manager frames it anew.
void placeWindow(GtkWindow* window, int left, int top, GtkWindow* beside = nullptr);

// Whether the two windows stand on different monitors.
bool onOtherMonitors(GtkWindow* window, GtkWindow* other);

// Where a window goes whose declared place lies `left`, `top` (in pixels) from the top left
// corner of `monitor`, with the content size `width` x `height` and the window manager's
// decoration around it, on the monitor's work area `area`: at the declared place where the
// whole window fits there, else moved into the area, and no larger than the area.
GdkRectangle placeOnMonitor(GdkRectangle monitor, GdkRectangle area, int left, int top, int width,
                            int height, int decorationWidth, int decorationHeight);

// One side of a window on one axis of the work area: the content length shortened to what the
// area holds beside the decoration, and the start moved so that the whole window lies inside.
struct Span {
    int start;
    int length;
};
Span fitSpan(Span window, int decoration, int areaStart, int areaLength);

} // namespace kelmora
