#pragma once
// The enrichment and sweetening calculation of the first page: for the yeast's minimum and
// maximum alcohol tolerance, the must weight and sugar content needed, the difference to the
// must's own sugar, the sugar to add to the batch, and the sugar or sweetener for the
// wanted residual sweetness.
#include "core/ausgabe.h"
#include "core/rechenstand.h"

#include <string>

namespace kelmora {

// The texts of the fields the calculation reads.
struct AnreicherungFelder {
    std::string AlkTolMinEdit;
    std::string AlkTolMaxEdit;
    std::string MostgewichtEdit;
    std::string MengeEdit;
    std::string RestsuesseEdit;
};

// Every input is read, and every figure computed, before the first text is given: a field
// that cannot be read or a result that overflows gives no texts, only the halt. The
// variables assigned before the stop keep their new values.
Ausgabe Berechnen(const AnreicherungFelder& felder, Rechenstand& stand);

} // namespace kelmora
