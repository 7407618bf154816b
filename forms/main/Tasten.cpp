// The main window's keys: Enter in an input presses the button it belongs to, F1 opens the
// guide in the desktop's viewer.
#include "forms/main/THauptForm.h"
#include "platform/show_document.h"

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

void THauptForm::AnleitungZeigen() {
    const std::string grund = showDocument(Window(), Anleitung);
    if (grund.empty())
        Vergiss("Anleitung");
    else
        Melde("Anleitung", "Anleitung nicht geöffnet: " + grund);
}

} // namespace kelmora
