#include "titration/catalogue.h"

#include <cmath>

namespace titration {

namespace {

// One row of the table as a chemist writes it: pKa values rather than Ka.
struct Row {
    const char *label;
    int kind;
    std::array<const char *, 4> forms; // forms 1 to 4
    std::array<double, 3> pKa;         // pKa1 to pKa3; only the first kind - 1 are read
    int addedForm;
};

// "H30+" is written with the digit zero: it is the text the legend shows.
constexpr std::array<Row, kCatalogueSize> kRows{{
    {"Hydroxyde de sodium", -1, {"HO-", "H30+"}, {}, 0},
    {"Acide chlorhydrique", 1, {"H30+", "HO-"}, {}, 0},
    {"Acide acétylsalicylique", 2, {"C8O2H7COOH", "C8O2H7COO-"}, {3.5}, 0},
    {"Acide ascorbique", 2, {"C6H8O6", "C6H7O6-"}, {4.1}, 0},
    {"Acide benzoïque", 2, {"C6H5COOH", "C6H5COO-"}, {4.2}, 0},
    {"Acide éthanoïque", 2, {"CH3COOH", "CH3COO-"}, {4.75}, 0},
    {"Acide fluorhydrique", 2, {"HF", "F-"}, {3.17}, 0},
    {"Acide formique", 2, {"HCOOH", "HCOO-"}, {3.75}, 0},
    {"Acide hydrogénosulfate", 2, {"HSO4-", "SO4--"}, {1.9}, 0},
    {"Acide hypochloreux", 2, {"HClO", "ClO-"}, {7.3}, 0},
    {"Acide lactique", 2, {"Ac. lactique", "Ion lactate"}, {3.9}, 0},
    {"Acide méthanoïque", 2, {"HCOOH", "HCOO-"}, {3.77}, 0},
    {"Acide nitreux", 2, {"HNO2", "NO2-"}, {3.3}, 0},
    {"Acide nitrique", 1, {"H30+", "HO-"}, {}, 0},
    {"Acide phosphorique", 4, {"H3PO4", "H2PO4-", "HPO4--", "PO4---"}, {2.16, 7.21, 12.4}, 0},
    {"Acide propanoïque", 2, {"C2H5COOH", "C2H5COO-"}, {4.87}, 0},
    {"Acide salicylique", 2, {"acide salicylique", "ion salicylate"}, {3}, 0},
    {"Acide sulfamique", 2, {"NH2SO3H", "NH2SO3-"}, {1.05}, 0},
    {"Ammoniac", 2, {"NH4+", "NH3"}, {9.25}, 1},
    {"Aniline", 2, {"C6H5NH3+", "C6H5NH2"}, {4.62}, 1},
    {"Dioxyde de carbone", 3, {"CO2,H2O", "HCO3-", "CO3--"}, {6.37, 10.32}, 0},
    {"Dioxyde de soufre", 3, {"SO2,H2O", "HSO3-", "SO3--"}, {1.76, 7.2}, 0},
    {"Ion acétylsalicylate", 2, {"C8O2H7COOH", "C8O2H7COO-"}, {3.5}, 1},
    {"Ion ammonium", 2, {"NH4+", "NH3"}, {9.25}, 0},
    {"Ion anilinium", 2, {"C6H5NH3+", "C6H5NH2"}, {4.62}, 0},
    {"Ion ascorbate", 2, {"C6H8O6", "C6H7O6-"}, {4.1}, 1},
    {"Ion benzoate", 2, {"C6H5COOH", "C6H5COO-"}, {4.2}, 1},
    {"Ion carbonate", 3, {"CO2,H2O", "HCO3-", "CO3--"}, {6.37, 10.32}, 2},
    {"Ion dihydrogénophosphate", 4, {"H3PO4", "H2PO4-", "HPO4--", "PO4---"}, {2.16, 7.21, 12.4}, 1},
    {"Ion éthanoate", 2, {"CH3COOH", "CH3COO-"}, {4.75}, 1},
    {"Ion fluorure", 2, {"HF", "F-"}, {3.17}, 1},
    {"Ion formiate", 2, {"HCOOH", "HCOO-"}, {3.75}, 1},
    {"Ion hydrogénocarbonate", 3, {"CO2,H2O", "HCO3-", "CO3--"}, {6.37, 10.32}, 1},
    {"Ion hydrogénosulfite", 3, {"SO2,H2O", "HSO3-", "SO3--"}, {1.76, 7.2}, 1},
    {"Ion hypochlorite", 2, {"HClO", "ClO-"}, {7.3}, 1},
    {"Ion lactate", 2, {"Ac. lactique", "Ion lactate"}, {3.9}, 1},
    {"Ion méthanoate", 2, {"HCOOH", "HCOO-"}, {3.77}, 1},
    {"Ion monohydrogénophosphate", 4, {"H3PO4", "H2PO4-", "HPO4--", "PO4---"}, {2.16, 7.21, 12.4}, 2},
    {"Ion nitrite", 2, {"HNO2", "NO2-"}, {3.3}, 1},
    {"Ion phénolate", 2, {"C6H5OH", "C6H5O-"}, {9.95}, 1},
    {"Ion phosphate", 4, {"H3PO4", "H2PO4-", "HPO4--", "PO4---"}, {2.16, 7.21, 12.4}, 3},
    {"Ion propanoate", 2, {"C2H5COOH", "C2H5COO-"}, {4.87}, 1},
    {"Ion salicylate", 2, {"acide salicylique", "ion salicylate"}, {3}, 1},
    {"Ion sulfamate", 2, {"NH2SO3H", "NH2SO3-"}, {1.05}, 1},
    {"Ion sulfate", 2, {"HSO4-", "SO4--"}, {1.9}, 1},
    {"Ion sulfite", 3, {"SO2,H2O", "HSO3-", "SO3--"}, {1.76, 7.2}, 2},
    {"Phénol", 2, {"C6H5OH", "C6H5O-"}, {9.95}, 0},
}};

CatalogueEntry MakeEntry(const Row &row)
{
    CatalogueEntry entry;
    entry.label = row.label;
    entry.kind = row.kind;
    entry.addedForm = row.addedForm;
    for (int n = 1; n <= entry.FormCount(); ++n)
        entry.forms[n] = row.forms[n - 1];
    // Ka = 10^(-pKa); a strong kind keeps its constants at 0.
    for (int n = 1; n < entry.kind; ++n)
        entry.ka[n] = std::pow(10.0, -row.pKa[n - 1]);
    return entry;
}

// Total concentration of the family over that of its least protonated form:
//   kind 2: D = 1 + h/Ka1
//   kind 3: D = 1 + h/Ka2 + h²/(Ka1·Ka2)
//   kind 4: D = 1 + h/Ka3 + h²/(Ka2·Ka3) + h³/(Ka1·Ka2·Ka3)
double FamilyDenominator(const CatalogueEntry &e, double h)
{
    const auto &ka = e.ka;
    switch (e.kind) {
    case 2:
        return 1 + h / ka[1];
    case 3:
        return 1 + h / ka[2] + h * h / (ka[1] * ka[2]);
    case 4:
        return 1 + h / ka[3] + h * h / (ka[2] * ka[3]) + h * h * h / (ka[1] * ka[2] * ka[3]);
    default:
        return 1;
    }
}

} // namespace

TitrationCatalogue FillCatalogue()
{
    TitrationCatalogue catalogue;
    for (int i = 0; i < kCatalogueSize; ++i)
        catalogue[i] = MakeEntry(kRows[i]);
    return catalogue;
}

const TitrationCatalogue &Catalogue()
{
    static const TitrationCatalogue catalogue = FillCatalogue();
    return catalogue;
}

// Mean number of protons the family has lost relative to form 1 (the sum over forms of rank − 1
// times the form's fraction), counted from the form the species was introduced in:
//   kind 2: 1/D − addedForm
//   kind 3: (2 + h/Ka2)/D − addedForm
//   kind 4: (3 + 2h/Ka3 + h²/(Ka2·Ka3))/D − addedForm
// A strong acid gives its proton whatever h (+1); a strong base takes one (−1).
double ProtonsReleased(const CatalogueEntry &e, double h)
{
    const auto &ka = e.ka;
    const double d = FamilyDenominator(e, h);
    switch (e.kind) {
    case 1:
        return 1;
    case -1:
        return -1;
    case 2:
        return 1 / d - e.addedForm;
    case 3:
        return (2 + h / ka[2]) / d - e.addedForm;
    case 4:
        return (3 + 2 * h / ka[3] + h * h / (ka[2] * ka[3])) / d - e.addedForm;
    default:
        return 0;
    }
}

// Fractions in tenths (10 = 100 %), each rounded to single precision as it is stored:
//   strong acid: 10·h/c0, 10·(Ke/h)/c0; strong base: the same two swapped
//   kind 2: 10·(1 − 1/D), 10/D
//   kind 3: 10·h²/(D·Ka1·Ka2), 10·h/(D·Ka2), 10/D
//   kind 4: p1 = 10/(1 + Ka1/h + Ka1·Ka2/h² + Ka1·Ka2·Ka3/h³), then p(n+1) = p(n)·Ka(n)/h, each
//           from the single-precision value of the one before.
std::array<float, 5> FormPercents(const CatalogueEntry &e, double h, double c0)
{
    const auto &ka = e.ka;
    const double d = FamilyDenominator(e, h);
    std::array<float, 5> p{};
    switch (e.kind) {
    case 1:
        p[1] = static_cast<float>(10 * h / c0);
        p[2] = static_cast<float>(10 * (Ke / h) / c0);
        break;
    case -1:
        p[1] = static_cast<float>(10 * (Ke / h) / c0);
        p[2] = static_cast<float>(10 * h / c0);
        break;
    case 2:
        p[1] = static_cast<float>(10 * (1 - 1 / d));
        p[2] = static_cast<float>(10 / d);
        break;
    case 3:
        p[1] = static_cast<float>(10 * h * h / (d * ka[1] * ka[2]));
        p[2] = static_cast<float>(10 * h / (d * ka[2]));
        p[3] = static_cast<float>(10 / d);
        break;
    case 4:
        p[1] = static_cast<float>(
            10 / (1 + ka[1] / h + ka[1] * ka[2] / (h * h) + ka[1] * ka[2] * ka[3] / (h * h * h)));
        for (int n = 2; n <= 4; ++n)
            p[n] = static_cast<float>(static_cast<double>(p[n - 1]) * ka[n - 1] / h);
        break;
    default:
        break;
    }
    return p;
}

} // namespace titration
