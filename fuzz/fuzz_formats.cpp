// Every finite double, given as its 8 bytes, through both formats.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "format_checks.h"

using namespace kelmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size != sizeof(double))
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) // arithmetic never hands the formats these
        return 0;
    checkFormats(value);
    return 0;
}
