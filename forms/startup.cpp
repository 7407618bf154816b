#include "forms/startup.h"

#include "forms/about/TAboutBox.h"
#include "forms/layouts.h"
#include "forms/main/THauptForm.h"

namespace kelmora {

void startUp(TApplication& application, int* argc, char*** argv) {
    kelmora_register_resource();
    Application = &application;
    application.Initialize(argc, argv);
    application.CreateForm(HauptForm);
    // The About window must exist before the main window's first activation reads its
    // version label.
    application.CreateForm(AboutBox);
}

} // namespace kelmora
