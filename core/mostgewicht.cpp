// Oechsle, Brix and sugar per litre, and the texts of the two must-weight fields.
#include "core/mostgewicht.h"

#include "core/felder.h"
#include "core/numbers/extended.h"
#include "core/numbers/general_format.h"
#include "core/numbers/number_reader.h"
#include "core/seitenfelder.h"

namespace kelmora {

// Each statement runs in extended precision (first operand promoted, long double constants)
// and is rounded to a double once: the last digit the user sees depends on it.

double Oe2Brix(double Oe) {
    return toDouble((Extended(Oe) + 5.0908L) / 4.5522L);
}

double Brix2Oe(double Brix) {
    return toDouble(Extended(Brix) * 4.5522L - 5.0908L);
}

// 10 B + 0.0425 B^2 for B = Oe2Brix(Oe), in six statements each rounded to a double.
double Oe2Gl(double Oe) {
    double Lauf = Oe2Brix(Oe);
    Lauf = toDouble(Extended(Lauf) * 0.085L);
    Lauf = toDouble(Extended(Lauf) + 10.0L);
    Lauf = toDouble(Extended(Lauf) * Lauf);
    Lauf = toDouble((Extended(Lauf) - 100.0L) * 100.0L);
    return toDouble(Extended(Lauf) / 17.0L);
}

std::string BrixText(const std::string& oechsleText) {
    return formatGeneral(Oe2Brix(readDouble(oechsleText)));
}

std::string OechsleText(const std::string& brixText) {
    return formatGeneral(Brix2Oe(readDouble(brixText)));
}

Ausgabe BrixAuffrischen(const std::string& oechsleText) {
    Ausgabe aus;
    const Feld oechsle(gelistet(kEingabefelder, "MostgewichtEdit"), oechsleText);
    haltend(aus, [&] {
        aus.schreibe(gelistet(kEingabefelder, "BrixEdit"),
                     formatGeneral(Oe2Brix(leseDouble(aus, oechsle))));
    });
    return aus;
}

} // namespace kelmora
