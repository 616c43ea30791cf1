/*
 * Checks the derivative drawn under a titration curve and the CSV text exported from it. A
 * hand-made five-point curve pins exact slopes and rows, and computed curves check counts,
 * finiteness and formatting. ComputeDerivative gives a central-difference slope at each inner
 * point whose two neighbours differ in volume, and keeps the largest as maximum. CurveToCsv writes
 * a header naming the solute's forms, then one row per point in curve order, with decimal commas
 * and an empty cell where no slope exists.
 */
#include "titration/curveexport.h"
#include "titration/derivative.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace titration;

namespace {

// Only the points are set; every other field of the curve keeps its default.
TitrationCurve HandCurve(const std::vector<TitrationPoint> &points)
{
    TitrationCurve curve;
    curve.points = points;
    return curve;
}

// std::getline yields no field after a trailing separator, so one empty part is added by hand:
// "a;" gives {"a", ""}, and empty text gives no part.
std::vector<std::string> Split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    if (!text.empty() && text.back() == separator)
        parts.emplace_back();
    return parts;
}

// Five points; the neighbours of the fourth (index 3) share the volume 1, so it has no slope.
const TitrationCurve kSmall = HandCurve({
    {0, 3, {0, 10, 0}},
    {0.5, 3.5, {0, 7.5F, 2.5F}},
    {1, 4, {0, 5, 5}},
    {1.5, 6, {0, 2.5F, 7.5F}},
    {1, 7, {0, 0, 10}},
});

} // namespace

TEST(ComputeDerivative, CentralDifferencesSkippingEqualVolumes)
{
    // The two end points lack a neighbour and index 3 has neighbours both at volume 1, so only
    // indices 1 and 2 get a slope.
    const Derivative d = ComputeDerivative(kSmall);
    ASSERT_EQ(d.points.size(), 2U);
    EXPECT_EQ(d.points[0].index, 1);
    EXPECT_DOUBLE_EQ(d.points[0].slope, 1.0); // (4 − 3) / (1 − 0)
    EXPECT_EQ(d.points[1].index, 2);
    EXPECT_DOUBLE_EQ(d.points[1].V, 1.0);
    EXPECT_DOUBLE_EQ(d.points[1].slope, 2.5); // (6 − 3.5) / (1.5 − 0.5)
    EXPECT_DOUBLE_EQ(d.maximum, 2.5);
    EXPECT_TRUE(d.Drawable());
}

TEST(ComputeDerivative, NothingToDrawWithoutASlope)
{
    const struct {
        const char *name;
        TitrationCurve curve;
    } cases[] = {
        {"no point", {}},
        {"two points", HandCurve({{0, 3, {}}, {1, 4, {}}})},
        {"flat", HandCurve({{0, 3, {}}, {1, 3, {}}, {2, 3, {}}})},
        {"one volume", HandCurve({{1, 3, {}}, {1, 4, {}}, {1, 5, {}}})},
    };
    for (const auto &c : cases) {
        const Derivative d = ComputeDerivative(c.curve);
        // A flat curve still has slopes, all 0, so its maximum stays 0 and it is not drawable
        // either.
        EXPECT_EQ(d.maximum, 0) << c.name;
        EXPECT_FALSE(d.Drawable()) << c.name;
    }
}

TEST(ComputeDerivative, SteepestAtTheEquivalenceOfAComputedCurve)
{
    TitrationInputs in; // HCl by NaOH, both 0.01 mol/L, 10 mL: equivalence at 10 mL
    const TitrationCurve curve = ComputeTitration(in);
    const Derivative d = ComputeDerivative(curve);
    // Every point but the two ends gets a slope, so no two neighbours on the computed grid share a
    // volume.
    ASSERT_EQ(d.points.size(), static_cast<std::size_t>(curve.pointCount() - 2));
    const DerivativePoint *steepest = nullptr;
    for (const DerivativePoint &p : d.points) {
        ASSERT_TRUE(std::isfinite(p.slope));
        if (!steepest || p.slope > steepest->slope)
            steepest = &p;
    }
    ASSERT_NE(steepest, nullptr);
    EXPECT_EQ(steepest->slope, d.maximum);
    // Grid points near pH 7 lie a few nL apart in volume: the steepest one is within 0.001 mL.
    EXPECT_NEAR(steepest->V, 10, 1e-3);
}

TEST(CurveToCsv, HeaderNamesTheFormsOfTheSolute)
{
    const struct {
        int index;
        const char *header;
    } cases[] = {
        {5, "V (mL);pH;dpH/dV (mL⁻¹);% CH3COOH;% CH3COO-"},
        {1, "V (mL);pH;dpH/dV (mL⁻¹);% H30+;% HO-"},
        {0, "V (mL);pH;dpH/dV (mL⁻¹);% HO-;% H30+"},
        {20, "V (mL);pH;dpH/dV (mL⁻¹);% CO2,H2O;% HCO3-;% CO3--"},
        {14, "V (mL);pH;dpH/dV (mL⁻¹);% H3PO4;% H2PO4-;% HPO4--;% PO4---"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CurveToCsv({}, Catalogue()[c.index]), std::string(c.header) + "\n");

    // A form holding the separator and quotes must come out as a quoted cell with its quotes
    // doubled.
    CatalogueEntry odd = Catalogue()[5];
    odd.forms[2] = "A;\"B\"";
    EXPECT_EQ(CurveToCsv({}, odd), "V (mL);pH;dpH/dV (mL⁻¹);% CH3COOH;\"% A;\"\"B\"\"\"\n");
}

TEST(CurveToCsv, RowsInCurveOrderWithDecimalCommas)
{
    const std::string csv = CurveToCsv(kSmall, Catalogue()[5]);
    // Shares are held on a scale of 10 and written as percents: 7.5 becomes 75.
    EXPECT_EQ(csv, "V (mL);pH;dpH/dV (mL⁻¹);% CH3COOH;% CH3COO-\n"
                   "0;3;;100;0\n"
                   "0,5;3,5;1;75;25\n"
                   "1;4;2,5;50;50\n"
                   "1,5;6;;25;75\n" // its neighbours share a volume: no slope
                   "1;7;;0;100\n");
}

TEST(CurveToCsv, ComputedCurveGivesOneCompleteRowPerPoint)
{
    TitrationInputs in;
    in.solute = 14; // phosphoric acid: four percentage columns
    const TitrationCurve curve = ComputeTitration(in);
    const std::string csv = CurveToCsv(curve, Catalogue()[14]);
    // The final newline is cut first, or Split would add an empty last line.
    ASSERT_EQ(csv.back(), '\n');
    const std::vector<std::string> lines = Split(csv.substr(0, csv.size() - 1), '\n');
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(curve.pointCount() + 1));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = Split(lines[i], ';');
        ASSERT_EQ(cells.size(), 7U) << lines[i];
        // Lines[0] is the header, so i == 1 is the first point: only it and the last point have an
        // empty slope cell.
        EXPECT_EQ(cells[2].empty(), i == 1 || i + 1 == lines.size()) << lines[i];
        for (const std::string &cell : cells) {
            EXPECT_EQ(cell.find('.'), std::string::npos) << lines[i];
            EXPECT_EQ(cell.find_first_of("ni"), std::string::npos) << lines[i]; // no nan, no inf
        }
    }
    // The first point of the phosphoric acid curve, at pH 2.2625: its volume to 15 digits.
    EXPECT_EQ(Split(lines[1], ';')[1], "2,2625");
    // An rfind at position 0 that returns 0 means the cell starts with these digits.
    EXPECT_EQ(Split(lines[1], ';')[0].rfind("0,0798888683", 0), 0U) << lines[1];
}
