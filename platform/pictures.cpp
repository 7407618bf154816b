#include "platform/pictures.h"

#include <gtk/gtk.h>

#include <cstring>

namespace kelmora {

namespace {} // namespace

GdkPixbuf* decodePicture(const char* path, int width, int height) {
    GBytes* data = g_resources_lookup_data(path, G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
    GdkPixbufLoader* loader = data ? gdk_pixbuf_loader_new_with_type("png", nullptr) : nullptr;
    GdkPixbuf* picture = nullptr;
    if (loader != nullptr) {
        if (width > 0 && height > 0)
            gdk_pixbuf_loader_set_size(loader, width, height);
        bool decoded = gdk_pixbuf_loader_write_bytes(loader, data, nullptr);
        decoded = gdk_pixbuf_loader_close(loader, nullptr) && decoded;
        picture = decoded ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
        if (picture != nullptr)
            g_object_ref(picture);
        g_object_unref(loader);
    }
    if (data != nullptr)
        g_bytes_unref(data);
    return picture;
}

namespace {

void (*setWidgetProperty)(GtkBuildable*, GtkBuilder*, const gchar*, const GValue*) = nullptr;

// A layout sets the width and height of a picture's box before the picture.
void setPictureAtDeclaredSize(GtkBuildable* buildable, GtkBuilder* builder, const gchar* name,
                              const GValue* value) {
    if (GTK_IS_IMAGE(buildable) && std::strcmp(name, "resource") == 0 &&
        G_VALUE_HOLDS_STRING(value) && g_str_has_suffix(g_value_get_string(value), ".png")) {
        int width = -1, height = -1;
        gtk_widget_get_size_request(GTK_WIDGET(buildable), &width, &height);
        if (GdkPixbuf* picture = decodePicture(g_value_get_string(value), width, height)) {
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
