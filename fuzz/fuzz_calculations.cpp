// Any texts in the fields of both pages and any yeast profile, pressed in an order taken from
// the input with one kept state, as a user would over a session. Nothing may crash or hang;
// a stopped calculation gives nothing to show and names a field the user can correct; every
// text the calculations return is a start text, a profile's own text, or reads back with the
// number reader to the value the calculation kept; the message for a stop is one line.
//
// The input is parts separated by NUL bytes (a field never holds one). A part's first byte
// picks the action, the parts after it are its field texts or the profile's content:
//   'A' enrichment (5 fields), 'S' acid (3 fields), 'H' profile (1), 'B'/'O' "setzen" (1);
// any other byte stands for one of these.
#include "scratch_file.h"
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "core/anreicherung.h"
#include "core/hefeprofil.h"
#include "core/meldungen.h"
#include "core/mostgewicht.h"
#include "core/numbers/errors.h"
#include "core/numbers/number_reader.h"
#include "core/saeure.h"
#include "format_checks.h"

using namespace kelmora;

namespace {

// The parts of the input, handed out one by one; empty ones once it is used up.
class Parts {
  public:
    Parts(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}
    bool empty() const { return rest_.empty(); }
    std::string next() {
        const std::size_t end = rest_.find('\0');
        std::string part(rest_.substr(0, end));
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
        return part;
    }

  private:
    std::string_view rest_;
};

std::size_t lineEnds(const std::string& text) {
    return std::count_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; });
}

// A message for the status bar: not empty, and one line, also when the field's text holds a
// pasted line end.
void requireMessage(const std::string& message) {
    require(!message.empty(), "an empty message");
    require(lineEnds(message) == 0, "a message of more than one line");
}

// What writing a value of this magnitude may lose: two decimals, or all but 15 to 17
// significant digits.
Extended lost(Extended magnitude, bool grouped) {
    return grouped ? 0.00500001L + magnitude * 2e-16L : magnitude * 5.2e-15L + 1e-17L;
}

// The value of a returned number text as the number reader takes it back.
Extended readBack(std::string text, bool grouped, const char* what) {
    if (grouped)
        std::erase(text, ',');
    try {
        return readNumber(text);
    } catch (const KelmoraError&) {
        std::fprintf(stderr, "%s: \"%s\"\n", what, text.c_str());
        require(false, "a returned text does not read back");
    }
    return 0;
}

// A number text that reads back to the value kept, within what the format loses.
void requireReadsBack(const std::string& text, double kept, bool grouped, const char* what) {
    const Extended back = readBack(text, grouped, what);
    const Extended allowed = lost(std::fabs(static_cast<Extended>(kept)), grouped);
    if (std::fabs(back - kept) > allowed)
        std::fprintf(stderr, "%s: \"%s\" for %.17g\n", what, text.c_str(), kept);
    require(std::fabs(back - kept) <= allowed, "a returned text reads back to another value");
}

// A stop names one of the fields read, with its text, or no field for a result too large;
// the user is told about it in the status bar.
void requireFieldHalt(const Halt& halt, const std::vector<std::string>& names,
                      const std::vector<std::string>& texts) {
    requireMessage(Statusmeldung(halt, "Feld:"));
    if (halt.grund == Haltgrund::ErgebnisZuGross) {
        require(halt.feld.empty() && halt.text.empty(), "a result halt names a field");
        return;
    }
    require(halt.grund == Haltgrund::KeineZahl || halt.grund == Haltgrund::Dezimalkomma ||
                halt.grund == Haltgrund::AusserhalbBereich,
            "a field halt for a reason a field cannot have");
    bool found = false;
    for (std::size_t i = 0; i < names.size(); ++i)
        found = found || (halt.feld == names[i] && halt.text == texts[i]);
    require(found, "a halt names no field the calculation read, or another text");
}

void enrichment(Parts& parts, Rechenstand& s) {
    const AnreicherungFelder f{parts.next(), parts.next(), parts.next(), parts.next(),
                               parts.next()};
    const Ausgabe aus = Berechnen(f, s);
    if (aus.halt) {
        require(aus.texte.empty() && aus.farben.empty(), "a stopped run gives texts");
        requireFieldHalt(
            *aus.halt,
            {"AlkTolMinEdit", "AlkTolMaxEdit", "MostgewichtEdit", "MengeEdit", "RestsuesseEdit"},
            {f.AlkTolMinEdit.text, f.AlkTolMaxEdit.text, f.MostgewichtEdit.text, f.MengeEdit.text,
             f.RestsuesseEdit.text});
        return;
    }
    const std::vector<double> kept = {s.MinOechsle_0,
                                      s.MaxOechsle_0,
                                      s.ZuckerMinGl_0,
                                      s.ZuckerMaxGl_0,
                                      s.ZuckerTatGl,
                                      s.ZuckerTatGl,
                                      s.ZuckerMinDiff,
                                      s.ZuckerMaxDiff,
                                      s.AufzuckerMin,
                                      s.AufzuckerMax,
                                      s.RestsuesseMengeMin,
                                      s.RestsuesseMengeMax,
                                      s.RestsuesseCyclamatMengeMin,
                                      s.RestsuesseCyclamatMengeMax,
                                      s.RestsuesseAspartamMengeMin,
                                      s.RestsuesseAspartamMengeMax,
                                      s.RestsuesseSaccharinMengeMin,
                                      s.RestsuesseSaccharinMengeMax};
    require(aus.texte.size() == kept.size(), "a complete run gives another number of texts");
    for (std::size_t i = 0; i < kept.size(); ++i)
        requireReadsBack(aus.texte[i].second, kept[i], true, aus.texte[i].first.c_str());
    require(aus.farben.size() == 4, "a complete run decides another number of colours");
    require(aus.farben[0].second == (s.ZuckerMinDiff < 0) &&
                aus.farben[1].second == (s.ZuckerMaxDiff < 0) &&
                aus.farben[2].second == (s.ZuckerMinDiff < 0) &&
                aus.farben[3].second == (s.ZuckerMaxDiff < 0),
            "red does not follow the sign of the difference");
}

// The page's button: the difference, then raising or lowering.
void acid(Parts& parts, Rechenstand& s) {
    const SaeureFelder f{parts.next(), parts.next(), parts.next()};
    const Ausgabe diff = SaeureDiffBerechnen(f, s);
    // The four amounts are set to their start text first, whatever follows.
    require(diff.texte.size() == 4, "the amounts are not reset");
    for (const auto& [feld, text] : diff.texte)
        require(text == "0", "an amount is reset to another text");
    if (diff.halt)
        requireFieldHalt(*diff.halt,
                         {"EditSaeureAnsatzMenge", "EditSaeureVorhanden", "EditSaeureGewuenscht"},
                         {f.EditSaeureAnsatzMenge.text, f.EditSaeureVorhanden.text,
                          f.EditSaeureGewuenscht.text});

    switch (naechsterSchritt(s)) {
    case SaeureSchritt::Erhoehen: {
        const Ausgabe aus = SaeureBerechnen(s);
        if (aus.halt) {
            require(aus.texte.empty(), "a stopped raise gives texts");
            require(aus.halt->grund == Haltgrund::ErgebnisZuGross && aus.halt->feld.empty(),
                    "a raise stops for another reason");
            break;
        }
        require(aus.texte.size() == 5, "a raise gives another number of texts");
        requireReadsBack(aus.texte[0].second, s.SaeureDiff, false, "EditSauereDifferenz");
        requireReadsBack(aus.texte[1].second, s.SaeureDiffIns, false, "EditSauereDiffIns");
        requireReadsBack(aus.texte[2].second, s.MilchSaeure, false, "EditMilchSaeure80");
        // The rest of the acid for the batch is not kept: it lies between 0 and the whole.
        const Extended rest = std::fabs(readBack(aus.texte[3].second, false, "EditZitSaeure"));
        const Extended whole = std::fabs(static_cast<Extended>(s.SaeureDiffIns));
        require(rest <= whole + lost(whole, false),
                "the citric acid of the mixture exceeds the whole");
        requireReadsBack(aus.texte[4].second, s.SaeureDiffIns, false, "EditAndereSaeure");
        break;
    }
    case SaeureSchritt::Senken:
        try {
            const Ausgabe aus = SaeureWenigerBerechnen(s);
            // Both differences with their sign, as a raise shows them (the batch difference
            // only where it was formed), then the calcium carbonate without its sign.
            require(aus.texte.size() == (s.SaeureDiffVollstaendig ? 3u : 2u) &&
                        aus.texte.back().first == "EditCalziumcarbonat",
                    "a lowering gives other texts");
            requireReadsBack(aus.text("EditSauereDifferenz").value_or(""), s.SaeureDiff, false,
                             "EditSauereDifferenz");
            if (s.SaeureDiffVollstaendig)
                requireReadsBack(aus.text("EditSauereDiffIns").value_or(""), s.SaeureDiffIns, false,
                                 "EditSauereDiffIns");
            require(aus.texte.back().second[0] != '-', "calcium carbonate is shown with a sign");
            requireReadsBack(aus.texte.back().second, std::fabs(s.CalziumCarbonat), false,
                             "EditCalziumcarbonat");
        } catch (const OverflowError&) {
            // The error report's case: lowering has no catch-all.
        }
        break;
    case SaeureSchritt::Keiner:
        break;
    }
}

void profile(Parts& parts, Rechenstand& s) {
    const std::string content = parts.next();
    std::FILE* out = std::fopen(scratchPath(), "wb");
    require(out != nullptr, "cannot write the scratch file");
    require(std::fwrite(content.data(), 1, content.size(), out) == content.size(), "short write");
    std::fclose(out);

    s.Hefe_Descr.clear();
    const Ausgabe aus = HefeDateiLesen(scratchPath(), s);
    if (aus.halt) {
        require(aus.texte.empty(), "a stopped read gives texts");
        // A small regular file: only a tolerance line can stop the read.
        require(aus.halt->grund == Haltgrund::ZeileFehlt ||
                    aus.halt->grund == Haltgrund::ZeileKeineZahl ||
                    aus.halt->grund == Haltgrund::AusserhalbBereich,
                "a small file stops for another reason");
        require(aus.halt->zeile == 2 || aus.halt->zeile == 3, "a stop at another line");
        requireMessage(Ladefehler(*aus.halt, scratchPath()));
        return;
    }
    require(aus.texte.size() == 4, "a complete read gives another number of texts");
    require(aus.texte[0].second == content.substr(0, content.find_first_of("\r\n")),
            "the name is not the first line");
    requireReadsBack(aus.texte[1].second, s.AlkTolMin, false, "AlkTolMinEdit");
    requireReadsBack(aus.texte[2].second, s.AlkTolMax, false, "AlkTolMaxEdit");
    require(aus.texte[3].second == s.Hefe_Descr, "the description shown is not the one kept");
    require(s.Hefe_Descr.find_first_of("\r\n") == std::string::npos,
            "a line end in the description");
}

// "setzen": the other must-weight field's text, or the error for the report.
void scale(Parts& parts, bool fromOechsle) {
    const std::string source = parts.next();
    std::string text;
    try {
        text = fromOechsle ? BrixText(source) : OechsleText(source);
    } catch (const ConvertError&) {
        return;
    } catch (const OverflowError&) {
        return;
    }
    const double value = readDouble(source);
    requireReadsBack(text, fromOechsle ? Oe2Brix(value) : Brix2Oe(value), false, "setzen");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Parts parts(data, size);
    Rechenstand stand;
    while (!parts.empty()) {
        const std::string part = parts.next();
        const std::string_view actions = "ASHBO";
        const char first = part.empty() ? 'A' : part[0];
        const char action = actions.find(first) != std::string_view::npos
                                ? first
                                : actions[static_cast<unsigned char>(first) % actions.size()];
        switch (action) {
        case 'A':
            enrichment(parts, stand);
            break;
        case 'S':
            acid(parts, stand);
            break;
        case 'H':
            profile(parts, stand);
            break;
        case 'B':
        case 'O':
            scale(parts, action == 'O');
            break;
        default:
            break;
        }
    }
    return 0;
}
