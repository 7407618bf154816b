#include "THauptForm.h"

void THauptForm::Berechnen() {}
void THauptForm::btBerechnenClick(TObject*) {}
void THauptForm::btBrixClick(TObject*) {}
void THauptForm::btOechsleClick(TObject*) {}
