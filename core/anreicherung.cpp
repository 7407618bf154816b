#include "core/anreicherung.h"

#include "core/felder.h"
#include "core/mostgewicht.h"
#include "core/numbers/grouped_format.h"

namespace kelmora {

namespace {

// Degrees Oechsle a must needs per vol% of alcohol.
constexpr Extended kOechsleProVolProzent = 7.9L;
// Sweetening power relative to sugar.
constexpr Extended kCyclamat = 40.0L;
constexpr Extended kAspartam = 180.0L;
constexpr Extended kSaccharin = 425.0L;

} // namespace

// Each field is parsed afresh at every use. Volume and residual sweetness enter their
// products unrounded.
Ausgabe Berechnen(const AnreicherungFelder& f, Rechenstand& s) {
    Ausgabe aus;
    haltend(aus, [&] {
        s.AlkTolMin = leseDouble(aus, "AlkTolMinEdit", f.AlkTolMinEdit);
        s.AlkTolMax = leseDouble(aus, "AlkTolMaxEdit", f.AlkTolMaxEdit);
        s.MinOechsle_0 = toDouble(Extended(s.AlkTolMin) * kOechsleProVolProzent);
        s.MaxOechsle_0 = toDouble(Extended(s.AlkTolMax) * kOechsleProVolProzent);
        s.ZuckerMinGl_0 = Oe2Gl(s.MinOechsle_0);
        s.ZuckerMaxGl_0 = Oe2Gl(s.MaxOechsle_0);
        s.ZuckerTatGl = Oe2Gl(leseDouble(aus, "MostgewichtEdit", f.MostgewichtEdit));
        s.ZuckerMinDiff = toDouble(Extended(s.ZuckerMinGl_0) - s.ZuckerTatGl);
        s.ZuckerMaxDiff = toDouble(Extended(s.ZuckerMaxGl_0) - s.ZuckerTatGl);
        s.AufzuckerMin = toDouble(leseZahl(aus, "MengeEdit", f.MengeEdit) * s.ZuckerMinDiff);
        s.AufzuckerMax = toDouble(leseZahl(aus, "MengeEdit", f.MengeEdit) * s.ZuckerMaxDiff);
        // The residual sweetness is read before the volume; the operands of * would leave
        // that order open.
        Extended restsuesse = leseZahl(aus, "RestsuesseEdit", f.RestsuesseEdit);
        s.RestsuesseMengeMin = toDouble(restsuesse * leseZahl(aus, "MengeEdit", f.MengeEdit));
        restsuesse = leseZahl(aus, "RestsuesseEdit", f.RestsuesseEdit);
        s.RestsuesseMengeMax = toDouble(restsuesse * leseZahl(aus, "MengeEdit", f.MengeEdit));
        s.RestsuesseCyclamatMengeMin = toDouble(Extended(s.RestsuesseMengeMin) / kCyclamat);
        s.RestsuesseCyclamatMengeMax = toDouble(Extended(s.RestsuesseMengeMax) / kCyclamat);
        s.RestsuesseAspartamMengeMin = toDouble(Extended(s.RestsuesseMengeMin) / kAspartam);
        s.RestsuesseAspartamMengeMax = toDouble(Extended(s.RestsuesseMengeMax) / kAspartam);
        s.RestsuesseSaccharinMengeMin = toDouble(Extended(s.RestsuesseMengeMin) / kSaccharin);
        s.RestsuesseSaccharinMengeMax = toDouble(Extended(s.RestsuesseMengeMax) / kSaccharin);

        aus.schreibe("EditMinOe", formatGrouped(s.MinOechsle_0));
        aus.schreibe("EditMaxOe", formatGrouped(s.MaxOechsle_0));
        aus.schreibe("EditZuckermingl", formatGrouped(s.ZuckerMinGl_0));
        aus.schreibe("EditZuckermaxgl", formatGrouped(s.ZuckerMaxGl_0));
        aus.schreibe("EditTatZuckerglMin", formatGrouped(s.ZuckerTatGl));
        aus.schreibe("EditTatZuckerglMax", formatGrouped(s.ZuckerTatGl));
        aus.schreibe("Editzuckermindiff", formatGrouped(s.ZuckerMinDiff));
        aus.schreibe("Editzuckermaxdiff", formatGrouped(s.ZuckerMaxDiff));
        aus.schreibe("EditAufzuckerMin", formatGrouped(s.AufzuckerMin));
        aus.schreibe("EditAufzuckerMax", formatGrouped(s.AufzuckerMax));
        aus.schreibe("EditRestsuesseMengeMin", formatGrouped(s.RestsuesseMengeMin));
        aus.schreibe("EditRestsuesseMengeMax", formatGrouped(s.RestsuesseMengeMax));
        aus.schreibe("EditRestsuesseCyclamatMengeMin", formatGrouped(s.RestsuesseCyclamatMengeMin));
        aus.schreibe("EditRestsuesseCyclamatMengeMax", formatGrouped(s.RestsuesseCyclamatMengeMax));
        aus.schreibe("EditRestsuesseAspartamMengeMin", formatGrouped(s.RestsuesseAspartamMengeMin));
        aus.schreibe("EditRestsuesseAspartamMengeMax", formatGrouped(s.RestsuesseAspartamMengeMax));
        aus.schreibe("EditRestsuesseSaccharinMengeMin",
                     formatGrouped(s.RestsuesseSaccharinMengeMin));
        aus.schreibe("EditRestsuesseSaccharinMengeMax",
                     formatGrouped(s.RestsuesseSaccharinMengeMax));

        // The enrichment amount follows the sign of its difference, not its own: a volume of
        // 0 gives -0.00 in red. Exactly zero stays in the window-text colour.
        aus.farben = {{"Editzuckermindiff", s.ZuckerMinDiff < 0},
                      {"Editzuckermaxdiff", s.ZuckerMaxDiff < 0},
                      {"EditAufzuckerMin", s.ZuckerMinDiff < 0},
                      {"EditAufzuckerMax", s.ZuckerMaxDiff < 0}};
    });
    return aus;
}

} // namespace kelmora
