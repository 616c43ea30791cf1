#include "titration/curveexport.h"

#include "titration/derivative.h"
#include "ui/numbers.h"

#include <vector>

namespace titration {

namespace {

constexpr char kSeparator = ';';

// A header cell holding the separator, a quote or a line break is quoted, its quotes doubled.
std::string Cell(const std::string &text)
{
    if (text.find_first_of(";\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string HeaderLine(const CatalogueEntry &solute)
{
    std::string line = "V (mL);pH;dpH/dV";
    for (int n = 1; n <= solute.FormCount(); ++n)
        line += kSeparator + Cell("% " + solute.forms[n]);
    return line + '\n';
}

} // namespace

std::string CurveToCsv(const TitrationCurve &curve, const CatalogueEntry &solute)
{
    // Slopes by row; empty text where there is none.
    std::vector<std::string> slopes(curve.points.size());
    for (const DerivativePoint &d : ComputeDerivative(curve).points)
        slopes[d.index] = num::NumberToLocalText(d.slope);

    std::string text = HeaderLine(solute);
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
        const TitrationPoint &p = curve.points[i];
        text +=
            num::NumberToLocalText(p.V) + kSeparator + num::NumberToLocalText(p.pH) + kSeparator + slopes[i];
        // Stored in tenths as floats: ×10 in single precision keeps their 7 significant digits.
        for (int n = 1; n <= solute.FormCount(); ++n)
            text += kSeparator + num::NumberToLocalText(p.percent[n] * 10.0F);
        text += '\n';
    }
    return text;
}

} // namespace titration
