#include "platform/form.h"

#include "platform/application.h"
#include "platform/dispatch.h"

namespace kelmora {

TForm::TForm(const std::string& className) : className_(className) {
    builder_ = gtk_builder_new();
    GError* error = nullptr;
    if (!gtk_builder_add_from_resource(builder_, resourcePath().c_str(), &error)) {
        std::string message = error ? error->message : "unknown error";
        g_clear_error(&error);
        throw LayoutError("cannot load layout " + resourcePath() + ": " + message);
    }
    GObject* window = gtk_builder_get_object(builder_, className_.substr(1).c_str());
    if (window == nullptr || !GTK_IS_WINDOW(window))
        throw LayoutError("layout " + resourcePath() + " declares no window '" +
                          className_.substr(1) + "'");
    window_ = GTK_WINDOW(window);
}

TForm::~TForm() {
    if (window_ != nullptr)
        gtk_widget_destroy(GTK_WIDGET(window_));
    g_object_unref(builder_);
}

std::string TForm::resourcePath() const {
    return "/kelmora/forms/" + className_ + ".ui";
}

bool TForm::Visible() const {
    return gtk_widget_get_visible(GTK_WIDGET(window_));
}

void TForm::SetVisible(bool visible) {
    if (visible)
        gtk_widget_show(GTK_WIDGET(window_));
    else
        gtk_widget_hide(GTK_WIDGET(window_));
}

std::string TForm::Caption() const {
    const char* title = gtk_window_get_title(window_);
    return title ? title : "";
}

TControl* TForm::FindControl(const std::string& name) const {
    auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

void TForm::Build(std::initializer_list<Member> members, std::initializer_list<Handler> handlers,
                  int left, int top) {
    bindMembers(members);
    connectHandlers(handlers);
    labelEverything();
    gtk_window_move(window_, left, top);
    // The close box: the main window ends the program, any other window only hides.
    g_signal_connect(window_, "delete-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer self) {
                         return closeBoxPressed(static_cast<TForm*>(self));
                     }),
                     this);
}

void TForm::bindMembers(std::initializer_list<Member> members) {
    for (const Member& member : members) {
        GObject* object = gtk_builder_get_object(builder_, member.name);
        if (object == nullptr)
            throw LayoutError("layout " + resourcePath() + " declares no widget '" + member.name +
                              "'");
        if (!g_type_is_a(G_OBJECT_TYPE(object), member.control->Kind()))
            throw LayoutError("layout " + resourcePath() + ": widget '" + member.name + "' is a " +
                              G_OBJECT_TYPE_NAME(object) + ", not a " +
                              g_type_name(member.control->Kind()));
        member.control->Attach(object, member.name);
        controls_.emplace(member.name, member.control);
    }
}

namespace {

struct ConnectContext {
    TForm* form;
    std::map<std::string, std::function<void(TObject*)>> handlers;
    std::vector<std::unique_ptr<HandlerSlot>>* slots;
    std::string error;
};

void connectOne(GtkBuilder*, GObject* object, const gchar* signal, const gchar* handlerName,
                GObject*, GConnectFlags, gpointer data) {
    auto* context = static_cast<ConnectContext*>(data);
    auto found = context->handlers.find(handlerName);
    if (found == context->handlers.end()) {
        if (context->error.empty())
            context->error = std::string("unknown handler '") + handlerName + "'";
        return;
    }
    auto slot = std::make_unique<HandlerSlot>(HandlerSlot{context->form, found->second});
    connectSlot(object, signal, slot.get());
    context->slots->push_back(std::move(slot));
}

} // namespace

void TForm::connectHandlers(std::initializer_list<Handler> handlers) {
    ConnectContext context{this, {}, &slots_, {}};
    for (const Handler& handler : handlers)
        context.handlers.emplace(handler.name, handler.method);
    gtk_builder_connect_signals_full(builder_, connectOne, &context);
    if (!context.error.empty())
        throw LayoutError("layout " + resourcePath() + ": " + context.error);
}

// The Tab key visits a page's widgets in the order the layout declares them, not by their
// position on the page.
static void followDeclaredTabOrder(GtkContainer* container) {
    GList* children = gtk_container_get_children(container);
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_container_set_focus_chain(container, children);
    G_GNUC_END_IGNORE_DEPRECATIONS
    g_list_free(children);
}

// Every widget that carries an id gets it as its accessibility id, so that screen readers and
// the end-to-end tests find it by its declared name.
void TForm::labelEverything() {
    GSList* objects = gtk_builder_get_objects(builder_);
    for (GSList* item = objects; item != nullptr; item = item->next) {
        if (!GTK_IS_WIDGET(item->data))
            continue;
        const char* id = gtk_buildable_get_name(GTK_BUILDABLE(item->data));
        if (id != nullptr && g_str_has_prefix(id, "___") == FALSE)
            atk_object_set_accessible_id(gtk_widget_get_accessible(GTK_WIDGET(item->data)), id);
        if (GTK_IS_FIXED(item->data) || GTK_IS_LAYOUT(item->data))
            followDeclaredTabOrder(GTK_CONTAINER(item->data));
    }
    g_slist_free(objects);
}

} // namespace kelmora
