// The main window's keys: Enter in an input presses the button it belongs to, F1 opens the
// guide in the desktop's viewer.
#include "forms/main/THauptForm.h"
#include "platform/desktop/show_document.h"

namespace kelmora {

TKeyTable THauptForm::Tasten() {
    TKeyTable tasten;
    tasten.enterPresses = {
        {"BrixEdit", "btBrix"},
        {"MostgewichtEdit", "btOechsle"},
        {"AlkTolMinEdit", "btBerechnen"},
        {"AlkTolMaxEdit", "btBerechnen"},
        {"MengeEdit", "btBerechnen"},
        {"RestsuesseEdit", "btBerechnen"},
        {"EditSaeureAnsatzMenge", "btSaeureWenigerBerechnen"},
        {"EditSaeureVorhanden", "btSaeureWenigerBerechnen"},
        {"EditSaeureGewuenscht", "btSaeureWenigerBerechnen"},
    };
    tasten.help = [this] { AnleitungZeigen(); };
    return tasten;
}

std::string THauptForm::AnleitungOeffnen(GtkWindow* fenster) {
    const std::string grund = showDocument(fenster, Anleitung);
    return grund.empty() ? "" : "Anleitung nicht geöffnet: " + grund;
}

void THauptForm::AnleitungZeigen() {
    const std::string meldung = AnleitungOeffnen(Window());
    if (meldung.empty())
        Vergiss("Anleitung");
    else
        Melde("Anleitung", meldung);
}

} // namespace kelmora
