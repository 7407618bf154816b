#include "platform/pictures.h"

#include <gtk/gtk.h>

namespace kelmora {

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

} // namespace kelmora
