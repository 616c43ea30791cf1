// Texts of the legend beside the percentage plot. Plain C++, no Qt.
#pragma once

#include "titration/catalogue.h"
#include "titration/titration.h"

#include <string>

namespace titration {

// pKa_n (n from 1 to kind − 1) as the legend shows it: −log10(Ka_n) rounded to 2 decimals.
double PkaValue(const CatalogueEntry &entry, int n);

// "pka = 4.75" for a pair, "pka1 = 6.37 ; pka2 = 10.32" for a diacid family, three values for a
// triacid family, "" for a strong acid or base.
std::string PkaLabelText(const CatalogueEntry &entry);

// A curve named for the legend of the pH plot, so that kept curves can be told apart:
// "Acide éthanoïque 0,01 mol/L (10 mL) par Hydroxyde de sodium 0,01 mol/L", with
// " + 20 mL d'eau" inside the brackets when water was added.
std::string CurveLegendText(const TitrationInputs &inputs);

} // namespace titration
