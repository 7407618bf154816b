#include "THauptForm.h"

void THauptForm::SaeureDiffBerechnen() {}
void THauptForm::SaeureBerechnen() {}
void THauptForm::SaeureWenigerBerechnen() {}
void THauptForm::btSaeureWenigerBerechnenClick(TObject*) {}
