#include "titration/catalogue.h"
#include "titration/legend.h"
#include "titration/titration.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace titration;

namespace {

const CatalogueEntry &Entry(int index)
{
    return Catalogue()[index];
}

double HAt(double pH)
{
    return std::pow(10.0, -pH);
}

} // namespace

TEST(Catalogue, SpotEntries)
{
    // Labels keep their accents (UTF-8), "H30+" is written with a zero, kinds and added forms.
    const struct {
        int index;
        const char *label;
        int kind;
        const char *form1;
        const char *form2;
        int addedForm;
    } cases[] = {
        {0, "Hydroxyde de sodium", -1, "HO-", "H30+", 0},
        {1, "Acide chlorhydrique", 1, "H30+", "HO-", 0},
        {4, "Acide benzoïque", 2, "C6H5COOH", "C6H5COO-", 0},
        {5, "Acide éthanoïque", 2, "CH3COOH", "CH3COO-", 0},
        {13, "Acide nitrique", 1, "H30+", "HO-", 0},
        {14, "Acide phosphorique", 4, "H3PO4", "H2PO4-", 0},
        {20, "Dioxyde de carbone", 3, "CO2,H2O", "HCO3-", 0},
        {27, "Ion carbonate", 3, "CO2,H2O", "HCO3-", 2},
        {28, "Ion dihydrogénophosphate", 4, "H3PO4", "H2PO4-", 1},
        {29, "Ion éthanoate", 2, "CH3COOH", "CH3COO-", 1},
        {39, "Ion phénolate", 2, "C6H5OH", "C6H5O-", 1},
        {40, "Ion phosphate", 4, "H3PO4", "H2PO4-", 3},
        {46, "Phénol", 2, "C6H5OH", "C6H5O-", 0},
    };
    ASSERT_EQ(Catalogue().size(), 47U);
    for (const auto &c : cases) {
        const CatalogueEntry &e = Entry(c.index);
        EXPECT_EQ(e.label, c.label) << c.index;
        EXPECT_EQ(e.kind, c.kind) << c.index;
        EXPECT_EQ(e.forms[1], c.form1) << c.index;
        EXPECT_EQ(e.forms[2], c.form2) << c.index;
        EXPECT_EQ(e.addedForm, c.addedForm) << c.index;
    }
    EXPECT_EQ(Entry(14).forms[4], "PO4---");
    EXPECT_EQ(Entry(5).ka[1], std::pow(10.0, -4.75));
    EXPECT_EQ(Entry(14).ka[3], std::pow(10.0, -12.4));
}

TEST(Catalogue, EveryEntryIsConsistentWithItsKind)
{
    for (int i = 0; i < kCatalogueSize; ++i) {
        const CatalogueEntry &e = Entry(i);
        SCOPED_TRACE(e.label);
        ASSERT_TRUE(e.IsStrong() || (e.kind >= 2 && e.kind <= 4));
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(e.forms[n].empty(), n > e.FormCount()) << "form " << n;
        // Constants exist exactly for the pairs of forms, and each pair is weaker than the one before.
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(e.ka[n] > 0, n < e.kind) << "Ka" << n;
        for (int n = 2; n < e.kind; ++n)
            EXPECT_LT(e.ka[n], e.ka[n - 1]);
        EXPECT_GE(e.addedForm, 0);
        EXPECT_LT(e.addedForm, e.FormCount());
    }
}

TEST(Catalogue, ProtonsReleased)
{
    // Values where the fractions are plain: h = Ka splits a pair in halves exactly (D = 2); far from
    // every pKa a single form dominates and the count is that form's rank minus the added form.
    const struct {
        int index;
        double pH;
        double expected;
        double tolerance;
    } cases[] = {
        {1, 7, 1, 0}, // a strong acid gives its proton whatever the pH
        {13, 12, 1, 0},
        {0, 3, -1, 0},         // a strong base takes one
        {5, 4.75, 0.5, 0},     // half the acetic acid has given its proton
        {29, 4.75, -0.5, 0},   // half the acetate has taken one
        {18, 0, -1, 1e-8},     // ammonia at pH 0: all NH4+ (h/Ka = 10^9.25)
        {23, 14, 1, 1e-4},     // ammonium at pH 14: nearly all NH3 (Ka/h = 10^4.75 → 1.8e-5 left)
        {14, 14, 2.975, 1e-3}, // phosphoric acid at pH 14: PO4--- with 2.5 % HPO4-- (pKa3 12.4)
        {40, 0, -2.993, 1e-3}, // phosphate at pH 0: H3PO4 with 0.7 % H2PO4- (pKa1 2.16)
        // Half-way between pKa1 and pKa2, CO2 and CO3-- are equally scarce: exactly one proton
        // lost on average, up to rounding.
        {20, 8.345, 1, 1e-9},
        {27, 8.345, -1, 1e-9}, // carbonate there has taken one
    };
    for (const auto &c : cases)
        EXPECT_NEAR(ProtonsReleased(Entry(c.index), HAt(c.pH)), c.expected, c.tolerance)
            << Entry(c.index).label << " at pH " << c.pH;
}

TEST(Catalogue, FormPercentsSumToTheWholeForEveryWeakEntry)
{
    // Each share is rounded to a float (relative error 6e-8) as it is stored: four of them summing
    // to 10 stay within 1e-5 of it.
    for (const CatalogueEntry &e : Catalogue()) {
        if (e.IsStrong())
            continue;
        for (int i = 1; i <= kPhSteps; i += 37) {
            const auto p = FormPercents(e, HAt(i * kPhStep), 0.01);
            EXPECT_NEAR(p[1] + p[2] + p[3] + p[4], 10.0, 1e-5) << e.label << " at grid " << i;
            for (int n = e.FormCount() + 1; n <= 4; ++n)
                EXPECT_EQ(p[n], 0.0F);
        }
    }
}

TEST(Catalogue, FormPercentsAtTheirPka)
{
    // At pH = pKa the two forms of that pair are equal; each is rounded to a float (5e-7 near 5).
    const struct {
        int index;
        double pH;
        int form;
    } cases[] = {{5, 4.75, 1}, {20, 6.37, 1}, {20, 10.32, 2}, {14, 2.16, 1}, {14, 7.21, 2}, {14, 12.4, 3}};
    for (const auto &c : cases) {
        const auto p = FormPercents(Entry(c.index), HAt(c.pH), 0.01);
        EXPECT_NEAR(p[c.form], p[c.form + 1], 1e-5) << Entry(c.index).label << " at pH " << c.pH;
    }
    // Strong kinds: [H3O+] and [HO-] relative to C0, not bounded by 100 %.
    const auto acid = FormPercents(Entry(1), HAt(1), 0.01);
    EXPECT_FLOAT_EQ(acid[1], 100.0F); // 0.1 mol/L of H3O+ over 0.01: 1000 %
    EXPECT_FLOAT_EQ(acid[2], 1e-10F);
    const auto base = FormPercents(Entry(0), HAt(12), 0.01);
    EXPECT_FLOAT_EQ(base[1], 10.0F);
    EXPECT_FLOAT_EQ(base[2], 1e-9F);
}

TEST(Legend, PkaLabelText)
{
    const struct {
        int index;
        const char *text;
    } cases[] = {
        {5, "pka = 4.75"},
        {14, "pka1 = 2.16 ; pka2 = 7.21 ; pka3 = 12.4"},
        {20, "pka1 = 6.37 ; pka2 = 10.32"},
        {16, "pka = 3"},
        {1, ""},
        {0, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PkaLabelText(Entry(c.index)), c.text) << Entry(c.index).label;
    EXPECT_EQ(PkaValue(Entry(17), 1), 1.05);
}

TEST(Legend, CurveLegendTextNamesBothSolutionsAndConcentrations)
{
    TitrationInputs in;
    in.solute = 5;
    in.titrant = 0;
    EXPECT_EQ(CurveLegendText(in), "Acide éthanoïque 0,01 mol/L (10 mL) par Hydroxyde de sodium 0,01 mol/L");
    in.Cb = 0.001;
    in.Vw = 20;
    in.Ct = 0.1;
    EXPECT_EQ(CurveLegendText(in),
              "Acide éthanoïque 0,001 mol/L (10 mL + 20 mL d'eau) par Hydroxyde de sodium 0,1 mol/L");
    // The smallest concentrations written as the others, never "1E-05".
    in.Cb = 0.00001;
    in.Ct = 0.0001;
    in.Vw = 0;
    EXPECT_EQ(CurveLegendText(in), "Acide éthanoïque 0,00001 mol/L (10 mL) par Hydroxyde de sodium 0,0001 mol/L");
}
