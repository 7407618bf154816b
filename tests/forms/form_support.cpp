#include "form_support.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kelmora;

void settle() {
    // Bounded: a window that keeps drawing itself would otherwise keep the test here forever.
    const gint64 deadline = g_get_monotonic_time() + 10 * G_USEC_PER_SEC;
    while (gtk_events_pending()) {
        if (g_get_monotonic_time() > deadline) {
            ADD_FAILURE() << "settle(): the main loop still had events after 10 s";
            return;
        }
        gtk_main_iteration_do(FALSE);
    }
}

bool settleUntil(const std::function<bool()>& done) {
    for (int round = 0; round < 400; ++round) {
        settle();
        if (done())
            return true;
        g_usleep(5000);
    }
    return false;
}

void showPage(int page) {
    HauptForm->Show();
    gtk_notebook_set_current_page(GTK_NOTEBOOK(HauptForm->Notebook1.Handle()), page);
    // Within bounds, generous for a loaded machine.
    const gint64 deadline = g_get_monotonic_time() + 10 * G_USEC_PER_SEC;
    while (g_get_monotonic_time() < deadline) {
        settle();
        GtkWidget* pageWidget = page == 0 ? HauptForm->Page1.Handle() : HauptForm->Page2.Handle();
        if (gtk_widget_get_mapped(pageWidget) && gtk_widget_get_allocated_width(pageWidget) > 1)
            return;
        g_usleep(5000);
    }
    ADD_FAILURE() << "showPage(" << page << "): the page was not shown and laid out within 10 s";
}

void typeInto(TEdit& field, const std::string& text) {
    GtkEditable* editable = GTK_EDITABLE(field.Handle());
    gtk_editable_delete_text(editable, 0, -1);
    gint position = 0;
    gtk_editable_insert_text(editable, text.data(), static_cast<gint>(text.size()), &position);
}

std::vector<TEdit*> resultFields() {
    std::vector<TEdit*> fields;
    for (const char* id : kErgebnisfelder) {
        auto* field = dynamic_cast<TEdit*>(HauptForm->FindControl(id));
        if (field == nullptr)
            throw std::logic_error(std::string(id) + " is no edit field of the main window");
        fields.push_back(field);
    }
    return fields;
}

ReportCatcher::ReportCatcher() {
    Application->SetReporter([this](const std::string& message) {
        messages.push_back(message);
        return ReportChoice::Ok;
    });
}

ReportCatcher::~ReportCatcher() {
    Application->SetReporter(nullptr);
}
