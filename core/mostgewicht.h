#pragma once
// The must-weight scales: Oechsle and Brix both ways, and the sugar content in g/l of a
// must of a given weight.
#include <string>

namespace kelmora {

double Oe2Brix(double Oe);
double Brix2Oe(double Brix);
double Oe2Gl(double Oe);

// The text of the Brix field for the text of the Oechsle field, and the other way round.
// An unreadable text raises its error: it goes to the error report, not to a halt.
std::string BrixText(const std::string& oechsleText);
std::string OechsleText(const std::string& brixText);

} // namespace kelmora
