// Telling the user where and why a calculation or a profile load stopped: the field is
// marked, and the reason waits in the status bar until a later calculation reads the field.
#include "core/meldungen.h"
#include "forms/about/TAboutBox.h"
#include "forms/main/THauptForm.h"

#include <algorithm>

namespace kelmora {

void THauptForm::ZeigeRechnung(const Ausgabe& ausgabe, const std::string& rechnung) {
    for (const std::string& feld : ausgabe.gelesen) {
        if (TEdit& edit = EditFeld(feld); edit.Invalid())
            edit.SetInvalid("");
        Vergiss(feld);
    }
    Vergiss(rechnung);
    Zeige(ausgabe);
    if (!ausgabe.halt)
        return;
    const Halt& halt = *ausgabe.halt;
    // A result or a file, not a field, stopped it.
    if (halt.feld.empty()) {
        Melde(rechnung, Statusmeldung(halt, ""));
        return;
    }
    TEdit& edit = EditFeld(halt.feld);
    edit.SetInvalid(Feldhinweis(halt));
    Melde(halt.feld, Statusmeldung(halt, edit.LabelCaption()));
}

void THauptForm::Melde(const std::string& quelle, const std::string& text) {
    std::erase_if(meldungen_, [&](const auto& meldung) { return meldung.first == quelle; });
    meldungen_.emplace_back(quelle, text);
    StatusBar.SetSimpleText(text);
}

void THauptForm::Vergiss(const std::string& quelle) {
    if (std::erase_if(meldungen_, [&](const auto& meldung) { return meldung.first == quelle; }))
        StatusBar.SetSimpleText(Statustext());
}

std::string THauptForm::Statustext() const {
    return meldungen_.empty() ? AboutBox->Version.Caption() : meldungen_.back().second;
}

} // namespace kelmora
