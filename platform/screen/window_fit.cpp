#include "platform/screen/window_fit.h"

#include "platform/screen/scrolling_pages.h"
#include "platform/screen/text_scale.h"

#include <gdk/gdkx.h>

#include <algorithm>

namespace kelmora {

namespace {

// The title bar and borders the window manager drew around the last window framed: the best
// guess for the next one before it is framed.
int decorationWidth = 0;
int decorationHeight = 0;

GdkRectangle workAreaAt(GdkDisplay* display, int x, int y) {
    GdkRectangle area{0, 0, 0, 0};
    if (GdkMonitor* monitor = gdk_display_get_monitor_at_point(display, x, y))
        gdk_monitor_get_workarea(monitor, &area);
    return area;
}

bool onX11(GtkWidget* widget) {
    return GDK_IS_X11_DISPLAY(gtk_widget_get_display(widget));
}

GdkMonitor* monitorOf(GtkWindow* window) {
    GdkWindow* shown = gtk_widget_get_window(GTK_WIDGET(window));
    return shown != nullptr
               ? gdk_display_get_monitor_at_window(gdk_window_get_display(shown), shown)
               : nullptr;
}

// Fits the content box (x, y, width, height) with its decoration into the work area.
GdkRectangle fittedInto(GdkRectangle box, GdkRectangle area) {
    return placeOnMonitor({0, 0, 0, 0}, area, box.x, box.y, box.width, box.height, decorationWidth,
                          decorationHeight);
}

// ... into the work area there.
GdkRectangle fitted(GtkWidget* window, GdkRectangle box) {
    return fittedInto(box, workAreaAt(gtk_widget_get_display(window), box.x, box.y));
}

// The width of the window's content, at least `width`: once its pages scroll, their scroll
// bars stand beside them.
int widthBesideScrollBars(GtkWindow* window, int width) {
    GtkWidget* content = gtk_bin_get_child(GTK_BIN(window));
    if (content == nullptr)
        return width;
    GtkRequisition natural;
    gtk_widget_get_preferred_size(content, nullptr, &natural);
    return std::max(width, natural.width);
}

// The title bar and borders a window was last fitted with.
struct Decoration {
    int width = -1;
    int height = -1;
};

// Each time the window manager frames the window anew (it draws a frame in steps), the whole
// frame goes into the work area; moves alone leave the window where it is.
gboolean fitFrame(GtkWidget* widget, GdkEvent*, gpointer data) {
    GdkWindow* window = gtk_widget_get_window(widget);
    GdkRectangle frame;
    gdk_window_get_frame_extents(window, &frame);
    const int width = gdk_window_get_width(window);
    const int height = gdk_window_get_height(window);
    auto* fittedWith = static_cast<Decoration*>(data);
    const Decoration now{std::max(0, frame.width - width), std::max(0, frame.height - height)};
    if (now.width == fittedWith->width && now.height == fittedWith->height)
        return FALSE;
    *fittedWith = now;
    decorationWidth = now.width;
    decorationHeight = now.height;
    GdkRectangle box = fitted(widget, {frame.x, frame.y, width, height});
    if ((box.width < width || box.height < height) && scrollPages(GTK_WINDOW(widget)))
        box = fitted(widget,
                     {frame.x, frame.y, widthBesideScrollBars(GTK_WINDOW(widget), width), height});
    if (box.x != frame.x || box.y != frame.y)
        gtk_window_move(GTK_WINDOW(widget), box.x, box.y);
    if (box.width != width || box.height != height)
        gtk_window_resize(GTK_WINDOW(widget), box.width, box.height);
    return FALSE;
}

} // namespace

GdkRectangle placeOnMonitor(GdkRectangle monitor, GdkRectangle area, int left, int top, int width,
                            int height, int decorationWidth, int decorationHeight) {
    const GdkRectangle box{monitor.x + left, monitor.y + top, width, height};
    if (area.width <= 0 || area.height <= 0)
        return box;
    const Span across = fitSpan({box.x, box.width}, decorationWidth, area.x, area.width);
    const Span down = fitSpan({box.y, box.height}, decorationHeight, area.y, area.height);
    return {across.start, down.start, across.length, down.length};
}

Span fitSpan(Span window, int decoration, int areaStart, int areaLength) {
    const int length = std::max(1, std::min(window.length, areaLength - decoration));
    const int last = areaStart + areaLength - (length + decoration);
    return {std::clamp(window.start, areaStart, std::max(areaStart, last)), length};
}

bool onOtherMonitors(GtkWindow* window, GtkWindow* other) {
    GdkMonitor* one = monitorOf(window);
    GdkMonitor* two = monitorOf(other);
    return one != nullptr && two != nullptr && one != two;
}

void placeWindow(GtkWindow* window, int left, int top, GtkWindow* beside) {
    GtkWidget* widget = GTK_WIDGET(window);
    // The declared size at the text scale, or what the content asks for where that is more:
    // the fonts do not grow by exactly the scale. (At scale 1 the declared size is what the
    // content asks for, and measuring it here would cost the start-up time.)
    int declaredWidth = -1, declaredHeight = -1;
    gtk_window_get_default_size(window, &declaredWidth, &declaredHeight);
    int width = declaredWidth, height = declaredHeight;
    GtkWidget* content = gtk_bin_get_child(GTK_BIN(window));
    if (content != nullptr && textScale() != 1.0) {
        GtkRequisition natural;
        gtk_widget_get_preferred_size(content, nullptr, &natural);
        width = std::max(width, natural.width);
        height = std::max(height, natural.height);
    }
    // The screen's origin, or the corner of the monitor that shows the other window.
    GdkRectangle origin{0, 0, 0, 0};
    GdkRectangle area = workAreaAt(gtk_widget_get_display(widget), scaled(left), scaled(top));
    if (GdkMonitor* monitor = beside != nullptr ? monitorOf(beside) : nullptr) {
        gdk_monitor_get_geometry(monitor, &origin);
        gdk_monitor_get_workarea(monitor, &area);
    }
    GdkRectangle box = placeOnMonitor(origin, area, scaled(left), scaled(top), width, height,
                                      decorationWidth, decorationHeight);
    if ((box.width < width || box.height < height) && scrollPages(window))
        box = placeOnMonitor(origin, area, scaled(left), scaled(top),
                             widthBesideScrollBars(window, width), height, decorationWidth,
                             decorationHeight);
    if (box.width != declaredWidth || box.height != declaredHeight)
        gtk_window_set_default_size(window, box.width, box.height);
    gtk_window_move(window, box.x, box.y);
    // Only an X11 window manager places windows where programs ask.
    constexpr const char* kFitting = "kelmora-fitted-with-frame";
    if (onX11(widget) && g_object_get_data(G_OBJECT(widget), kFitting) == nullptr) {
        g_object_set_data(G_OBJECT(widget), kFitting, widget);
        g_signal_connect_data(
            widget, "configure-event", G_CALLBACK(fitFrame), new Decoration,
            [](gpointer data, GClosure*) { delete static_cast<Decoration*>(data); },
            GConnectFlags(0));
    }
}

} // namespace kelmora
