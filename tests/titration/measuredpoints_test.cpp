#include "titration/measuredpoints.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace titration;

namespace {

struct GoodTable {
    const char *name;
    std::string text;
    std::vector<MeasuredPoint> points;
};

TEST(ReadMeasuredTable, ReadsWhatSpreadsheetsAndLoggersWrite)
{
    const GoodTable cases[] = {
        {"semicolons, decimal commas, header", "V (mL);pH\n0;2,9\n5,5;4,75\n10;8,3\n",
         {{0, 2.9}, {5.5, 4.75}, {10, 8.3}}},
        {"semicolons, decimal points, no header", "0;2.9\n5.5;4.75", {{0, 2.9}, {5.5, 4.75}}},
        {"tabs, decimal commas, CRLF", "V\tpH\r\n1,5\t3,25\r\n2\t3,5\r\n", {{1.5, 3.25}, {2, 3.5}}},
        {"commas, decimal points, blanks", "V (mL), pH\n 1.5 , 3.25 \n2,3.5\n", {{1.5, 3.25}, {2, 3.5}}},
        {"quoted cells with decimal commas", "\"V (mL)\",\"pH\"\n\"1,5\",\"3,25\"\n", {{1.5, 3.25}}},
        {"empty lines and rows of empty cells", "\n\nV;pH\n\n1;3\n;;\n\n2;4\n\n", {{1, 3}, {2, 4}}},
        {"exponent and sign", "1,5E1;+7\n2e-1;-0,5\n", {{15, 7}, {0.2, -0.5}}},
        {"old Mac line ends", "V;pH\r1;3\r2;4", {{1, 3}, {2, 4}}},
        {"this window's export: columns after the pH ignored",
         "V (mL);pH;dpH/dV;% CH3COOH;% CH3COO-\n0,5;3,5;;90;10\n1;3,9;0,8;80;20\n", {{0.5, 3.5}, {1, 3.9}}},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFV (µL);pH\n1;3\n", {{1, 3}}},
        {"UTF-16 with a byte-order mark", std::string("\xFF\xFEV\0\t\0p\0H\0\n\0001\0,\0005\0\t\0003\0\n\0", 24),
         {{1.5, 3}}},
    };
    for (const GoodTable &c : cases) {
        SCOPED_TRACE(c.name);
        const MeasuredTable table = ReadMeasuredTable(c.text);
        ASSERT_TRUE(table.Read()) << table.error;
        ASSERT_EQ(table.points.size(), c.points.size());
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_DOUBLE_EQ(table.points[i].V, c.points[i].V) << i;
            EXPECT_DOUBLE_EQ(table.points[i].pH, c.points[i].pH) << i;
        }
    }
}

struct BadTable {
    const char *name;
    std::string text;
    const char *error;
};

std::string Rows(int count)
{
    std::string text = "V (mL);pH\n";
    for (int i = 0; i < count; ++i)
        text += std::to_string(i % 25) + ",5;7\n";
    return text;
}

TEST(ReadMeasuredTable, RefusesABadTableWholeNamingTheLine)
{
    const BadTable cases[] = {
        {"a text cell", "V;pH\n1;3\n2;trois\n3;5\n", "Ligne 3 : « trois » n'est pas un pH."},
        {"a text volume after the header", "V;pH\n1;3\nx;4\n", "Ligne 3 : « x » n'est pas un volume en mL."},
        // The first line may be a header: any text there is taken for one.
        {"a text first line and nothing else", "1 mL;3\n",
         "Le tableau ne contient aucun point mesuré : il faut le volume V (mL) dans la première colonne et le pH "
         "dans la deuxième."},
        {"a NaN", "1;3\nNaN;4\n", "Ligne 2 : « NaN » n'est pas un volume en mL."},
        {"an infinity", "1;inf\n", "Ligne 1 : « inf » n'est pas un pH."},
        {"a unit in the cell", "0;2\n1 mL;3\n", "Ligne 2 : « 1 mL » n'est pas un volume en mL."},
        {"two decimal marks", "0;2\n1,5,5;3\n", "Ligne 2 : « 1,5,5 » n'est pas un volume en mL."},
        {"a second header", "V;pH\nV;pH\n1;3\n", "Ligne 2 : « V » n'est pas un volume en mL."},
        {"one column", "V;pH\n1;3\n2\n", "Ligne 3 : il manque le pH dans la deuxième colonne."},
        {"an empty pH", "1;3\n2;\n", "Ligne 2 : il manque le pH dans la deuxième colonne."},
        {"an empty volume", "1;3\n;4\n", "Ligne 2 : il manque le volume V (mL) dans la première colonne."},
        {"commas that may be decimals", "10,5,7,25\n",
         "Ligne 1 : les virgules y séparent-elles les colonnes ou les décimales ? Séparez les colonnes par "
         "« ; »."},
        {"a binary file", std::string("PK\x03\x04\0\0;1\n", 9),
         "Ligne 1 : le fichier n'est pas un tableau de texte (il contient des caractères de contrôle)."},
        {"a header alone",
         "V (mL);pH\n\n",
         "Le tableau ne contient aucun point mesuré : il faut le volume V (mL) dans la première colonne et le pH "
         "dans la deuxième."},
        {"nothing", "", "Le tableau ne contient aucun point mesuré : il faut le volume V (mL) dans la première "
                        "colonne et le pH dans la deuxième."},
        {"10 001 rows", Rows(kMaxMeasuredPoints + 1),
         "Ligne 10002 : le tableau dépasse 10000 points mesurés, le plus que la fenêtre trace."},
        {"more than 4 MB", std::string(kMaxMeasuredTableBytes + 1, '1'),
         "Le fichier est trop gros pour un tableau de points mesurés (plus de 4 Mo)."},
    };
    for (const BadTable &c : cases) {
        SCOPED_TRACE(c.name);
        const MeasuredTable table = ReadMeasuredTable(c.text);
        EXPECT_FALSE(table.Read());
        EXPECT_EQ(table.error, c.error);
        EXPECT_TRUE(table.points.empty()); // never half a table
    }
}

TEST(ReadMeasuredTable, TakesExactlyTheLargestTable)
{
    const MeasuredTable table = ReadMeasuredTable(Rows(kMaxMeasuredPoints));
    ASSERT_TRUE(table.Read()) << table.error;
    EXPECT_EQ(table.points.size(), static_cast<std::size_t>(kMaxMeasuredPoints));
    EXPECT_DOUBLE_EQ(table.points.back().V, (kMaxMeasuredPoints - 1) % 25 + 0.5);
}

TEST(MeasuredLegendText, CountsThePointsAndThoseNotDrawn)
{
    EXPECT_EQ(MeasuredLegendText(1, 0), "mesures (1 point)");
    EXPECT_EQ(MeasuredLegendText(12, 0), "mesures (12 points)");
    EXPECT_EQ(MeasuredLegendText(12, 3), "mesures (12 points, dont 3 hors du graphique)");
}

} // namespace
