// Texts of the legend beside the percentage plot. Plain C++, no Qt.
#pragma once

#include "titration/catalogue.h"

#include <string>

namespace titration {

// pKa_n (n from 1 to kind − 1) as the legend shows it: −log10(Ka_n) rounded to 2 decimals.
double PkaValue(const CatalogueEntry &entry, int n);

// "pka = 4.75" for a pair, "pka1 = 6.37 ; pka2 = 10.32" for a diacid family, three values for a
// triacid family, "" for a strong acid or base.
std::string PkaLabelText(const CatalogueEntry &entry);

} // namespace titration
