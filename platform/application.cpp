#include "platform/application.h"

#include "platform/error_report.h"
#include "platform/theme.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace kelmora {

TApplication* Application = nullptr;

void TApplication::Initialize(int* argc, char*** argv) {
    if (!gtk_init_check(argc, argv)) {
        std::fprintf(stderr, "%s: cannot open the display\n", Title().c_str());
        std::exit(1);
    }
    installTheme();
}

TApplication::~TApplication() {
    // Windows go in reverse order of creation, the main window last.
    while (!forms_.empty())
        forms_.pop_back();
}

void TApplication::Run() {
    if (terminated_ || mainForm_ == nullptr)
        return;
    mainForm_->Show();
    running_ = true;
    gtk_main();
    running_ = false;
}

void TApplication::Terminate() {
    terminated_ = true;
    if (running_ && gtk_main_level() > 0)
        gtk_main_quit();
}

std::string TApplication::Title() const {
    const char* name = g_get_prgname();
    std::string title = name ? name : "kelmora";
    auto slash = title.rfind('/');
    if (slash != std::string::npos)
        title.erase(0, slash + 1);
    auto dot = title.rfind('.');
    if (dot != std::string::npos && dot > 0)
        title.erase(dot);
    return title;
}

void TApplication::Dispatch(const std::function<void()>& handler) {
    reportJustClosed_.reset();
    run(handler, std::nullopt);
}

void TApplication::DispatchActivation(const std::function<void()>& handler) {
    // The report is modal: whatever the window manager does with the focus meanwhile, no
    // activation runs and no second report opens.
    if (reporting_)
        return;
    run(handler, std::exchange(reportJustClosed_, std::nullopt));
}

void TApplication::run(const std::function<void()>& handler,
                       const std::optional<std::string>& repeat) {
    std::string message;
    try {
        handler();
        return;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        message = "Unknown error";
    }
    if (repeat && *repeat == message)
        return;
    ShowException(message);
}

void TApplication::ShowException(const std::string& message) {
    ReportChoice choice;
    if (reporter_) {
        choice = reporter_(message);
    } else {
        GtkWindow* parent = mainForm_ ? mainForm_->Window() : nullptr;
        reporting_ = true;
        choice = showErrorReport(parent, Title(), message);
        reporting_ = false;
    }
    if (choice == ReportChoice::Cancel)
        std::exit(0);
    reportJustClosed_ = message;
}

} // namespace kelmora
