// The titration curve as a table for a spreadsheet, so that a teacher can set it beside the
// measurements of a class. Plain C++, no Qt: the window only writes the text to a file.
#pragma once

#include "titration/catalogue.h"
#include "titration/titration.h"
#include "ui/datatable.h"

#include <string>

namespace titration {

// UTF-8 text, one line per row ending with "\n", cells separated by ";" with decimal commas (what a
// French spreadsheet reads as numbers). Header: "V (mL);pH;dpH/dV (mL⁻¹)" then "% <form>" for each
// form of the solute that has a curve. One row per curve point in the curve's order; the dpH/dV
// cell is empty where the slope is undefined (first and last points, neighbours at the same
// volume). Percentages are written in percent.
table::Table CurveTable(const TitrationCurve &curve, const CatalogueEntry &solute);
std::string CurveToCsv(const TitrationCurve &curve, const CatalogueEntry &solute);

} // namespace titration
