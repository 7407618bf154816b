#pragma once
// Reading a yeast profile file: line 1 the strain's name, then the minimum and the maximum
// alcohol tolerance in vol% (anything after the number and a blank is skipped), then the
// description, whose lines are joined without a separator.
#include "core/ausgabe.h"
#include "core/rechenstand.h"

#include <string>

namespace kelmora {

// Reads the profile at `Pfad` into Hefe_Name, AlkTolMin, AlkTolMax and Hefe_Descr and, once
// all of it is read, gives the texts of LabelHefe, AlkTolMinEdit, AlkTolMaxEdit and
// HefenDescr. Any failure ends the reading with its reason as the halt: then no text is
// given, and the variables read so far keep their new values. Does not empty Hefe_Descr
// first.
Ausgabe HefeDateiLesen(const std::string& Pfad, Rechenstand& stand);

} // namespace kelmora
