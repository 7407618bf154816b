// The acid page's calculation: the difference, the acids to add, the calcium carbonate.
#include "core/saeure.h"

#include "core/felder.h"
#include "core/numbers/general_format.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace kelmora {

namespace {
// The largest part of a raise given as lactic acid, g/l; the extended value lies slightly
// above the double, so a difference equal to the double does not exceed it.
constexpr Extended kMilchSaeureGrenze = 2.8L;
constexpr double kMilchSaeureDiff = 2.8;
// Grams of 80 % lactic acid per gram of acid.
constexpr Extended kMilchSaeure80 = 1.25L;
// Grams of calcium carbonate per gram of acid removed.
constexpr Extended kCalziumCarbonatJeSaeure = 0.67L;

// A result field of the page; one the page does not list stops the build.
consteval const char* ergebnis(std::string_view id) {
    return gelistet(kSaeureErgebnisfelder, id);
}
} // namespace

SaeureFelder::SaeureFelder(std::string ansatzMenge, std::string vorhanden, std::string gewuenscht) {
    EditSaeureAnsatzMenge = std::move(ansatzMenge);
    EditSaeureVorhanden = std::move(vorhanden);
    EditSaeureGewuenscht = std::move(gewuenscht);
}

// Every statement runs in extended precision and is rounded to a double once, where it is
// assigned.
Ausgabe SaeureDiffBerechnen(const SaeureFelder& f, Rechenstand& s) {
    Ausgabe aus;
    s.SaeureDiffNeu = false;
    s.SaeureDiffVollstaendig = false;
    haltend(aus, [&] {
        aus.schreibe(ergebnis("EditMilchSaeure80"), "0");
        aus.schreibe(ergebnis("EditZitSaeure"), "0");
        aus.schreibe(ergebnis("EditAndereSaeure"), "0");
        aus.schreibe(ergebnis("EditCalziumcarbonat"), "0");
        s.SaeureGewuenscht = leseDouble(aus, f.EditSaeureGewuenscht);
        s.SaeureVorhanden = leseDouble(aus, f.EditSaeureVorhanden);
        s.SaeureAnsatzMenge = leseDouble(aus, f.EditSaeureAnsatzMenge);
        s.SaeureDiff = toDouble((Extended)s.SaeureGewuenscht - s.SaeureVorhanden);
        s.SaeureDiffNeu = true;
        s.SaeureDiffIns = toDouble((Extended)s.SaeureAnsatzMenge * s.SaeureDiff);
        s.SaeureDiffVollstaendig = true;
    });
    return aus;
}

Ausgabe SaeureBerechnen(Rechenstand& s) {
    Ausgabe aus;
    haltend(aus, [&] {
        double RestSaureDiffIns;
        if ((Extended)s.SaeureDiff > kMilchSaeureGrenze) {
            const double RestSaureDiff = toDouble((Extended)s.SaeureDiff - kMilchSaeureGrenze);
            const double MilchSaeureDiff = kMilchSaeureDiff;
            RestSaureDiffIns = toDouble((Extended)s.SaeureAnsatzMenge * RestSaureDiff);
            const double MilchSaeureDiffIns =
                toDouble((Extended)s.SaeureAnsatzMenge * MilchSaeureDiff);
            s.MilchSaeure = toDouble((Extended)MilchSaeureDiffIns * kMilchSaeure80);
        } else {
            s.MilchSaeure = toDouble((Extended)s.SaeureDiffIns * kMilchSaeure80);
            RestSaureDiffIns = 0;
        }
        aus.schreibe(ergebnis("EditSauereDifferenz"), formatGeneral(s.SaeureDiff));
        aus.schreibe(ergebnis("EditSauereDiffIns"), formatGeneral(s.SaeureDiffIns));
        aus.schreibe(ergebnis("EditMilchSaeure80"), formatGeneral(s.MilchSaeure));
        aus.schreibe(ergebnis("EditZitSaeure"), formatGeneral(RestSaureDiffIns));
        aus.schreibe(ergebnis("EditAndereSaeure"), formatGeneral(s.SaeureDiffIns));
    });
    return aus;
}

Ausgabe SaeureWenigerBerechnen(Rechenstand& s) {
    Ausgabe aus;
    // Volume times difference stays in extended precision: not the rounded SaeureDiffIns.
    s.CalziumCarbonat =
        toDouble((Extended)s.SaeureAnsatzMenge * s.SaeureDiff * kCalziumCarbonatJeSaeure);
    // The differences of this press, with their sign, as a raise shows them: those of an
    // earlier press would stand beside the new amount as if they were its own. A batch
    // difference that overflowed was not formed and is not written.
    aus.schreibe(ergebnis("EditSauereDifferenz"), formatGeneral(s.SaeureDiff));
    if (s.SaeureDiffVollstaendig)
        aus.schreibe(ergebnis("EditSauereDiffIns"), formatGeneral(s.SaeureDiffIns));
    aus.schreibe(ergebnis("EditCalziumcarbonat"), formatGeneral(std::fabs(s.CalziumCarbonat)));
    return aus;
}

// A difference left over from an earlier press must not be shown as this press's answer:
// without a new difference nothing is calculated and the amounts stay "0". Raising shows the
// batch difference and so needs it new as well; lowering forms volume times difference
// itself and goes on when only the rounded batch difference overflowed.
SaeureSchritt naechsterSchritt(const Rechenstand& s) {
    if (!s.SaeureDiffNeu)
        return SaeureSchritt::Keiner;
    if (s.SaeureDiff > 0)
        return s.SaeureDiffVollstaendig ? SaeureSchritt::Erhoehen : SaeureSchritt::Keiner;
    if (s.SaeureDiff < 0)
        return SaeureSchritt::Senken;
    return SaeureSchritt::Keiner;
}

} // namespace kelmora
