// The first page's calculation: must weights, sugar and sweeteners for both tolerances.
#include "core/anreicherung.h"

#include "core/felder.h"
#include "core/mostgewicht.h"
#include "core/numbers/grouped_format.h"

#include <iterator>
#include <string_view>
#include <utility>

namespace kelmora {

namespace {

// Degrees Oechsle a must needs per vol% of alcohol.
constexpr Extended kOechsleProVolProzent = 7.9L;
// Sweetening power relative to sugar.
constexpr Extended kCyclamat = 40.0L;
constexpr Extended kAspartam = 180.0L;
constexpr Extended kSaccharin = 425.0L;

// A result field of the page; one the page does not list stops the build.
consteval const char* ergebnis(std::string_view id) {
    return gelistet(kErgebnisfelder, id);
}

} // namespace

AnreicherungFelder::AnreicherungFelder(std::string alkTolMin, std::string alkTolMax,
                                       std::string mostgewicht, std::string menge,
                                       std::string restsuesse) {
    AlkTolMinEdit = std::move(alkTolMin);
    AlkTolMaxEdit = std::move(alkTolMax);
    MostgewichtEdit = std::move(mostgewicht);
    MengeEdit = std::move(menge);
    RestsuesseEdit = std::move(restsuesse);
}

// Each field is parsed afresh at every use. Volume and residual sweetness enter their
// products unrounded.
Ausgabe Berechnen(const AnreicherungFelder& f, Rechenstand& s) {
    Ausgabe aus;
    haltend(aus, [&] {
        s.AlkTolMin = leseDouble(aus, f.AlkTolMinEdit);
        s.AlkTolMax = leseDouble(aus, f.AlkTolMaxEdit);
        s.MinOechsle_0 = toDouble(Extended(s.AlkTolMin) * kOechsleProVolProzent);
        s.MaxOechsle_0 = toDouble(Extended(s.AlkTolMax) * kOechsleProVolProzent);
        s.ZuckerMinGl_0 = Oe2Gl(s.MinOechsle_0);
        s.ZuckerMaxGl_0 = Oe2Gl(s.MaxOechsle_0);
        s.ZuckerTatGl = Oe2Gl(leseDouble(aus, f.MostgewichtEdit));
        s.ZuckerMinDiff = toDouble(Extended(s.ZuckerMinGl_0) - s.ZuckerTatGl);
        s.ZuckerMaxDiff = toDouble(Extended(s.ZuckerMaxGl_0) - s.ZuckerTatGl);
        s.AufzuckerMin = toDouble(leseZahl(aus, f.MengeEdit) * s.ZuckerMinDiff);
        s.AufzuckerMax = toDouble(leseZahl(aus, f.MengeEdit) * s.ZuckerMaxDiff);
        // The residual sweetness is read before the volume; the operands of * would leave
        // that order open.
        Extended restsuesse = leseZahl(aus, f.RestsuesseEdit);
        s.RestsuesseMengeMin = toDouble(restsuesse * leseZahl(aus, f.MengeEdit));
        restsuesse = leseZahl(aus, f.RestsuesseEdit);
        s.RestsuesseMengeMax = toDouble(restsuesse * leseZahl(aus, f.MengeEdit));
        s.RestsuesseCyclamatMengeMin = toDouble(Extended(s.RestsuesseMengeMin) / kCyclamat);
        s.RestsuesseCyclamatMengeMax = toDouble(Extended(s.RestsuesseMengeMax) / kCyclamat);
        s.RestsuesseAspartamMengeMin = toDouble(Extended(s.RestsuesseMengeMin) / kAspartam);
        s.RestsuesseAspartamMengeMax = toDouble(Extended(s.RestsuesseMengeMax) / kAspartam);
        s.RestsuesseSaccharinMengeMin = toDouble(Extended(s.RestsuesseMengeMin) / kSaccharin);
        s.RestsuesseSaccharinMengeMax = toDouble(Extended(s.RestsuesseMengeMax) / kSaccharin);

        // Row by row as kErgebnisfelder lists the fields.
        // clang-format off
        const double ergebnisse[] = {
            s.MinOechsle_0,                s.MaxOechsle_0,
            s.ZuckerMinGl_0,               s.ZuckerMaxGl_0,
            s.ZuckerTatGl,                 s.ZuckerTatGl,
            s.ZuckerMinDiff,               s.ZuckerMaxDiff,
            s.AufzuckerMin,                s.AufzuckerMax,
            s.RestsuesseMengeMin,          s.RestsuesseMengeMax,
            s.RestsuesseCyclamatMengeMin,  s.RestsuesseCyclamatMengeMax,
            s.RestsuesseAspartamMengeMin,  s.RestsuesseAspartamMengeMax,
            s.RestsuesseSaccharinMengeMin, s.RestsuesseSaccharinMengeMax};
        // clang-format on
        static_assert(std::size(ergebnisse) == kErgebnisfelder.size());
        for (std::size_t i = 0; i < kErgebnisfelder.size(); ++i)
            aus.schreibe(kErgebnisfelder[i], formatGrouped(ergebnisse[i]));

        // The enrichment amount follows the sign of its difference, not its own: a volume of
        // 0 gives -0.00 in red. Exactly zero stays in the window-text colour.
        aus.farben = {{ergebnis("Editzuckermindiff"), s.ZuckerMinDiff < 0},
                      {ergebnis("Editzuckermaxdiff"), s.ZuckerMaxDiff < 0},
                      {ergebnis("EditAufzuckerMin"), s.ZuckerMinDiff < 0},
                      {ergebnis("EditAufzuckerMax"), s.ZuckerMaxDiff < 0}};
    });
    return aus;
}

} // namespace kelmora
