// The yardstick for start-up: a bare GTK 3 program that opens one empty window of the size of
// Kelmora's main window. With `--label` the window shows one line of text, which costs the
// font set-up that any window with text pays.
#include <gtk/gtk.h>

#include <cstring>

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 466, 676);
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0)
        gtk_container_add(GTK_CONTAINER(window), gtk_label_new("Kelmora"));
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
