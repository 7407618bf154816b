#include "forms/startup.h"

#include "forms/about/TAboutBox.h"
#include "forms/layouts.h"
#include "forms/main/THauptForm.h"

#include <glib.h>

#include <memory>

namespace kelmora {

namespace {

// The sample yeast profiles: installed beside the program (the folder's name is the one the
// file dialog shows), else those of the source tree when run from the build tree.
std::string sampleFolder() {
    std::unique_ptr<gchar, decltype(&g_free)> program(g_file_read_link("/proc/self/exe", nullptr),
                                                      g_free);
    if (program) {
        std::unique_ptr<gchar, decltype(&g_free)> folder(g_path_get_dirname(program.get()), g_free);
        std::string installed = std::string(folder.get()) + "/" + KELMORA_SAMPLES_FROM_PROGRAM;
        if (g_file_test(installed.c_str(), G_FILE_TEST_IS_DIR))
            return installed;
    }
    return KELMORA_SAMPLES_IN_BUILD_TREE;
}

} // namespace

void startUp(TApplication& application, int* argc, char*** argv) {
    kelmora_register_resource();
    Application = &application;
    application.SetIdentity(
        KELMORA_APP_ID, "kelmora",
        {"/kelmora/icons/48x48/kelmora.png", "/kelmora/icons/128x128/kelmora.png"});
    application.Initialize(argc, argv);
    application.CreateForm(HauptForm);
    HauptForm->OpenDialogHefe.ShortcutFolder = sampleFolder();
    // The About window must exist before the main window's first activation reads its
    // version label.
    application.CreateForm(AboutBox);
}

} // namespace kelmora
