#include "startup.h"

#include "THauptForm.h"
#include "about/TAboutBox.h"
#include "layouts.h"
#include "variables.h"

void startUp(TApplication& application, int* argc, char*** argv) {
    kelmora_register_resource();
    Hefe_Name.clear();
    Hefe_Descr.clear();
    Application = &application;
    application.Initialize(argc, argv);
    application.CreateForm(HauptForm);
    // The About window must exist before the main window's first activation reads its
    // version label.
    application.CreateForm(AboutBox);
}
