// One press of "Berechnen" on the enrichment page: read five fields, compute in extended
// precision, write eighteen results and set four colours. Needs a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/berechnen_bench
#include "forms/about/TAboutBox.h"
#include "forms/main/THauptForm.h"
#include "forms/startup.h"
#include "platform/framework/application.h"

#include <benchmark/benchmark.h>

using namespace kelmora;

namespace {

void settle() {
    while (gtk_events_pending())
        gtk_main_iteration_do(FALSE);
}

void press() {
    Application->Dispatch([] { HauptForm->btBerechnenClick(&HauptForm->btBerechnen); });
}

// GTK skips writing a text an entry already shows, so the presses alternate between two
// batches whose results differ in every field, and between red and plain differences.
void typeBatch(bool first) {
    HauptForm->AlkTolMinEdit.SetText(first ? "12" : "0");
    HauptForm->AlkTolMaxEdit.SetText(first ? "14" : "1");
    HauptForm->MostgewichtEdit.SetText(first ? "70" : "50");
    HauptForm->RestsuesseEdit.SetText(first ? "10" : "11");
}

// The handler alone: what the user waits for before the window can redraw.
void BM_Berechnen(benchmark::State& state) {
    bool first = true;
    for (auto _ : state) {
        typeBatch(first);
        press();
        first = !first;
    }
}
BENCHMARK(BM_Berechnen);

// The press and the redraw of the window it causes.
void BM_BerechnenRedrawn(benchmark::State& state) {
    bool first = true;
    for (auto _ : state) {
        typeBatch(first);
        press();
        settle();
        first = !first;
    }
}
BENCHMARK(BM_BerechnenRedrawn);

// An unreadable volume: every computation up to the failing read, then nothing written.
void BM_BerechnenUnreadable(benchmark::State& state) {
    typeBatch(true);
    HauptForm->MengeEdit.SetText("zehn");
    for (auto _ : state)
        press();
    HauptForm->MengeEdit.SetText("10");
}
BENCHMARK(BM_BerechnenUnreadable);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TApplication application;
    startUp(application, &argc, &argv);
    HauptForm->Show();
    settle();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
