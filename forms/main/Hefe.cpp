#include "forms/main/Hefe.h"

#include "core/hefeprofil.h"
#include "forms/main/THauptForm.h"

namespace kelmora {

void HefeDateiLesen(THauptForm& form, const std::string& Pfad) {
    form.Zeige(HefeDateiLesen(Pfad, form.Stand));
}

void THauptForm::Hefe_Laden() {
    Stand.Hefe_Descr.clear();
    if (!OpenDialogHefe.Execute(Window()))
        return;
    HefeDateiLesen(*this, OpenDialogHefe.FileName);
    // The tolerances are taken again from the fields, whether the file was read or not.
    Berechnen();
}

void THauptForm::btHefeLadenClick(TObject*) {
    Hefe_Laden();
}

} // namespace kelmora
