// Reading a number field's text the program's way, to extended precision or a double.
#include "core/numbers/number_reader.h"

#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

#include "core/numbers/errors.h"

namespace kelmora {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The "C" locale, so that the decimal point is "." whatever the program's locale says.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

// The power of ten is formed in extended precision before it is applied, so from this
// exponent on it overflows whatever the digits before it and whatever its sign.
constexpr long firstOverflowingExponent = 4933;

} // namespace

Extended readNumber(std::string_view text) {
    if (text.size() > maxNumberText)
        throw ConvertError(std::string(text));

    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    const std::size_t start = pos;

    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    bool point = false;
    std::size_t digits = 0;
    for (; pos < text.size(); ++pos) {
        if (isDigit(text[pos]))
            ++digits;
        else if (text[pos] == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        throw ConvertError(std::string(text));

    long exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            ++pos;
        const std::size_t exponentStart = pos;
        for (; pos < text.size() && isDigit(text[pos]); ++pos) {
            // Saturates: only whether it reaches the overflow limit matters beyond that.
            if (exponent < firstOverflowingExponent)
                exponent = exponent * 10 + (text[pos] - '0');
        }
        if (pos == exponentStart)
            throw ConvertError(std::string(text));
    }
    if (pos != text.size())
        throw ConvertError(std::string(text));
    if (exponent >= firstOverflowingExponent)
        throw OverflowError();

    const std::string number(text.substr(start));
    const Extended value = strtold_l(number.c_str(), nullptr, cLocale());
    if (std::isinf(value))
        throw OverflowError();
    return value;
}

double readDouble(std::string_view text) {
    return toDouble(readNumber(text));
}

} // namespace kelmora
