#pragma once
// Loading a yeast profile file into the first page. Hefe_Laden asks for the file with the
// dialog; the reading itself is apart so that it can be run on a given path.
#include <string>

namespace kelmora {

class THauptForm;

// Reads the profile at Pfad into the form's kept values and, once all of it is read, shows
// it on the page. Any failure ends the reading: the page then shows nothing of the file, and
// the status bar names the file and the reason. Does not empty Hefe_Descr first and does not
// recalculate.
void HefeDateiLesen(THauptForm& form, const std::string& Pfad);

} // namespace kelmora
