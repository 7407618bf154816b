#include "THauptForm.h"

void THauptForm::Hefe_Laden() {}
void THauptForm::btHefeLadenClick(TObject*) {}
