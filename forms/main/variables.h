#pragma once
// The process-wide calculation variables: zero at start, never reset, each keeping the last
// value a calculation assigned to it.
#include <string>

// Yeast strain last read from a profile file.
extern std::string Hefe_Name;
extern std::string Hefe_Descr;

// Enrichment and sweetening.
extern double AlkTolMin, AlkTolMax;
extern double MinOechsle_0, MaxOechsle_0;
extern double ZuckerMinGl_0, ZuckerMaxGl_0;
extern double ZuckerTatGl;
extern double ZuckerMinDiff, ZuckerMaxDiff;
extern double AufzuckerMin, AufzuckerMax;
extern double RestsuesseMengeMin, RestsuesseMengeMax;
extern double RestsuesseCyclamatMengeMin, RestsuesseCyclamatMengeMax;
extern double RestsuesseAspartamMengeMin, RestsuesseAspartamMengeMax;
extern double RestsuesseSaccharinMengeMin, RestsuesseSaccharinMengeMax;

// Acid adjustment.
extern double SaeureAnsatzMenge, SaeureVorhanden, SaeureGewuenscht;
extern double SaeureDiff, SaeureDiffIns;
extern double MilchSaeure;
extern double CalziumCarbonat;
// How far the last SaeureDiffBerechnen got: SaeureDiff formed from that press's inputs,
// and SaeureDiffIns as well.
extern bool SaeureDiffNeu, SaeureDiffVollstaendig;
