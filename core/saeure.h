#pragma once
// The acid page: the difference between wanted and measured acid, then either the acids to
// add (lactic acid for the first 2.8 g/l, citric or malic acid for the rest) or the calcium
// carbonate that lowers it.
#include "core/ausgabe.h"
#include "core/felder.h"
#include "core/rechenstand.h"
#include "core/seitenfelder.h"

#include <string>

namespace kelmora {

// The fields the acid calculation reads, each with its id and text; the ids are the acid
// page's.
struct SaeureFelder {
    SaeureFelder() = default;
    SaeureFelder(std::string ansatzMenge, std::string vorhanden, std::string gewuenscht);
    Feld EditSaeureAnsatzMenge{gelistet(kSaeureEingabefelder, "EditSaeureAnsatzMenge")};
    Feld EditSaeureVorhanden{gelistet(kSaeureEingabefelder, "EditSaeureVorhanden")};
    Feld EditSaeureGewuenscht{gelistet(kSaeureEingabefelder, "EditSaeureGewuenscht")};
};

// Sets the four amount fields to "0", then reads the fields and forms the difference per
// litre and for the batch. Stops at the first error, given as the halt; what it assigned
// stays.
Ausgabe SaeureDiffBerechnen(const SaeureFelder& felder, Rechenstand& stand);

// The acids that raise the acid by the difference. Stops at the first error, given as the
// halt.
Ausgabe SaeureBerechnen(Rechenstand& stand);

// The calcium carbonate that lowers the acid by the difference, shown with both differences.
// An overflow is not caught: it goes to the error report before anything is written.
Ausgabe SaeureWenigerBerechnen(Rechenstand& stand);

// What the page's button does after the difference: raise, lower or nothing.
enum class SaeureSchritt { Keiner, Erhoehen, Senken };
SaeureSchritt naechsterSchritt(const Rechenstand& stand);

} // namespace kelmora
