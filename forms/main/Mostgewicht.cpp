#include "THauptForm.h"

double THauptForm::Oe2Brix(double Oe) {
    return Oe;
}
double THauptForm::Brix2Oe(double Brix) {
    return Brix;
}
double THauptForm::Oe2Gl(double Oe) {
    return Oe;
}
void THauptForm::BrixKmwOe(const std::string&) {}
void THauptForm::HauptFormActivate(TObject*) {}
