#include "forms/startup.h"

#include "forms/about/TAboutBox.h"
#include "forms/layouts.h"
#include "forms/main/THauptForm.h"

#include <glib.h>

#include <memory>

namespace kelmora {

namespace {

// A file or folder the program ships: installed, seen from the program's own folder, else
// the one of the build tree when run from there.
std::string shipped(const std::string& fromProgram, const std::string& inBuildTree,
                    GFileTest kind) {
    std::unique_ptr<gchar, decltype(&g_free)> program(g_file_read_link("/proc/self/exe", nullptr),
                                                      g_free);
    if (program) {
        std::unique_ptr<gchar, decltype(&g_free)> folder(g_path_get_dirname(program.get()), g_free);
        std::string installed = std::string(folder.get()) + "/" + fromProgram;
        if (g_file_test(installed.c_str(), kind))
            return installed;
    }
    return inBuildTree;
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
    // The sample yeast profiles, under the name the file dialog shows for their folder.
    HauptForm->OpenDialogHefe.ShortcutFolder =
        shipped(KELMORA_SAMPLES_FROM_PROGRAM, KELMORA_SAMPLES_IN_BUILD_TREE, G_FILE_TEST_IS_DIR);
    HauptForm->Anleitung =
        shipped(KELMORA_GUIDE_FROM_PROGRAM, KELMORA_GUIDE_IN_BUILD_TREE, G_FILE_TEST_IS_REGULAR);
    // The About window must exist before the main window's first activation reads its
    // version label.
    application.CreateForm(AboutBox);
}

} // namespace kelmora
