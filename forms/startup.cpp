// Start-up: resources, display, the two windows and where the shipped files are.
#include "forms/startup.h"

#include "forms/about/TAboutBox.h"
#include "forms/layouts.h"
#include "forms/main/THauptForm.h"

#include <glib.h>

#include <memory>

namespace kelmora {

namespace {

// A file or folder the program ships, found from the program's own folder: installed, else
// the one of the build tree when run from there. Both are relative paths, so that the program
// holds no build folder and two builds in different folders give the same bytes.
std::string shipped(const char* fromProgram, const char* inBuildTree, GFileTest kind) {
    std::unique_ptr<gchar, decltype(&g_free)> program(g_file_read_link("/proc/self/exe", nullptr),
                                                      g_free);
    if (!program)
        return {};
    std::unique_ptr<gchar, decltype(&g_free)> folder(g_path_get_dirname(program.get()), g_free);
    std::string found;
    for (const char* relative : {fromProgram, inBuildTree}) {
        // Without "..", and keeping a link's own name, which the file dialog's sidebar shows.
        std::unique_ptr<gchar, decltype(&g_free)> path(
            g_canonicalize_filename(relative, folder.get()), g_free);
        found = path.get();
        if (g_file_test(path.get(), kind))
            break;
    }
    return found;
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
    // Hidden at start: its widgets are built when it is first shown.
    application.CreateForm(AboutBox);
    // F1 in the About window tells a failure there, where it was pressed.
    AboutBox->OnHelp = [] {
        AboutBox->ZeigeMeldung(HauptForm->AnleitungOeffnen(AboutBox->Window()));
    };
}

} // namespace kelmora
