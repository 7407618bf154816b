// Kelmora: start-up and the event loop.
#include "THauptForm.h"
#include "about/TAboutBox.h"
#include "application.h"
#include "layouts.h"
#include "variables.h"

#include <cstdio>

int main(int argc, char** argv) {
    kelmora_register_resource();
    Hefe_Name.clear();
    Hefe_Descr.clear();

    TApplication application;
    Application = &application;
    application.Initialize(&argc, &argv);
    try {
        application.CreateForm(HauptForm);
        // The About window must exist before the main window's first activation reads its
        // version label.
        application.CreateForm(AboutBox);
    } catch (const LayoutError& error) {
        std::fprintf(stderr, "%s: %s\n", application.Title().c_str(), error.what());
        return 1;
    }
    application.Run();
    return 0;
}
