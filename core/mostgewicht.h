#pragma once
// The must-weight scales: Oechsle and Brix both ways, and the sugar content in g/l of a
// must of a given weight.
#include "core/ausgabe.h"

#include <string>

namespace kelmora {

double Oe2Brix(double Oe);
double Brix2Oe(double Brix);
double Oe2Gl(double Oe);

// The text of the Brix field for the text of the Oechsle field, and the other way round.
// An unreadable text raises its error: it goes to the error report, not to a halt.
std::string BrixText(const std::string& oechsleText);
std::string OechsleText(const std::string& brixText);

// The Brix field refreshed from the Oechsle field, as the window does when the user comes
// back to it. Nobody asked for it, so an unreadable Oechsle field is no error: it stops the
// refresh with the field's halt, and the Brix field is not written.
Ausgabe BrixAuffrischen(const std::string& oechsleText);

} // namespace kelmora
