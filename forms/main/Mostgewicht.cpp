// The must-weight scales: Oechsle and Brix, the sugar content of a must weight, and the
// refresh of the Brix field whenever the main window becomes active.
#include "THauptForm.h"
#include "about/TAboutBox.h"
#include "numbers/general_format.h"
#include "numbers/number_reader.h"

// Each statement runs in extended precision (first operand promoted, long double constants)
// and is rounded to a double once: the last digit the user sees depends on it.

double THauptForm::Oe2Brix(double Oe) {
    return toDouble((Extended(Oe) + 5.0908L) / 4.5522L);
}

double THauptForm::Brix2Oe(double Brix) {
    return toDouble(Extended(Brix) * 4.5522L - 5.0908L);
}

// 10 B + 0.0425 B^2 for B = Oe2Brix(Oe), in six statements each rounded to a double.
double THauptForm::Oe2Gl(double Oe) {
    double Lauf = Oe2Brix(Oe);
    Lauf = toDouble(Extended(Lauf) * 0.085L);
    Lauf = toDouble(Extended(Lauf) + 10.0L);
    Lauf = toDouble(Extended(Lauf) * Lauf);
    Lauf = toDouble((Extended(Lauf) - 100.0L) * 100.0L);
    return toDouble(Extended(Lauf) / 17.0L);
}

// No error handling here: an unreadable field goes to the error report before anything is
// written, so the other field keeps its text.
void THauptForm::BrixKmwOe(const std::string& Feld) {
    if (Feld == "Oe")
        BrixEdit.SetText(formatGeneral(Oe2Brix(readDouble(MostgewichtEdit.Text()))));
    else if (Feld == "Brix")
        MostgewichtEdit.SetText(formatGeneral(Brix2Oe(readDouble(BrixEdit.Text()))));
}

void THauptForm::HauptFormActivate(TObject*) {
    BrixKmwOe("Oe");
    StatusBar.SetSimpleText(AboutBox->Version.Caption());
}
