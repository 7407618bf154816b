#include "Hefe.h"

#include "THauptForm.h"
#include "numbers/extended.h"
#include "numbers/general_format.h"
#include "numbers/silent.h"
#include "numbers/text_file.h"
#include "text_encoding.h"
#include "variables.h"

namespace {

// The description is wrapped at words. A "word" longer than the field is wide has to be
// broken character by character, and GTK's cost for that grows with the square of its
// length: one word of 50000 characters stalls the window for seconds, one of 1 MiB for an
// hour. An invisible break chance (zero-width space) after every 100 characters of such a
// run keeps it cheap; ordinary text is shown exactly as read.
std::string mitUmbruchstellen(const std::string& text) {
    constexpr int kLaengsterLauf = 100;
    std::string result;
    result.reserve(text.size());
    int lauf = 0;
    for (char c : text) {
        const bool folgebyte = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (!folgebyte) {
            if (lauf == kLaengsterLauf) {
                result += "\u200B";
                lauf = 0;
            }
            lauf = c == ' ' || c == '\t' ? 0 : lauf + 1;
        }
        result += c;
    }
    return result;
}

} // namespace

void HefeDateiLesen(THauptForm& form, const std::string& Pfad) {
    silently([&] {
        // Closed on every way out, also when a read below fails.
        TextFile Datei;
        Datei.open(Pfad);
        Hefe_Name = Datei.readLine();
        AlkTolMin = toDouble(Datei.readNumber());
        AlkTolMax = toDouble(Datei.readNumber());
        while (!Datei.eof()) {
            const std::string Descr = Datei.readLine();
            Hefe_Descr += Descr;
        }
        // Nothing is shown before the whole file is read: the page shows all of it or none.
        form.LabelHefe.SetCaption(Hefe_Name);
        form.AlkTolMinEdit.SetText(formatGeneral(AlkTolMin));
        form.AlkTolMaxEdit.SetText(formatGeneral(AlkTolMax));
        form.HefenDescr.ClearLines();
        form.HefenDescr.SetText(mitUmbruchstellen(displayable(Hefe_Descr)));
        Datei.close();
    });
}

void THauptForm::Hefe_Laden() {
    Hefe_Descr.clear();
    if (!OpenDialogHefe.Execute(Window()))
        return;
    HefeDateiLesen(*this, OpenDialogHefe.FileName);
    // The tolerances are taken again from the fields, whether the file was read or not.
    Berechnen();
}

void THauptForm::btHefeLadenClick(TObject*) {
    Hefe_Laden();
}
