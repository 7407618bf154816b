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

template <class Reader>
auto lese(Ausgabe& ausgabe, const std::string& feld, const std::string& text, Reader read) {
    try {
        auto wert = read(text);
        ausgabe.gelesen.push_back(feld);
        return wert;
    } catch (const ConvertError&) {
        throw FeldHalt{
            {mitDezimalkomma(text) ? Haltgrund::Dezimalkomma : Haltgrund::KeineZahl, feld, text}};
    } catch (const OverflowError&) {
        throw FeldHalt{{Haltgrund::AusserhalbBereich, feld, text}};
    }
}

} // namespace

Extended leseZahl(Ausgabe& ausgabe, const std::string& feld, const std::string& text) {
    return lese(ausgabe, feld, text, [](const std::string& t) { return readNumber(t); });
}

double leseDouble(Ausgabe& ausgabe, const std::string& feld, const std::string& text) {
    return lese(ausgabe, feld, text, [](const std::string& t) { return readDouble(t); });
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
