// The patches of GTK's classes, one section each: what it replaces, why, and the test that
// guards it.
#include "platform/class_patches.h"

#include "core/display/break_chances.h"

#include <gtk/gtk-a11y.h>

#include <cstring>

namespace platform {

// ---- GtkEntryAccessible: AtkObjectClass::ref_state_set -------------------------------------
// Replaces the state set of every entry's accessible with one that adds
// ATK_STATE_INVALID_ENTRY while the entry carries the "error" style class. GTK's entry
// accessible never reports that state itself, and the style class does not set it, so a
// screen reader could not tell a marked field. Checked on GTK 3.24.38. Guarded by the form
// test ClassPatches.AMarkedEntryReportsAnInvalidEntryToScreenReaders and by the end-to-end
// tests that read the state over AT-SPI, in tests/e2e/test_habits.py:
//   test_a_decimal_comma_in_the_volume_is_marked_and_told_until_corrected
//   test_a_decimal_comma_on_the_acid_page_is_marked_and_told_until_corrected

namespace {

AtkStateSet* (*entryStateSet)(AtkObject*) = nullptr;

AtkStateSet* entryStateSetWithInvalid(AtkObject* accessible) {
    AtkStateSet* states = entryStateSet(accessible);
    GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible));
    if (widget != nullptr &&
        gtk_style_context_has_class(gtk_widget_get_style_context(widget), GTK_STYLE_CLASS_ERROR))
        atk_state_set_add_state(states, ATK_STATE_INVALID_ENTRY);
    return states;
}

} // namespace

void reportInvalidEntries() {
    if (entryStateSet != nullptr)
        return;
    auto* entryClass = static_cast<AtkObjectClass*>(g_type_class_ref(GTK_TYPE_ENTRY_ACCESSIBLE));
    entryStateSet = entryClass->ref_state_set;
    entryClass->ref_state_set = entryStateSetWithInvalid;
}

// ---- GtkTextViewAccessible: AtkTextIface::get_text -----------------------------------------
// Replaces the text a text view's accessible gives with the same text without the invisible
// break chances (see break_chances.h) that TMemo adds for the display, so that screen readers
// and AT-SPI read a yeast description as the file has it. Copying is handled by TMemo's
// "copy-clipboard" handler, which needs no patch. Checked on GTK 3.24.38. Guarded by the form
// test ClassPatches.ScreenReadersReadALongWordWithoutTheBreakChances and by the end-to-end
// test that reads the description over AT-SPI, in tests/e2e/test_habits.py:
//   test_copying_a_description_with_a_long_word_gives_the_files_text

namespace {

gchar* (*textViewText)(AtkText*, gint, gint) = nullptr;

gchar* textViewTextWithoutBreakChances(AtkText* accessible, gint start, gint end) {
    gchar* text = textViewText(accessible, start, end);
    if (text == nullptr)
        return nullptr;
    const std::string cleaned = kelmora::withoutBreakChances(text);
    g_free(text);
    return g_strdup(cleaned.c_str());
}

} // namespace

void readWithoutBreakChances() {
    if (textViewText != nullptr)
        return;
    gpointer viewClass = g_type_class_ref(GTK_TYPE_TEXT_VIEW_ACCESSIBLE);
    auto* text = static_cast<AtkTextIface*>(g_type_interface_peek(viewClass, ATK_TYPE_TEXT));
    textViewText = text->get_text;
    text->get_text = textViewTextWithoutBreakChances;
}

// ---- GtkTextView and GtkTextBuffer: the PRIMARY selection -----------------------------------
// A text view, when realized, registers X11's PRIMARY selection with its buffer
// (gtk_text_buffer_add_selection_clipboard), and takes it back when unrealized; the buffer
// then offers the selected text as it stands, with the invisible break chances and paragraph
// ends that TMemo adds for the display (see break_chances.h), so that a middle click pasted a
// zero-width space and a line break at every 8-KiB paragraph. This takes the registration
// back after GTK's realize, offers the selection itself without them, and gives the
// registration back before GTK's unrealize, which expects it. Copying is handled by TMemo's
// "copy-clipboard" handler. Checked on GTK 3.24.38. Guarded by the form test
// ClassPatches.ThePrimarySelectionOfADescriptionIsTheFilesText and by the end-to-end test
// that pastes the selection with xclip, in tests/e2e/test_text_views.py:
//   test_the_middle_click_selection_of_a_long_description_is_the_files_text

namespace {

void offerPrimary(GtkClipboard*, GtkSelectionData* data, guint, gpointer owner) {
    GtkTextBuffer* buffer = GTK_TEXT_BUFFER(owner);
    GtkTextIter start, end;
    if (!gtk_text_buffer_get_selection_bounds(buffer, &start, &end))
        return;
    gchar* selected = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
    const std::string text = kelmora::withoutBreakChances(selected);
    g_free(selected);
    gtk_selection_data_set_text(data, text.data(), static_cast<gint>(text.size()));
}

void updatePrimary(GtkTextBuffer* buffer, GtkTextIter*, GtkTextMark* mark, gpointer view) {
    if (mark != gtk_text_buffer_get_insert(buffer) &&
        mark != gtk_text_buffer_get_selection_bound(buffer))
        return;
    if (!gtk_widget_get_realized(GTK_WIDGET(view)))
        return;
    GtkClipboard* primary = gtk_widget_get_clipboard(GTK_WIDGET(view), GDK_SELECTION_PRIMARY);
    if (gtk_text_buffer_get_selection_bounds(buffer, nullptr, nullptr)) {
        GtkTargetList* list = gtk_target_list_new(nullptr, 0);
        gtk_target_list_add_text_targets(list, 0);
        gint count = 0;
        GtkTargetEntry* targets = gtk_target_table_new_from_list(list, &count);
        gtk_clipboard_set_with_owner(
            primary, targets, static_cast<guint>(count), offerPrimary,
            [](GtkClipboard*, gpointer) {}, G_OBJECT(buffer));
        gtk_target_table_free(targets, count);
        gtk_target_list_unref(list);
    } else if (gtk_clipboard_get_owner(primary) == G_OBJECT(buffer)) {
        gtk_clipboard_clear(primary);
    }
}

void takePrimaryFromBuffer(GtkWidget* view, gpointer) {
    gtk_text_buffer_remove_selection_clipboard(
        gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)),
        gtk_widget_get_clipboard(view, GDK_SELECTION_PRIMARY));
}

void givePrimaryBackToBuffer(GtkWidget* view, gpointer) {
    gtk_text_buffer_add_selection_clipboard(gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)),
                                            gtk_widget_get_clipboard(view, GDK_SELECTION_PRIMARY));
}

} // namespace

void primaryWithoutBreakChances(GtkTextView* view) {
    GtkWidget* widget = GTK_WIDGET(view);
    if (gtk_widget_get_realized(widget))
        takePrimaryFromBuffer(widget, nullptr);
    g_signal_connect_after(widget, "realize", G_CALLBACK(takePrimaryFromBuffer), nullptr);
    g_signal_connect(widget, "unrealize", G_CALLBACK(givePrimaryBackToBuffer), nullptr);
    g_signal_connect(gtk_text_view_get_buffer(view), "mark-set", G_CALLBACK(updatePrimary), view);
}

// ---- GtkWidgetAccessible: AtkComponentIface::get_extents and AtkObjectClass::ref_state_set --
// Replace, for a widget inside a GtkViewport (a page that scrolls, see scrolling_pages.h),
// where the widget's accessible says it is and whether it is SHOWING. GTK judges both from
// the widget's allocation as if it were relative to the viewport's content, which holds only
// for widgets drawn straight into it: a widget inside another widget with a window of its own
// (the description's text view in its scrolled window) was reported as not showing and at
// -2147483648 while in view and focused, and every widget scrolled out of view was reported at
// -2147483648 too. Screen magnifiers follow the focus by these extents. Here the place comes
// from the widget's real position in its window, and SHOWING holds while a part of the
// widget lies in the visible part of every viewport around it. Widgets outside viewports keep
// GTK's answers. Each class that copied GTK's functions before the install gets the new ones
// too. Checked on GTK 3.24.38. Guarded by the form test
// TextScale.AWidgetInAScrolledPageReportsWhereItIs and by the end-to-end test
// test_every_widget_of_a_scrolled_page_tells_where_it_is in tests/e2e/test_screen_fit.py.

namespace {

void (*widgetExtents)(AtkComponent*, gint*, gint*, gint*, gint*, AtkCoordType) = nullptr;
AtkStateSet* (*widgetStateSet)(AtkObject*) = nullptr;

GtkWidget* scrolledWidget(gpointer accessible) {
    GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible));
    return widget != nullptr && gtk_widget_get_ancestor(widget, GTK_TYPE_VIEWPORT) != nullptr
               ? widget
               : nullptr;
}

// Whether a part of the widget lies in the visible part of every viewport around it.
bool inView(GtkWidget* widget) {
    const int width = gtk_widget_get_allocated_width(widget);
    const int height = gtk_widget_get_allocated_height(widget);
    for (GtkWidget* viewport = gtk_widget_get_ancestor(widget, GTK_TYPE_VIEWPORT);
         viewport != nullptr;
         viewport = gtk_widget_get_ancestor(gtk_widget_get_parent(viewport), GTK_TYPE_VIEWPORT)) {
        int x = 0, y = 0;
        if (!gtk_widget_translate_coordinates(widget, viewport, 0, 0, &x, &y))
            return false;
        if (x + width <= 0 || y + height <= 0 || x >= gtk_widget_get_allocated_width(viewport) ||
            y >= gtk_widget_get_allocated_height(viewport))
            return false;
        if (gtk_widget_get_parent(viewport) == nullptr)
            break;
    }
    return true;
}

void scrolledExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                     AtkCoordType coordinates) {
    GtkWidget* widget = scrolledWidget(component);
    GtkWidget* top = widget != nullptr ? gtk_widget_get_toplevel(widget) : nullptr;
    int left = 0, upper = 0;
    if (coordinates == ATK_XY_PARENT || top == nullptr || !gtk_widget_get_realized(top) ||
        !gtk_widget_get_mapped(widget) ||
        !gtk_widget_translate_coordinates(widget, top, 0, 0, &left, &upper)) {
        widgetExtents(component, x, y, width, height, coordinates);
        return;
    }
    *width = gtk_widget_get_allocated_width(widget);
    *height = gtk_widget_get_allocated_height(widget);
    if (coordinates == ATK_XY_SCREEN) {
        int originX = 0, originY = 0;
        gdk_window_get_origin(gtk_widget_get_window(top), &originX, &originY);
        left += originX;
        upper += originY;
    }
    *x = left;
    *y = upper;
}

AtkStateSet* scrolledStateSet(AtkObject* accessible) {
    AtkStateSet* states = widgetStateSet(accessible);
    if (GtkWidget* widget = scrolledWidget(accessible)) {
        if (gtk_widget_is_drawable(widget) && inView(widget))
            atk_state_set_add_state(states, ATK_STATE_SHOWING);
        else
            atk_state_set_remove_state(states, ATK_STATE_SHOWING);
    }
    return states;
}

// The new functions also into every class below GtkWidgetAccessible that copied GTK's own.
void patchBelow(GType type) {
    guint count = 0;
    GType* children = g_type_children(type, &count);
    for (guint n = 0; n < count; ++n) {
        if (auto* klass = static_cast<AtkObjectClass*>(g_type_class_peek(children[n]))) {
            if (klass->ref_state_set == widgetStateSet)
                klass->ref_state_set = scrolledStateSet;
            if (auto* component = static_cast<AtkComponentIface*>(
                    g_type_interface_peek(klass, ATK_TYPE_COMPONENT));
                component != nullptr && component->get_extents == widgetExtents)
                component->get_extents = scrolledExtents;
        }
        patchBelow(children[n]);
    }
    g_free(children);
}

} // namespace

void reportScrolledExtents() {
    if (widgetStateSet != nullptr)
        return;
    auto* klass = static_cast<AtkObjectClass*>(g_type_class_ref(GTK_TYPE_WIDGET_ACCESSIBLE));
    auto* component =
        static_cast<AtkComponentIface*>(g_type_interface_peek(klass, ATK_TYPE_COMPONENT));
    widgetStateSet = klass->ref_state_set;
    widgetExtents = component->get_extents;
    klass->ref_state_set = scrolledStateSet;
    component->get_extents = scrolledExtents;
    patchBelow(GTK_TYPE_WIDGET_ACCESSIBLE);
}

// ---- GtkContainerAccessible: AtkObjectClass::get_n_children and ref_child -------------------
// Replaces both with versions that first build the part of the window that fills the
// container (a notebook page whose widgets are built at first use, see lazy_part_builder.h). A page
// is a plain container, so its accessible is GTK's container accessible; without the patch a
// screen reader would find the page empty until the page had been shown once. Checked on
// GTK 3.24.38. Guarded by the form test (tests/forms/first_use_test.cpp)
//   FirstUse.AcidPageIsBuiltWhenAScreenReaderFirstLooksAtIt

namespace {

void (*buildPartBehind)(GtkWidget*) = nullptr;
gint (*containerChildCount)(AtkObject*) = nullptr;
AtkObject* (*containerChild)(AtkObject*, gint) = nullptr;

void buildPartOfAccessible(AtkObject* accessible) {
    if (GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible)))
        buildPartBehind(widget);
}

gint childCountOnceBuilt(AtkObject* accessible) {
    buildPartOfAccessible(accessible);
    return containerChildCount(accessible);
}

AtkObject* childOnceBuilt(AtkObject* accessible, gint index) {
    buildPartOfAccessible(accessible);
    return containerChild(accessible, index);
}

} // namespace

void buildPagesForAssistiveTechnology(void (*buildPartOf)(GtkWidget* container)) {
    if (containerChildCount != nullptr)
        return;
    buildPartBehind = buildPartOf;
    auto* container = static_cast<AtkObjectClass*>(g_type_class_ref(GTK_TYPE_CONTAINER_ACCESSIBLE));
    containerChildCount = container->get_n_children;
    containerChild = container->ref_child;
    container->get_n_children = childCountOnceBuilt;
    container->ref_child = childOnceBuilt;
}

// ---- GtkImage: GtkBuildableIface::set_buildable_property ------------------------------------
// Replaces how GtkBuilder sets a GtkImage's properties: a "resource" naming a PNG picture is
// decoded by the PNG loader straight to the width and height the layout declares for the
// image (a layout sets them before the picture), by the decoder the class library gives (at
// the desktop's text scale), instead of GTK
// loading it at its own size by guessing the format and TImage stretching it again. Every other
// property, and a picture that cannot be decoded, goes to GTK's own function. Checked on
// GTK 3.24.38. Guarded by the form test ClassPatches.APictureOfALayoutIsDecodedAtTheSizeOfItsBox;
// that the pictures look as before, by FirstUse.PicturesAreDecodedOnceAtTheSizeOfTheirBox.

namespace {

void (*setWidgetProperty)(GtkBuildable*, GtkBuilder*, const gchar*, const GValue*) = nullptr;
PictureDecoder decodeAtSize = nullptr;

void setPictureAtDeclaredSize(GtkBuildable* buildable, GtkBuilder* builder, const gchar* name,
                              const GValue* value) {
    if (GTK_IS_IMAGE(buildable) && std::strcmp(name, "resource") == 0 &&
        G_VALUE_HOLDS_STRING(value) && g_str_has_suffix(g_value_get_string(value), ".png")) {
        int width = -1, height = -1;
        gtk_widget_get_size_request(GTK_WIDGET(buildable), &width, &height);
        if (GdkPixbuf* picture = decodeAtSize(g_value_get_string(value), width, height)) {
            gtk_image_set_from_pixbuf(GTK_IMAGE(buildable), picture);
            g_object_unref(picture);
            return;
        }
    }
    if (setWidgetProperty != nullptr)
        setWidgetProperty(buildable, builder, name, value);
    else
        g_object_set_property(G_OBJECT(buildable), name, value);
}

} // namespace

void decodePicturesAtDeclaredSize(PictureDecoder decode) {
    if (decodeAtSize != nullptr)
        return;
    decodeAtSize = decode;
    auto* buildable = static_cast<GtkBuildableIface*>(
        g_type_interface_peek(g_type_class_ref(GTK_TYPE_IMAGE), GTK_TYPE_BUILDABLE));
    setWidgetProperty = buildable->set_buildable_property;
    buildable->set_buildable_property = setPictureAtDeclaredSize;
}

// ---- GtkPathBar (the file dialog's folder buttons): GObjectClass::constructed and dispose,
// ---- GtkContainerClass::remove; GtkToggleButton: GObjectClass::dispose --------------------------
// The path bar asks for the icon of its home and desktop buttons in the background
// (set_button_image in gtk/gtkpathbar.c), whenever it makes such a button before it has the
// icon, and again for every such button it shows at each change of its style, the icon theme
// or the screen (reload_icons). The answer (set_button_image_get_info_cb) writes the icon into the
// button's picture through the button's data, which is freed when the button is disposed (a weak
// reference, button_data_free). Nothing cancels the query but a newer query for the same
// button, or the path bar's dispose, which cancels all of them. So two ways of changing the
// folder while it runs make the answer meet freed memory:
// - The path bar shows the new folder and removes the old buttons (gtk_path_bar_clear_buttons),
//   which then go with their last reference.
// - The folder changes again while the path bar is still making the buttons for the last one:
//   it destroys the new buttons, which were never added to it (gtk_path_bar_set_file_finish).
// GTK then ends the program with "assertion failed: (cancellable ==
// data->button_data->cancellable)", or writes into a freed picture ("gtk_image_set_from_gicon:
// assertion 'GTK_IS_IMAGE (image)' failed", or worse). Any quick change of folder does it: a
// click in the sidebar or on the path bar, a typed path; no order of the program's own calls
// can prevent it. So every button a path bar removes is kept until the path bar is finalized,
// after its dispose has cancelled every query; and the dispose of a button with a picture,
// destroyed outside a path bar, waits until no path bar is left whose query could answer. Checked
// on GTK 3.24.38 (3.24.49 has the same code there). Guarded by the stress entries dialog_stress and
// dialog_stress_wayland (tests/forms/dialog_stress_test.cpp), which fail without it, and, for the
// program's first dialog, by the form test
// FirstUse.TheFirstFileDialogKeepsTheFolderButtonsItRemovesUntilItHasGone.

namespace {

void (*pathBarConstructed)(GObject*) = nullptr;
void (*pathBarDispose)(GObject*) = nullptr;
void (*pathBarRemove)(GtkContainer*, GtkWidget*) = nullptr;
void (*toggleButtonDispose)(GObject*) = nullptr;

constexpr char kRemovedButtons[] = "kelmora-removed-buttons";
constexpr char kCounted[] = "kelmora-counted-path-bar";
// Set on a button whose queries can no longer answer: it is disposed at once.
constexpr char kNoIconToCome[] = "kelmora-no-icon-to-come";

// Path bars constructed and not yet disposed; while there is none, no icon query can answer.
int livePathBars = 0;
// Destroyed buttons whose dispose waits until no path bar is left.
GList* awaitingButtons = nullptr;

// The picture of a path bar's button: a root button shows only a picture, a home or desktop
// button a picture beside its name; a plain folder's button none.
GtkImage* buttonPicture(GtkWidget* button) {
    GtkWidget* child = GTK_IS_BIN(button) ? gtk_bin_get_child(GTK_BIN(button)) : nullptr;
    if (child != nullptr && GTK_IS_IMAGE(child))
        return GTK_IMAGE(child);
    if (child == nullptr || !GTK_IS_CONTAINER(child))
        return nullptr;
    GList* parts = gtk_container_get_children(GTK_CONTAINER(child));
    GtkImage* picture = nullptr;
    for (GList* part = parts; part != nullptr && picture == nullptr; part = part->next)
        if (GTK_IS_IMAGE(part->data))
            picture = GTK_IMAGE(part->data);
    g_list_free(parts);
    return picture;
}

// Lets the button's dispose run now: GTK's own, which the destroy asked for.
void destroyNow(GtkWidget* button) {
    awaitingButtons = g_list_remove(awaitingButtons, button);
    g_object_set_data(G_OBJECT(button), kNoIconToCome, GINT_TO_POINTER(1));
    gtk_widget_destroy(button);
}

// A button with a picture, destroyed outside a path bar, may still wait for its icon, or may
// have got it with another query still to answer: it is disposed once no path bar is left.
void disposeOnceNoPathBarIsLeft(GObject* object) {
    GtkWidget* button = GTK_WIDGET(object);
    if (g_list_find(awaitingButtons, button) != nullptr)
        return;
    if (livePathBars > 0 && gtk_widget_get_parent(button) == nullptr &&
        buttonPicture(button) != nullptr && g_object_get_data(object, kNoIconToCome) == nullptr) {
        awaitingButtons = g_list_prepend(awaitingButtons, button);
        return;
    }
    toggleButtonDispose(object);
}

void releaseRemovedButtons(gpointer buttons) {
    for (GList* button = static_cast<GList*>(buttons); button != nullptr; button = button->next)
        g_object_set_data(G_OBJECT(button->data), kNoIconToCome, GINT_TO_POINTER(1));
    g_list_free_full(static_cast<GList*>(buttons), g_object_unref);
}

void removeKeepingTheButton(GtkContainer* pathBar, GtkWidget* child) {
    if (GTK_IS_TOGGLE_BUTTON(child)) {
        auto* kept = static_cast<GList*>(g_object_steal_data(G_OBJECT(pathBar), kRemovedButtons));
        kept = g_list_prepend(kept, g_object_ref(child));
        g_object_set_data_full(G_OBJECT(pathBar), kRemovedButtons, kept, releaseRemovedButtons);
    }
    pathBarRemove(pathBar, child);
}

void constructedCounted(GObject* pathBar) {
    pathBarConstructed(pathBar);
    g_object_set_data(pathBar, kCounted, GINT_TO_POINTER(1));
    ++livePathBars;
}

// Dispose may run more than once; the path bar counts as gone after the first.
void disposeCounted(GObject* pathBar) {
    pathBarDispose(pathBar);
    if (g_object_steal_data(pathBar, kCounted) == nullptr || --livePathBars > 0)
        return;
    while (awaitingButtons != nullptr)
        destroyNow(GTK_WIDGET(awaitingButtons->data));
}

} // namespace

void keepFolderButtonsWhileTheirIconIsAsked() {
    if (pathBarRemove != nullptr)
        return;
    // The path bar's class is GTK's own, registered only when the first file chooser is built
    // from its layout; GtkBuilder finds it by its name before, as it does for that layout.
    GtkBuilder* builder = gtk_builder_new();
    const GType pathBar = gtk_builder_get_type_from_name(builder, "GtkPathBar");
    g_object_unref(builder);
    if (pathBar == G_TYPE_INVALID)
        return;
    auto* pathBarClass = static_cast<GtkContainerClass*>(g_type_class_ref(pathBar));
    auto* pathBarObject = G_OBJECT_CLASS(pathBarClass);
    pathBarConstructed = pathBarObject->constructed;
    pathBarObject->constructed = constructedCounted;
    pathBarDispose = pathBarObject->dispose;
    pathBarObject->dispose = disposeCounted;
    pathBarRemove = pathBarClass->remove;
    pathBarClass->remove = removeKeepingTheButton;
    auto* toggleClass = static_cast<GObjectClass*>(g_type_class_ref(GTK_TYPE_TOGGLE_BUTTON));
    toggleButtonDispose = toggleClass->dispose;
    toggleClass->dispose = disposeOnceNoPathBarIsLeft;
}

} // namespace platform
