#include "core/numbers/shortened_figure.h"

#include <optional>

namespace kelmora {

namespace {

constexpr std::string_view kCut = "\u2026";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Group separators, if any, stand between groups of three digits: "1,234,567", not "12,5".
bool wellGrouped(const std::string& integer) {
    const auto first = integer.find(',');
    if (first == std::string::npos)
        return true;
    if (first == 0 || first > 3)
        return false;
    for (std::size_t at = first; at < integer.size(); at += 4)
        if (integer[at] != ',' || integer.size() - at < 4 ||
            integer.substr(at + 1, 3).find(',') != std::string::npos)
            return false;
    return true;
}

// A figure taken apart: "-1,234.5E+6" is "-", "1,234", "5", "E+6".
struct Figure {
    std::string sign;
    std::string integer; // with its group separators
    std::string decimals;
    std::string exponent; // with its "E" and sign, or empty
    bool point = false;
};

std::optional<Figure> takeApart(std::string_view text) {
    Figure figure;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        figure.sign = text[at++];
    while (at < text.size() && (isDigit(text[at]) || text[at] == ','))
        figure.integer += text[at++];
    if (!wellGrouped(figure.integer))
        return std::nullopt;
    if (at < text.size() && text[at] == '.') {
        figure.point = true;
        ++at;
        while (at < text.size() && isDigit(text[at]))
            figure.decimals += text[at++];
    }
    if (figure.integer.empty() && figure.decimals.empty())
        return std::nullopt;
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        const std::size_t start = at++;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        const std::size_t digits = at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        if (at == digits)
            return std::nullopt;
        figure.exponent = text.substr(start);
    }
    if (at != text.size())
        return std::nullopt;
    return figure;
}

std::string withoutSeparators(const std::string& integer) {
    std::string digits;
    for (char c : integer)
        if (c != ',')
            digits += c;
    return digits;
}

// "1.2345…E+6", "1.2…E+6", "1…E+6" for the significant digits "12345" and exponent "E+6".
void addExponentForms(std::vector<std::string>& forms, const std::string& sign,
                      const std::string& significant, const std::string& exponent) {
    for (std::size_t kept = significant.size() - 1; kept >= 2; --kept)
        forms.push_back(sign + significant[0] + "." + significant.substr(1, kept - 1) +
                        std::string(kCut) + exponent);
    forms.push_back(sign + significant[0] + std::string(kCut) + exponent);
}

} // namespace

std::vector<std::string> shortenedForms(std::string_view text) {
    const std::optional<Figure> figure = takeApart(text);
    if (!figure)
        return {};
    const Figure& f = *figure;
    const std::string cut(kCut);
    std::vector<std::string> forms;

    if (!f.exponent.empty()) {
        for (std::size_t kept = f.decimals.size(); kept-- > 1;)
            forms.push_back(f.sign + f.integer + "." + f.decimals.substr(0, kept) + cut +
                            f.exponent);
        if (!f.integer.empty())
            forms.push_back(f.sign + f.integer + cut + f.exponent);
        return forms;
    }

    const std::string digits = withoutSeparators(f.integer);
    const bool belowOne = digits.find_first_not_of('0') == std::string::npos;
    const std::size_t firstSignificant = f.decimals.find_first_not_of('0');
    // Below 1 the decimals up to the first significant one are the order of magnitude.
    const std::size_t fewestDecimals =
        belowOne && firstSignificant != std::string::npos ? firstSignificant + 1 : 1;
    for (std::size_t kept = f.decimals.size(); kept-- > fewestDecimals;)
        forms.push_back(f.sign + f.integer + "." + f.decimals.substr(0, kept) + cut);

    if (!f.integer.empty() && (!belowOne || firstSignificant == std::string::npos)) {
        if (f.point)
            forms.push_back(f.sign + f.integer + cut);
        if (digits != f.integer)
            forms.push_back(f.sign + digits + cut);
    }

    if (!belowOne) {
        const std::string integer = digits.substr(digits.find_first_not_of('0'));
        addExponentForms(forms, f.sign, integer + f.decimals,
                         "E+" + std::to_string(integer.size() - 1));
    } else if (firstSignificant != std::string::npos) {
        addExponentForms(forms, f.sign, f.decimals.substr(firstSignificant),
                         "E-" + std::to_string(firstSignificant + 1));
    }
    return forms;
}

} // namespace kelmora
