/*
 * Builds the legend texts from catalogue entries and titration inputs. Kind 2 gets one pKa, kinds
 * 3 and 4 get two or three, and any other kind gets an empty label.
 */
#include "titration/legend.h"

#include "ui/numbers.h"

#include <cmath>

namespace titration {

// pKa_n = RoundHalfEven(−ln(Ka_n)/ln(10), 2): rounding hides the last bits lost in 10^(−pKa).
double PkaValue(const CatalogueEntry &entry, int n)
{
    // Ka is read from index n, so entries hold Ka from index 1. For example, Ka = 1.8e-5 gives
    // 4.7447, shown as 4.74.
    return num::RoundHalfEven(-std::log(entry.ka[n]) / std::log(10.0), 2);
}

std::string PkaLabelText(const CatalogueEntry &entry)
{
    if (entry.kind == 2)
        return "pka =" + num::NumberToText(PkaValue(entry, 1));
    if (entry.kind != 3 && entry.kind != 4)
        return "";
    std::string text = "pka1 =" + num::NumberToText(PkaValue(entry, 1)) + " ; " +
                       "pka2 =" + num::NumberToText(PkaValue(entry, 2));
    if (entry.kind == 4)
        text += " ; pka3 =" + num::NumberToText(PkaValue(entry, 3));
    return text;
}

std::string CurveLegendText(const TitrationInputs &inputs)
{
    const auto label = [](int index) {
        // An index outside the catalogue shows "?" instead of reading past the table.
        return index >= 0 && index < kCatalogueSize ? Catalogue()[index].label : std::string("?");
    };
    // One way of writing for every number, "0,00001 mol/L" beside "0,0001 mol/L".
    const auto number = [](double value) { return num::NumberToPlainLocalText(value); };
    std::string sample = number(inputs.Vp) + " mL";
    // Water is named only when Vw is positive, so zero leaves the sample volume alone in the
    // brackets.
    if (inputs.Vw > 0)
        sample += " + " + number(inputs.Vw) + " mL d'eau";
    return label(inputs.solute) + " " + number(inputs.Cb) + " mol/L (" + sample + ") par " + label(inputs.titrant) +
           " " + number(inputs.Ct) + " mol/L";
}

} // namespace titration
