// The calculations name the window's fields by their declared ids: every id they use must be a
// field of the window, and one it lacks is a fault of the build, told at once, never skipped.
#include "form_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FieldIds, EveryResultFieldIsAnEditFieldOfTheWindow) {
    EXPECT_EQ(resultFields().size(), kErgebnisfelder.size());
}

struct Misspelt {
    const char* name;
    const char* id; // the id the error must name
    Ausgabe ausgabe;
};

Ausgabe mitText(const char* feld) {
    Ausgabe ausgabe;
    ausgabe.schreibe(feld, "1.00");
    return ausgabe;
}

Ausgabe mitFarbe(const char* feld) {
    Ausgabe ausgabe;
    ausgabe.farben = {{feld, true}};
    return ausgabe;
}

Ausgabe gelesen(const char* feld) {
    Ausgabe ausgabe;
    ausgabe.gelesen = {feld};
    return ausgabe;
}

Ausgabe gehalten(const char* feld) {
    Ausgabe ausgabe;
    ausgabe.halt = Halt{Haltgrund::KeineZahl, feld, "x"};
    return ausgabe;
}

class MisspeltIds : public testing::TestWithParam<Misspelt> {};

TEST_P(MisspeltIds, RaiseALayoutErrorNamingTheId) {
    const Misspelt& m = GetParam();
    try {
        HauptForm->ZeigeRechnung(m.ausgabe, "Berechnen");
        ADD_FAILURE() << "shown without an error";
    } catch (const LayoutError& error) {
        EXPECT_NE(std::string(error.what()).find(std::string("'") + m.id + "'"), std::string::npos)
            << error.what();
    }
    HauptForm->Vergiss("Berechnen");
}

INSTANTIATE_TEST_SUITE_P(
    Calculations, MisspeltIds,
    testing::Values(Misspelt{"TextForAnUnknownId", "EditMinOee", mitText("EditMinOee")},
                    Misspelt{"TextForAButton", "btBerechnen", mitText("btBerechnen")},
                    Misspelt{"ColourForAnUnknownId", "EditAufzuckerMn",
                             mitFarbe("EditAufzuckerMn")},
                    Misspelt{"ColourForALabel", "LabelHefe", mitFarbe("LabelHefe")},
                    Misspelt{"ReadFromAnUnknownId", "MengeEdt", gelesen("MengeEdt")},
                    Misspelt{"HaltAtAnUnknownId", "Mostgewicht", gehalten("Mostgewicht")}),
    [](const testing::TestParamInfo<Misspelt>& info) { return std::string(info.param.name); });

} // namespace
