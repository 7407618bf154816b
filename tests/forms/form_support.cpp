#include "form_support.h"

#include <stdexcept>

using namespace kelmora;

void settle() {
    while (gtk_events_pending())
        gtk_main_iteration_do(FALSE);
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
    for (int round = 0; round < 200; ++round) {
        settle();
        GtkWidget* pageWidget = page == 0 ? HauptForm->Page1.Handle() : HauptForm->Page2.Handle();
        if (gtk_widget_get_mapped(pageWidget) && gtk_widget_get_allocated_width(pageWidget) > 1)
            return;
        g_usleep(5000);
    }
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
