// The acid page: the difference between wanted and measured acid, then either the acids to
// add (lactic acid for the first 2.8 g/l, citric or malic acid for the rest) or the calcium
// carbonate that lowers it. Every statement runs in extended precision and is rounded to a
// double once, where it is assigned.
#include "THauptForm.h"
#include "numbers/general_format.h"
#include "numbers/number_reader.h"
#include "numbers/silent.h"
#include "variables.h"

#include <cmath>

namespace {
// The largest part of a raise given as lactic acid, g/l; the extended value lies slightly
// above the double, so a difference equal to the double does not exceed it.
constexpr Extended kMilchSaeureGrenze = 2.8L;
constexpr double kMilchSaeureDiff = 2.8;
// Grams of 80 % lactic acid per gram of acid.
constexpr Extended kMilchSaeure80 = 1.25L;
// Grams of calcium carbonate per gram of acid removed.
constexpr Extended kCalziumCarbonatJeSaeure = 0.67L;
} // namespace

void THauptForm::SaeureDiffBerechnen() {
    SaeureDiffNeu = false;
    SaeureDiffVollstaendig = false;
    silently([this] {
        EditMilchSaeure80.SetText("0");
        EditZitSaeure.SetText("0");
        EditAndereSaeure.SetText("0");
        EditCalziumcarbonat.SetText("0");
        SaeureGewuenscht = readDouble(EditSaeureGewuenscht.Text());
        SaeureVorhanden = readDouble(EditSaeureVorhanden.Text());
        SaeureAnsatzMenge = readDouble(EditSaeureAnsatzMenge.Text());
        SaeureDiff = toDouble((Extended)SaeureGewuenscht - SaeureVorhanden);
        SaeureDiffNeu = true;
        SaeureDiffIns = toDouble((Extended)SaeureAnsatzMenge * SaeureDiff);
        SaeureDiffVollstaendig = true;
    });
}

void THauptForm::SaeureBerechnen() {
    silently([this] {
        double RestSaureDiffIns;
        if ((Extended)SaeureDiff > kMilchSaeureGrenze) {
            const double RestSaureDiff = toDouble((Extended)SaeureDiff - kMilchSaeureGrenze);
            const double MilchSaeureDiff = kMilchSaeureDiff;
            RestSaureDiffIns = toDouble((Extended)SaeureAnsatzMenge * RestSaureDiff);
            const double MilchSaeureDiffIns =
                toDouble((Extended)SaeureAnsatzMenge * MilchSaeureDiff);
            MilchSaeure = toDouble((Extended)MilchSaeureDiffIns * kMilchSaeure80);
        } else {
            MilchSaeure = toDouble((Extended)SaeureDiffIns * kMilchSaeure80);
            RestSaureDiffIns = 0;
        }
        EditSauereDifferenz.SetText(formatGeneral(SaeureDiff));
        EditSauereDiffIns.SetText(formatGeneral(SaeureDiffIns));
        EditMilchSaeure80.SetText(formatGeneral(MilchSaeure));
        EditZitSaeure.SetText(formatGeneral(RestSaureDiffIns));
        EditAndereSaeure.SetText(formatGeneral(SaeureDiffIns));
    });
}

// No catch-all: an overflow goes to the error report.
void THauptForm::SaeureWenigerBerechnen() {
    // Volume times difference stays in extended precision: not the rounded SaeureDiffIns.
    CalziumCarbonat = toDouble((Extended)SaeureAnsatzMenge * SaeureDiff * kCalziumCarbonatJeSaeure);
    EditCalziumcarbonat.SetText(formatGeneral(std::fabs(CalziumCarbonat)));
}

void THauptForm::btSaeureWenigerBerechnenClick(TObject*) {
    SaeureDiffBerechnen();
    // A difference left over from an earlier press must not be shown as this press's
    // answer: without a new difference nothing is calculated and the amounts stay "0".
    // Raising shows the batch difference and so needs it new as well; lowering forms
    // volume times difference itself and goes on when only the rounded batch difference
    // overflowed.
    if (!SaeureDiffNeu)
        return;
    if (SaeureDiff > 0) {
        if (SaeureDiffVollstaendig)
            SaeureBerechnen();
    } else if (SaeureDiff < 0) {
        SaeureWenigerBerechnen();
    }
}
