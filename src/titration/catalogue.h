// The acids and bases the titration window offers, and the chemistry of one species at a given
// [H3O+]: how many protons it has released and how its forms share it. Plain C++, no Qt.
//
// Indices written [1..n] below follow the chemist's numbering of forms and constants (form 1 is the
// most protonated, Ka1 belongs to the pair form 1 / form 2); slot 0 of those arrays is unused.
#pragma once

#include <array>
#include <string>

namespace titration {

// Ionic product of water, (mol/L)^2. 10^-14 written as a literal: it is the same double as
// std::pow(10.0, -14.0).
constexpr double Ke = 1e-14;

constexpr int kCatalogueSize = 47; // entries, indexed from 0 in the order of both selection lists

// One species of the catalogue.
struct CatalogueEntry {
    std::string label;                // text of the selection lists (UTF-8, accents included)
    int kind = 0;                     // -1 strong base, +1 strong acid, 2/3/4 weak family of that many forms
    std::array<std::string, 5> forms; // [1..FormCount()] formula texts for the legend, most protonated first;
                                      // strong kinds: [1] the water ion the species brings, [2] the other one
    std::array<double, 4> ka{};       // [1..kind-1] acidity constants, mol/L; 0 where the kind has none
    int addedForm = 0;                // protons lost relative to form 1 by the form introduced (strong: 0)

    bool IsStrong() const { return kind == 1 || kind == -1; }
    // Forms that have a percentage curve: the two water ions for a strong kind, every form otherwise.
    int FormCount() const { return IsStrong() ? 2 : kind; }
};

using TitrationCatalogue = std::array<CatalogueEntry, kCatalogueSize>;

// The 47 entries in list order, each Ka computed as 10^(-pKa).
TitrationCatalogue FillCatalogue();

// The same table, built on first use and never changed afterwards.
const TitrationCatalogue &Catalogue();

// Moles of protons that one mole of the species, introduced in its addedForm, has given to the
// water when [H3O+] = h mol/L; negative when it has taken protons from the water.
double ProtonsReleased(const CatalogueEntry &entry, double h);

// Share of each form of the species at [H3O+] = h, in tenths of the full scale (10 is 100 %), as
// stored in a curve point: [1..FormCount()] meaningful, the rest 0. For a strong kind the two values
// are [its water ion] and [the other water ion] relative to c0 (mol/L), and may exceed 10.
std::array<float, 5> FormPercents(const CatalogueEntry &entry, double h, double c0);

} // namespace titration
