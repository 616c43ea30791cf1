#include "titration/curveexport.h"

#include "titration/derivative.h"

namespace titration {

table::Table CurveTable(const TitrationCurve &curve, const CatalogueEntry &solute)
{
    table::Table data;
    table::Column &volume = data.Add("V (mL)");
    table::Column &pH = data.Add("pH");
    table::Column &slope = data.Add("dpH/dV (mL⁻¹)"); // pH units per mL
    for (const TitrationPoint &p : curve.points) {
        volume.numbers.push_back(p.V);
        pH.numbers.push_back(p.pH);
    }
    // Slopes by row; no value where there is none.
    slope.numbers.assign(curve.points.size(), table::kNoValue);
    for (const DerivativePoint &d : ComputeDerivative(curve).points)
        slope.numbers[d.index] = d.slope;
    // Stored in tenths as floats: ×10 in single precision keeps their 7 significant digits.
    for (int n = 1; n <= solute.FormCount(); ++n) {
        table::Column &percent = data.Add("% " + solute.forms[n], true);
        for (const TitrationPoint &p : curve.points)
            percent.numbers.push_back(p.percent[n] * 10.0F);
    }
    return data;
}

std::string CurveToCsv(const TitrationCurve &curve, const CatalogueEntry &solute)
{
    return table::ToText(CurveTable(curve, solute), ';');
}

} // namespace titration
