// The enrichment and sweetening calculation of the first page and its three buttons.
#include "THauptForm.h"
#include "numbers/grouped_format.h"
#include "numbers/number_reader.h"
#include "numbers/silent.h"
#include "variables.h"

namespace {

// Degrees Oechsle a must needs per vol% of alcohol.
constexpr Extended kOechsleProVolProzent = 7.9L;
// Sweetening power relative to sugar.
constexpr Extended kCyclamat = 40.0L;
constexpr Extended kAspartam = 180.0L;
constexpr Extended kSaccharin = 425.0L;

} // namespace

// Every input is read, and every figure computed, before the first field is written: an
// unreadable field or an overflow leaves the page exactly as it was. Each field is parsed
// afresh at every use. Volume and residual sweetness enter their products unrounded.
void THauptForm::Berechnen() {
    silently([this] {
        AlkTolMin = readDouble(AlkTolMinEdit.Text());
        AlkTolMax = readDouble(AlkTolMaxEdit.Text());
        MinOechsle_0 = toDouble(Extended(AlkTolMin) * kOechsleProVolProzent);
        MaxOechsle_0 = toDouble(Extended(AlkTolMax) * kOechsleProVolProzent);
        ZuckerMinGl_0 = Oe2Gl(MinOechsle_0);
        ZuckerMaxGl_0 = Oe2Gl(MaxOechsle_0);
        ZuckerTatGl = Oe2Gl(readDouble(MostgewichtEdit.Text()));
        ZuckerMinDiff = toDouble(Extended(ZuckerMinGl_0) - ZuckerTatGl);
        ZuckerMaxDiff = toDouble(Extended(ZuckerMaxGl_0) - ZuckerTatGl);
        AufzuckerMin = toDouble(readNumber(MengeEdit.Text()) * ZuckerMinDiff);
        AufzuckerMax = toDouble(readNumber(MengeEdit.Text()) * ZuckerMaxDiff);
        // The residual sweetness is read before the volume; the operands of * would leave
        // that order open.
        Extended restsuesse = readNumber(RestsuesseEdit.Text());
        RestsuesseMengeMin = toDouble(restsuesse * readNumber(MengeEdit.Text()));
        restsuesse = readNumber(RestsuesseEdit.Text());
        RestsuesseMengeMax = toDouble(restsuesse * readNumber(MengeEdit.Text()));
        RestsuesseCyclamatMengeMin = toDouble(Extended(RestsuesseMengeMin) / kCyclamat);
        RestsuesseCyclamatMengeMax = toDouble(Extended(RestsuesseMengeMax) / kCyclamat);
        RestsuesseAspartamMengeMin = toDouble(Extended(RestsuesseMengeMin) / kAspartam);
        RestsuesseAspartamMengeMax = toDouble(Extended(RestsuesseMengeMax) / kAspartam);
        RestsuesseSaccharinMengeMin = toDouble(Extended(RestsuesseMengeMin) / kSaccharin);
        RestsuesseSaccharinMengeMax = toDouble(Extended(RestsuesseMengeMax) / kSaccharin);

        Editzuckermindiff.SetFontColor(clWindowText);
        Editzuckermaxdiff.SetFontColor(clWindowText);
        EditAufzuckerMin.SetFontColor(clWindowText);
        EditAufzuckerMax.SetFontColor(clWindowText);

        EditMinOe.SetText(formatGrouped(MinOechsle_0));
        EditMaxOe.SetText(formatGrouped(MaxOechsle_0));
        EditZuckermingl.SetText(formatGrouped(ZuckerMinGl_0));
        EditZuckermaxgl.SetText(formatGrouped(ZuckerMaxGl_0));
        EditTatZuckerglMin.SetText(formatGrouped(ZuckerTatGl));
        EditTatZuckerglMax.SetText(formatGrouped(ZuckerTatGl));
        Editzuckermindiff.SetText(formatGrouped(ZuckerMinDiff));
        Editzuckermaxdiff.SetText(formatGrouped(ZuckerMaxDiff));
        EditAufzuckerMin.SetText(formatGrouped(AufzuckerMin));
        EditAufzuckerMax.SetText(formatGrouped(AufzuckerMax));
        EditRestsuesseMengeMin.SetText(formatGrouped(RestsuesseMengeMin));
        EditRestsuesseMengeMax.SetText(formatGrouped(RestsuesseMengeMax));
        EditRestsuesseCyclamatMengeMin.SetText(formatGrouped(RestsuesseCyclamatMengeMin));
        EditRestsuesseCyclamatMengeMax.SetText(formatGrouped(RestsuesseCyclamatMengeMax));
        EditRestsuesseAspartamMengeMin.SetText(formatGrouped(RestsuesseAspartamMengeMin));
        EditRestsuesseAspartamMengeMax.SetText(formatGrouped(RestsuesseAspartamMengeMax));
        EditRestsuesseSaccharinMengeMin.SetText(formatGrouped(RestsuesseSaccharinMengeMin));
        EditRestsuesseSaccharinMengeMax.SetText(formatGrouped(RestsuesseSaccharinMengeMax));

        // The enrichment amount follows the sign of its difference, not its own: a volume of
        // 0 gives -0.00 in red. Exactly zero stays in the window-text colour.
        if (ZuckerMinDiff < 0)
            Editzuckermindiff.SetFontColor(clRed);
        if (ZuckerMaxDiff < 0)
            Editzuckermaxdiff.SetFontColor(clRed);
        if (ZuckerMinDiff < 0)
            EditAufzuckerMin.SetFontColor(clRed);
        if (ZuckerMaxDiff < 0)
            EditAufzuckerMax.SetFontColor(clRed);
    });
}

void THauptForm::btBerechnenClick(TObject*) {
    Berechnen();
}

// A failing conversion leaves the handler for the error report; the page is not recalculated.
void THauptForm::btBrixClick(TObject*) {
    BrixKmwOe("Brix");
    Berechnen();
}

void THauptForm::btOechsleClick(TObject*) {
    BrixKmwOe("Oe");
    Berechnen();
}
