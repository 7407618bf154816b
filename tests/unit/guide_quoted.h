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

// The common Oechsle-Brix table (ICUMSA sucrose tables, 20 °C): two pairs.
inline constexpr const char* kSucroseOechsle = "70";
inline constexpr const char* kSucroseBrix = "17.0";
inline constexpr const char* kSucroseHighBrix = "24.0";
inline constexpr const char* kSucroseHighOechsle = "101";

// Densities in g/ml at 20 °C (ICUMSA sucrose tables; CRC Handbook): water, and a solution of
// 20 % sucrose by mass.
inline constexpr const char* kWaterDensity = "0.9982";
inline constexpr const char* kSucrosePercent = "20";
inline constexpr const char* kSucroseDensity = "1.0810";

// Molar masses in g/mol (IUPAC atomic weights) and the pKa of each acid group at 25 °C (CRC
// Handbook; citric acid after Bates and Pinching 1949), as the guide writes them; a share in
// the name ("80 %") is the acid's strength as sold.
struct Acid {
    const char* name;
    const char* molarMass;
    const char* pKa;
};
inline constexpr Acid kAcids[] = {
    {"Weinsäure", "150.09", "2.98, 4.34"},
    {"Apfelsäure", "134.09", "3.40, 5.20"},
    {"Zitronensäure, wasserfrei", "192.12", "3.13, 4.76, 6.40"},
    {"Zitronensäure mit Kristallwasser", "210.14", "3.13, 4.76, 6.40"},
    {"Milchsäure 80 %", "90.08", "3.86"}};
// The acid the German acid tests report, and the pH they titrate to (OIV-MA-AS313-01).
inline constexpr const char* kMeasuredAs = "Weinsäure";
inline constexpr const char* kEndPoint = "7.0";
// Tartaric acid that must stay in grape wine after deacidification, g/l (Vitipendium).
inline constexpr const char* kTartaricLeft = "0.5";
inline constexpr const char* kCalciumCarbonate = "100.09";

// Average °Brix of unconcentrated fruit juices (19 CFR § 151.91), as the guide names the fruit.
struct Juice {
    const char* fruit;
    const char* brix;
};
inline constexpr Juice kJuices[] = {{"Apfel", "13.3"},
                                    {"Schwarze Johannisbeere", "15"},
                                    {"Rote Johannisbeere", "10.5"},
                                    {"Kirsche", "14.3"}};

// Grams that one litre of pure alcohol weighs.
inline constexpr const char* kAlcoholGramsPerLitre = "789";

} // namespace kelmora::guide::quoted
