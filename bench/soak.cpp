// Long use in one process: 10,000 presses of each "Berechnen" and 1,000 yeast profile loads,
// with the window shown and redrawn. Prints resident and peak memory at the start and the end;
// a leak shows as growth. Run under a display: xvfb-run -a build/bench/soak [PROFILE.yea]
#include "forms/about/TAboutBox.h"
#include "forms/main/Hefe.h"
#include "forms/main/THauptForm.h"
#include "forms/startup.h"
#include "platform/framework/application.h"
#include "tests/resident_memory.h"

#include <cstdio>
#include <string>
#include <sys/resource.h>

using namespace kelmora;
using namespace platform;

namespace {

long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void settle() {
    while (gtk_events_pending())
        gtk_main_iteration_do(FALSE);
}

void report(const char* when) {
    std::printf("%s: resident %ld KiB, peak %ld KiB\n", when, residentKiB(), peakKiB());
}

void pressBoth(TApplication& application, THauptForm& form) {
    application.Dispatch([&form] { form.btBerechnenClick(nullptr); });
    application.Dispatch([&form] { form.btSaeureWenigerBerechnenClick(nullptr); });
    settle();
}

} // namespace

int main(int argc, char** argv) {
    std::string profile = argc > 1 ? argv[1] : KELMORA_SOAK_PROFILE;
    TApplication application;
    const Fenster fenster = startUp(application, &argc, &argv);
    THauptForm& form = *fenster.HauptForm;
    form.Show();
    form.EditSaeureVorhanden.SetText("6");
    form.EditSaeureGewuenscht.SetText("8");
    form.RestsuesseEdit.SetText("10");

    // Warm up, so that caches the toolkit fills once do not count as growth.
    for (int i = 0; i < 200; ++i)
        pressBoth(application, form);
    HefeDateiLesen(form, profile);
    settle();
    report("start");

    for (int i = 0; i < 10000; ++i)
        pressBoth(application, form);
    report("after 10,000 presses of each Berechnen");
    // "Hefestamm laden" with the dialog confirmed at once: Hefe_Laden's steps after the dialog.
    for (int i = 0; i < 1000; ++i) {
        form.Stand.Hefe_Descr.clear();
        HefeDateiLesen(form, profile);
        application.Dispatch([&form] { form.Berechnen(); });
        settle();
    }
    report("end");
    std::printf("loaded: %s (%s, %s)\n", form.LabelHefe.Caption().c_str(),
                form.AlkTolMinEdit.Text().c_str(), form.AlkTolMaxEdit.Text().c_str());
    return 0;
}
