// Any text typed into a number field: reading must either fail with the right error or
// give a value whose written forms read back consistently.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/numbers/errors.h"
#include "core/numbers/number_reader.h"
#include "format_checks.h"

using namespace kelmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Extended value = 0;
    try {
        value = readNumber(text);
    } catch (const ConvertError& e) {
        // A field's text never holds a NUL; what() would end there.
        if (text.find('\0') == std::string_view::npos)
            require(e.what() == "\"" + std::string(text) + "\" is an invalid float",
                    "conversion message");
        return 0;
    } catch (const OverflowError&) {
        return 0;
    }
    require(size <= 255, "over 255 characters read");
    require(std::isfinite(value), "non-finite value read");

    double stored = 0;
    try {
        stored = readDouble(text);
    } catch (const OverflowError&) {
        require(std::fabs(value) > 1.7e308L, "overflow for a value in range");
        return 0;
    }
    require(stored == static_cast<double>(value), "readDouble differs from readNumber");
    checkFormats(stored);
    return 0;
}
