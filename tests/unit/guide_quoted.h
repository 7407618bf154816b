#pragma once
// The figures the user guide quotes from published tables and cellar rules, as the tests know
// them. The guide must quote them unchanged; every figure it derives from them is computed
// from these, never taken from the guide.
namespace kelmora::guide::quoted {

// Troost, "Technologie des Weines" (6th ed., Ulmer 1988): must weight in °Oechsle, its sugar
// in g/l and the alcohol in vol% it gives when fermented dry, as the guide rounds them.
struct TroostRow {
    const char* oechsle;
    const char* sugar;
    const char* alcohol;
};
inline constexpr TroostRow kTroost[] = {{"50", "103", "6.1"},
                                        {"60", "130", "7.7"},
                                        {"70", "156", "9.2"},
                                        {"80", "183", "10.8"},
                                        {"100", "236", "13.9"}};

// The common Oechsle-Brix table (ICUMSA sucrose tables, 20 °C): one pair.
inline constexpr const char* kSucroseOechsle = "70";
inline constexpr const char* kSucroseBrix = "17.0";

// Molar masses in g/mol (IUPAC atomic weights) and the acid groups each molecule gives up in
// the acid test; a share in the name ("80 %") is the acid's strength as sold.
struct Acid {
    const char* name;
    const char* molarMass;
    const char* groups;
};
inline constexpr Acid kAcids[] = {{"Weinsäure", "150.09", "2"},
                                  {"Apfelsäure", "134.09", "2"},
                                  {"Zitronensäure, wasserfrei", "192.12", "3"},
                                  {"Zitronensäure mit Kristallwasser", "210.14", "3"},
                                  {"Milchsäure 80 %", "90.08", "1"}};
// The acid the German acid tests report.
inline constexpr const char* kMeasuredAs = "Weinsäure";
inline constexpr const char* kCalciumCarbonate = "100.09";

// Grams that one litre of pure alcohol weighs.
inline constexpr const char* kAlcoholGramsPerLitre = "789";

} // namespace kelmora::guide::quoted
