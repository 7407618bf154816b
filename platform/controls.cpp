#include "platform/controls.h"

#include "platform/text_encoding.h"

namespace kelmora {

void TControl::Attach(GObject* object, const std::string& name) {
    widget_ = GTK_WIDGET(object);
    name_ = name;
}

std::string TEdit::Text() const {
    return gtk_entry_get_text(GTK_ENTRY(widget_));
}

void TEdit::SetText(const std::string& text) {
    gtk_entry_set_text(GTK_ENTRY(widget_), displayable(text).c_str());
}

void TEdit::SetFontColor(TColor color) {
    fontColor_ = color;
    GtkStyleContext* style = gtk_widget_get_style_context(widget_);
    if (color == clRed)
        gtk_style_context_add_class(style, "clRed");
    else
        gtk_style_context_remove_class(style, "clRed");
}

std::string TLabel::Caption() const {
    return gtk_label_get_text(GTK_LABEL(widget_));
}

void TLabel::SetCaption(const std::string& caption) {
    gtk_label_set_text(GTK_LABEL(widget_), displayable(caption).c_str());
}

std::string TMemo::Text() const {
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(widget_));
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(buffer, &start, &end);
    gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, TRUE);
    std::string result = text;
    g_free(text);
    return result;
}

namespace {

// The text is wrapped at words. A "word" longer than the field is wide has to be broken
// character by character, and GTK's cost for that grows with the square of its length: one
// word of 50000 characters stalls the window for seconds, one of 1 MiB for an hour. An
// invisible break chance (zero-width space) after every 100 characters of such a run keeps
// it cheap; ordinary text is shown exactly as given.
std::string withBreakChances(const std::string& text) {
    constexpr int kLongestRun = 100;
    std::string result;
    result.reserve(text.size());
    int run = 0;
    for (char c : text) {
        const bool continuationByte = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (!continuationByte) {
            if (run == kLongestRun) {
                result += "\u200B";
                run = 0;
            }
            run = c == ' ' || c == '\t' ? 0 : run + 1;
        }
        result += c;
    }
    return result;
}

} // namespace

void TMemo::SetText(const std::string& text) {
    std::string shown = withBreakChances(displayable(text));
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(widget_)), shown.data(),
                             static_cast<gint>(shown.size()));
}

void TImage::Attach(GObject* object, const std::string& name) {
    TControl::Attach(object, name);
    GtkImage* image = GTK_IMAGE(widget_);
    GdkPixbuf* picture = gtk_image_get_pixbuf(image);
    int width = 0, height = 0;
    gtk_widget_get_size_request(widget_, &width, &height);
    if (picture == nullptr || width <= 0 || height <= 0)
        return;
    GdkPixbuf* stretched = gdk_pixbuf_scale_simple(picture, width, height, GDK_INTERP_BILINEAR);
    gtk_image_set_from_pixbuf(image, stretched);
    g_object_unref(stretched);
}

void TStatusBar::Attach(GObject* object, const std::string& name) {
    TControl::Attach(object, name);
    atk_object_set_role(gtk_widget_get_accessible(widget_), ATK_ROLE_STATUSBAR);
}

std::string TStatusBar::SimpleText() const {
    return gtk_label_get_text(GTK_LABEL(widget_));
}

void TStatusBar::SetSimpleText(const std::string& text) {
    gtk_label_set_text(GTK_LABEL(widget_), displayable(text).c_str());
}

namespace {

// GTK's menu bar takes a release within half a second of the press as "keep the menu open",
// so an entry without a sub-menu would need a slow press or a second click. A release over
// the entry activates it at once.
gboolean releaseOverEntry(GtkWidget* item, GdkEventButton* event, gpointer) {
    GtkWidget* bar = gtk_widget_get_parent(item);
    if (event->button != GDK_BUTTON_PRIMARY || !GTK_IS_MENU_BAR(bar) ||
        gtk_menu_item_get_submenu(GTK_MENU_ITEM(item)) != nullptr)
        return FALSE;
    if (event->x < 0 || event->y < 0 || event->x >= gtk_widget_get_allocated_width(item) ||
        event->y >= gtk_widget_get_allocated_height(item))
        return FALSE;
    gtk_menu_shell_deactivate(GTK_MENU_SHELL(bar));
    gtk_menu_item_activate(GTK_MENU_ITEM(item));
    return TRUE;
}

} // namespace

void TMenuItem::Attach(GObject* object, const std::string& name) {
    TControl::Attach(object, name);
    g_signal_connect(widget_, "button-release-event", G_CALLBACK(releaseOverEntry), nullptr);
}

} // namespace kelmora
