#include "platform/class_patches.h"

#include "platform/break_chances.h"
#include "platform/pictures.h"
#include "platform/text_scale.h"

#include <gtk/gtk-a11y.h>

#include <cstring>

namespace kelmora {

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
    const std::string cleaned = withoutBreakChances(text);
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

// ---- GtkContainerAccessible: AtkObjectClass::get_n_children and ref_child -------------------
// Replaces both with versions that first build the part of the window that fills the
// container (a notebook page whose widgets are built at first use, see lazy_part.h). A page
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
// image (a layout sets them before the picture), at the desktop's text scale, instead of GTK
// loading it at its own size by guessing the format and TImage stretching it again. Every other
// property, and a picture that cannot be decoded, goes to GTK's own function. Checked on
// GTK 3.24.38. Guarded by the form test ClassPatches.APictureOfALayoutIsDecodedAtTheSizeOfItsBox;
// that the pictures look as before, by FirstUse.PicturesAreDecodedOnceAtTheSizeOfTheirBox.

namespace {

void (*setWidgetProperty)(GtkBuildable*, GtkBuilder*, const gchar*, const GValue*) = nullptr;

void setPictureAtDeclaredSize(GtkBuildable* buildable, GtkBuilder* builder, const gchar* name,
                              const GValue* value) {
    if (GTK_IS_IMAGE(buildable) && std::strcmp(name, "resource") == 0 &&
        G_VALUE_HOLDS_STRING(value) && g_str_has_suffix(g_value_get_string(value), ".png")) {
        int width = -1, height = -1;
        gtk_widget_get_size_request(GTK_WIDGET(buildable), &width, &height);
        // Box and picture grow with the desktop's text scale (the box once the layout is built).
        if (GdkPixbuf* picture = decodePicture(g_value_get_string(value), scaled(width),
                                               scaled(height), textScale())) {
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

void decodePicturesAtDeclaredSize() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    auto* buildable = static_cast<GtkBuildableIface*>(
        g_type_interface_peek(g_type_class_ref(GTK_TYPE_IMAGE), GTK_TYPE_BUILDABLE));
    setWidgetProperty = buildable->set_buildable_property;
    buildable->set_buildable_property = setPictureAtDeclaredSize;
}

} // namespace kelmora
