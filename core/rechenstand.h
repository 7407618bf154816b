#pragma once
// What the calculations keep between presses: every value is zero (or empty) at start, is
// never reset and keeps the last value a calculation assigned to it, also when that
// calculation stopped later on.
#include <string>

namespace kelmora {

struct Rechenstand {
    // Yeast strain last read from a profile file.
    std::string Hefe_Name;
    std::string Hefe_Descr;

    // Enrichment and sweetening.
    double AlkTolMin = 0, AlkTolMax = 0;
    double MinOechsle_0 = 0, MaxOechsle_0 = 0;
    double ZuckerMinGl_0 = 0, ZuckerMaxGl_0 = 0;
    double ZuckerTatGl = 0;
    double ZuckerMinDiff = 0, ZuckerMaxDiff = 0;
    double AufzuckerMin = 0, AufzuckerMax = 0;
    double RestsuesseMengeMin = 0, RestsuesseMengeMax = 0;
    double RestsuesseCyclamatMengeMin = 0, RestsuesseCyclamatMengeMax = 0;
    double RestsuesseAspartamMengeMin = 0, RestsuesseAspartamMengeMax = 0;
    double RestsuesseSaccharinMengeMin = 0, RestsuesseSaccharinMengeMax = 0;

    // Acid adjustment.
    double SaeureAnsatzMenge = 0, SaeureVorhanden = 0, SaeureGewuenscht = 0;
    double SaeureDiff = 0, SaeureDiffIns = 0;
    double MilchSaeure = 0;
    double CalziumCarbonat = 0;
    // How far the last acid difference got: SaeureDiff formed from that press's inputs,
    // and SaeureDiffIns as well.
    bool SaeureDiffNeu = false, SaeureDiffVollstaendig = false;
};

} // namespace kelmora
