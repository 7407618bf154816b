#pragma once
// A window built from the declared layout stored under its class name. The derived class
// names its widget members and its handlers in two tables; every declared id must have a
// member and every declared handler a method, or the program stops at start.
#include "platform/controls.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kelmora {

// Raised when a layout cannot be loaded or does not match its class: a build fault.
struct LayoutError : std::logic_error {
    using std::logic_error::logic_error;
};

struct HandlerSlot;

class TForm : public TObject {
  public:
    struct Member {
        const char* name;
        TControl* control;
    };
    struct Handler {
        const char* name;
        std::function<void(TObject*)> method;
    };

    explicit TForm(const std::string& className);
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    GtkWindow* Window() const { return window_; }
    const std::string& ClassName() const { return className_; }
    bool Visible() const;
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // The title bar text.
    std::string Caption() const;
    // The control bound to the widget of this declared name, or null.
    TControl* FindControl(const std::string& name) const;

  protected:
    // Binds members and handlers; called once by the derived constructor.
    void Build(std::initializer_list<Member> members, std::initializer_list<Handler> handlers,
               int left, int top);

  private:
    std::string resourcePath() const;
    void bindMembers(std::initializer_list<Member> members);
    void connectHandlers(std::initializer_list<Handler> handlers);
    void labelEverything();

    std::string className_;
    GtkBuilder* builder_ = nullptr;
    GtkWindow* window_ = nullptr;
    std::vector<std::unique_ptr<HandlerSlot>> slots_;
    std::map<std::string, TControl*> controls_;
};

} // namespace kelmora
