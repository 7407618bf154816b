// Opening the German guide in the desktop's viewer, and telling the user when it did not open.
#include "core/meldungen.h"
#include "forms/main/THauptForm.h"
#include "platform/desktop/show_document.h"

namespace kelmora {

std::string THauptForm::AnleitungOeffnen(GtkWindow* fenster) {
    const std::string grund = showDocument(fenster, Anleitung);
    return grund.empty() ? "" : AnleitungNichtGeoeffnet(grund);
}

void THauptForm::AnleitungZeigen() {
    const std::string meldung = AnleitungOeffnen(Window());
    if (meldung.empty())
        Vergiss("Anleitung");
    else
        Melde("Anleitung", meldung);
}

} // namespace kelmora
