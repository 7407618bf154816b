#pragma once
// The general number format: up to 17 significant digits, no grouping, exponent form
// for very small positive and very large values.
#include <string>

namespace kelmora {

std::string formatGeneral(double value);

} // namespace kelmora
