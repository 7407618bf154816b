#pragma once
// The enrichment and sweetening calculation of the first page: for the yeast's minimum and
// maximum alcohol tolerance, the must weight and sugar content needed, the difference to the
// must's own sugar, the sugar to add to the batch, and the sugar or sweetener for the
// wanted residual sweetness.
#include "core/ausgabe.h"
#include "core/felder.h"
#include "core/rechenstand.h"
#include "core/seitenfelder.h"

#include <string>

namespace kelmora {

// The fields the calculation reads, each with its id and text; the ids are the first page's.
struct AnreicherungFelder {
    AnreicherungFelder() = default;
    AnreicherungFelder(std::string alkTolMin, std::string alkTolMax, std::string mostgewicht,
                       std::string menge, std::string restsuesse);
    Feld AlkTolMinEdit{gelistet(kEingabefelder, "AlkTolMinEdit")};
    Feld AlkTolMaxEdit{gelistet(kEingabefelder, "AlkTolMaxEdit")};
    Feld MostgewichtEdit{gelistet(kEingabefelder, "MostgewichtEdit")};
    Feld MengeEdit{gelistet(kEingabefelder, "MengeEdit")};
    Feld RestsuesseEdit{gelistet(kEingabefelder, "RestsuesseEdit")};
};

// Every input is read, and every figure computed, before the first text is given: a field
// that cannot be read or a result that overflows gives no texts, only the halt. The
// variables assigned before the stop keep their new values.
Ausgabe Berechnen(const AnreicherungFelder& felder, Rechenstand& stand);

} // namespace kelmora
