// The German messages for a calculation or a profile load that stopped: what the tooltip of
// the field, and what the status bar, tell the user.
#include "core/meldungen.h"

#include <gtest/gtest.h>

using namespace kelmora;

namespace {

struct FieldCase {
    Halt halt;
    const char* caption;
    const char* hint;
    const char* status;
};

const FieldCase kFieldCases[] = {
    {{Haltgrund::Dezimalkomma, "MengeEdit", "25,5"},
     "Ansatzmenge in l",
     "\u201E25,5\u201C ist keine Zahl: bitte mit Dezimalpunkt schreiben, z. B. \u201E25.5\u201C.",
     "Ansatzmenge in l: \u201E25,5\u201C ist keine Zahl: bitte mit Dezimalpunkt schreiben, z. B. "
     "\u201E25.5\u201C."},
    // A caption that ends in a blank is named without it.
    {{Haltgrund::KeineZahl, "AlkTolMinEdit", "zwoelf"},
     "min. Alk. Toleranz Vol% ",
     "\u201Ezwoelf\u201C ist keine Zahl: bitte eine Zahl mit Dezimalpunkt eingeben, z. B. "
     "\u201E12.5\u201C.",
     "min. Alk. Toleranz Vol%: \u201Ezwoelf\u201C ist keine Zahl: bitte eine Zahl mit "
     "Dezimalpunkt eingeben, z. B. \u201E12.5\u201C."},
    {{Haltgrund::KeineZahl, "MostgewichtEdit", ""},
     "Oechsle",
     "Das Feld ist leer: bitte eine Zahl eingeben, z. B. \u201E12.5\u201C.",
     "Oechsle: Das Feld ist leer: bitte eine Zahl eingeben, z. B. \u201E12.5\u201C."},
    {{Haltgrund::AusserhalbBereich, "EditSaeureVorhanden", "1e400"},
     "Gemessene Saeure g/l",
     "\u201E1e400\u201C ist zu gro\u00DF: erlaubt sind Zahlen von -1.7E308 bis 1.7E308.",
     "Gemessene Saeure g/l: \u201E1e400\u201C ist zu gro\u00DF: erlaubt sind Zahlen von "
     "-1.7E308 bis 1.7E308."},
    // A pasted line end keeps the message to one line.
    {{Haltgrund::KeineZahl, "MengeEdit", "12\n5"},
     "Ansatzmenge in l",
     "\u201E12\u21B55\u201C ist keine Zahl: bitte eine Zahl mit Dezimalpunkt eingeben, z. B. "
     "\u201E12.5\u201C.",
     "Ansatzmenge in l: \u201E12\u21B55\u201C ist keine Zahl: bitte eine Zahl mit "
     "Dezimalpunkt eingeben, z. B. \u201E12.5\u201C."},
    // A result out of range belongs to no field.
    {{Haltgrund::ErgebnisZuGross, "", ""},
     "",
     "Berechnung abgebrochen: ein Ergebnis ist zu gro\u00DF. Bitte kleinere Werte eingeben.",
     "Berechnung abgebrochen: ein Ergebnis ist zu gro\u00DF. Bitte kleinere Werte eingeben."},
};

TEST(Meldungen, SayWhatIsWrongAndHowToWriteIt) {
    for (const FieldCase& c : kFieldCases) {
        SCOPED_TRACE(c.halt.text);
        EXPECT_EQ(Feldhinweis(c.halt), c.hint);
        EXPECT_EQ(Statusmeldung(c.halt, c.caption), c.status);
    }
}

struct LoadCase {
    Halt halt;
    const char* reason;
};

const LoadCase kLoadCases[] = {
    {{Haltgrund::DateiFehlt, "", ""}, "Datei nicht gefunden"},
    {{Haltgrund::DateiNichtLesbar, "", ""}, "Datei nicht lesbar"},
    {{Haltgrund::KeineDatei, "", ""}, "keine Datei"},
    {{Haltgrund::DateiZuGross, "", ""}, "gr\u00F6\u00DFer als 1 MiB"},
    {{Haltgrund::PfadZuLang, "", ""}, "Pfad l\u00E4nger als 255 Bytes"},
    {{Haltgrund::ZeileKeineZahl, "", "", 2}, "Zeile 2 ist keine Zahl"},
    {{Haltgrund::ZeileFehlt, "", "", 3}, "Zeile 3 fehlt"},
    {{Haltgrund::AusserhalbBereich, "", "", 3}, "die Zahl in Zeile 3 ist zu gro\u00DF"},
};

TEST(Meldungen, NameTheProfileFileAndTheReason) {
    for (const LoadCase& c : kLoadCases)
        EXPECT_EQ(Ladefehler(c.halt, "/home/winzer/hefen/riesling.yea"),
                  std::string("Hefestamm \u201Eriesling.yea\u201C nicht geladen: ") + c.reason +
                      ".");
}

// A message shown while another page is in view says which page it is about.
TEST(Meldungen, NameThePageOfAMessageAboutAnotherPage) {
    EXPECT_EQ(
        AufSeite("Hefestamm & Anreicherung", "Ansatzmenge in l: \u201E12,5\u201C ist keine Zahl."),
        "Seite \u201EHefestamm & Anreicherung\u201C \u2013 Ansatzmenge in l: "
        "\u201E12,5\u201C ist keine Zahl.");
    EXPECT_EQ(AufSeite("S\u00E4uregehalt", "x"), "Seite \u201ES\u00E4uregehalt\u201C \u2013 x");
}

} // namespace
