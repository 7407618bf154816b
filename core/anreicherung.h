#pragma once
// The enrichment and sweetening calculation of the first page: for the yeast's minimum and
// maximum alcohol tolerance, the must weight and sugar content needed, the difference to the
// must's own sugar, the sugar to add to the batch, and the sugar or sweetener for the
// wanted residual sweetness.
#include "core/ausgabe.h"
#include "core/felder.h"
#include "core/rechenstand.h"

#include <array>
#include <string>

namespace kelmora {

// The fields the calculation reads, each with its id and text.
struct AnreicherungFelder {
    AnreicherungFelder() = default;
    AnreicherungFelder(std::string alkTolMin, std::string alkTolMax, std::string mostgewicht,
                       std::string menge, std::string restsuesse);
    Feld AlkTolMinEdit{"AlkTolMinEdit"};
    Feld AlkTolMaxEdit{"AlkTolMaxEdit"};
    Feld MostgewichtEdit{"MostgewichtEdit"};
    Feld MengeEdit{"MengeEdit"};
    Feld RestsuesseEdit{"RestsuesseEdit"};
};

// The eighteen result fields, by the ids the window's layout declares, in the order the
// calculation writes them: the minimum column before the maximum. The one list of them: the
// calculation writes by it, and the unit, form and end-to-end tests take it from here.
// clang-format off
inline constexpr std::array<const char*, 18> kErgebnisfelder = {
    "EditMinOe",                       "EditMaxOe",
    "EditZuckermingl",                 "EditZuckermaxgl",
    "EditTatZuckerglMin",              "EditTatZuckerglMax",
    "Editzuckermindiff",               "Editzuckermaxdiff",
    "EditAufzuckerMin",                "EditAufzuckerMax",
    "EditRestsuesseMengeMin",          "EditRestsuesseMengeMax",
    "EditRestsuesseCyclamatMengeMin",  "EditRestsuesseCyclamatMengeMax",
    "EditRestsuesseAspartamMengeMin",  "EditRestsuesseAspartamMengeMax",
    "EditRestsuesseSaccharinMengeMin", "EditRestsuesseSaccharinMengeMax"};
// clang-format on

// Every input is read, and every figure computed, before the first text is given: a field
// that cannot be read or a result that overflows gives no texts, only the halt. The
// variables assigned before the stop keep their new values.
Ausgabe Berechnen(const AnreicherungFelder& felder, Rechenstand& stand);

} // namespace kelmora
