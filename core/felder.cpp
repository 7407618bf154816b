// Reading a field's number, and the halt that names the field and why it could not be read.
#include "core/felder.h"

#include "core/numbers/errors.h"
#include "core/numbers/number_reader.h"

#include <algorithm>

namespace kelmora {

namespace {

// A number written the German way: with "," where the program wants ".".
bool mitDezimalkomma(std::string text) {
    if (text.find(',') == std::string::npos)
        return false;
    std::replace(text.begin(), text.end(), ',', '.');
    try {
        readNumber(text);
        return true;
    } catch (const KelmoraError&) {
        return false;
    }
}

template <class Reader> auto lese(Ausgabe& ausgabe, const Feld& feld, Reader read) {
    try {
        auto wert = read(feld.text);
        ausgabe.gelesen.push_back(feld.id);
        return wert;
    } catch (const ConvertError&) {
        throw FeldHalt{{mitDezimalkomma(feld.text) ? Haltgrund::Dezimalkomma : Haltgrund::KeineZahl,
                        feld.id, feld.text}};
    } catch (const OverflowError&) {
        throw FeldHalt{{Haltgrund::AusserhalbBereich, feld.id, feld.text}};
    }
}

} // namespace

Extended leseZahl(Ausgabe& ausgabe, const Feld& feld) {
    return lese(ausgabe, feld, [](const std::string& t) { return readNumber(t); });
}

double leseDouble(Ausgabe& ausgabe, const Feld& feld) {
    return lese(ausgabe, feld, [](const std::string& t) { return readDouble(t); });
}

Halt haltAus(std::exception_ptr fehler) {
    try {
        std::rethrow_exception(fehler);
    } catch (const FeldHalt& halt) {
        return halt.halt;
    } catch (const OverflowError&) {
        return {Haltgrund::ErgebnisZuGross, "", ""};
    } catch (...) {
        return {Haltgrund::Rechenfehler, "", ""};
    }
}

std::optional<std::string> Ausgabe::text(const std::string& feld) const {
    for (auto it = texte.rbegin(); it != texte.rend(); ++it)
        if (it->first == feld)
            return it->second;
    return std::nullopt;
}

} // namespace kelmora
