/*
 * Checks that ReadMeasuredTable turns pasted or loaded text into pairs of volume and pH, and that
 * a table it cannot read is refused whole, with a French message naming the line at fault. The
 * accepted inputs cover the separators, decimal marks, line ends and byte-order marks that
 * exporters write. Each test walks an array of named cases under SCOPED_TRACE, so a failure names
 * its case. Rows builds tables of a chosen length to probe the point limit from both sides, and
 * MeasuredLegendText is checked for its wording of the counts.
 */
#include "titration/measuredpoints.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace titration;

namespace {

// One accepted input: the name shown in the failure trace, the raw text, and the points expected
// in order. The text is a std::string sized explicitly where needed, so it can hold NUL bytes, as
// the UTF-16 case does.
struct GoodTable {
    const char *name;
    std::string text;
    std::vector<MeasuredPoint> points;
};

TEST(ReadMeasuredTable, ReadsWhatSpreadsheetsAndLoggersWrite)
{
    // In the exponent case "-0" reads as 0 and "1e-400" reads as 0. A number too small to
    // represent is accepted as 0, while one too large is refused (see
    // RefusesANumberTooLargeNamingItsLine).
    const GoodTable cases[] = {
        {"semicolons, decimal commas, header", "V (mL);pH\n0;2,9\n5,5;4,75\n10;8,3\n",
         {{0, 2.9}, {5.5, 4.75}, {10, 8.3}}},
        {"semicolons, decimal points, no header", "0;2.9\n5.5;4.75", {{0, 2.9}, {5.5, 4.75}}},
        {"tabs, decimal commas, CRLF", "V\tpH\r\n1,5\t3,25\r\n2\t3,5\r\n", {{1.5, 3.25}, {2, 3.5}}},
        {"commas, decimal points, blanks", "V (mL), pH\n 1.5 , 3.25 \n2,3.5\n", {{1.5, 3.25}, {2, 3.5}}},
        {"quoted cells with decimal commas", "\"V (mL)\",\"pH\"\n\"1,5\",\"3,25\"\n", {{1.5, 3.25}}},
        {"empty lines and rows of empty cells", "\n\nV;pH\n\n1;3\n;;\n\n2;4\n\n", {{1, 3}, {2, 4}}},
        {"exponent and sign", "1,5E1;+7\n2e-1;0,5e-0\n-0;1e-400\n", {{15, 7}, {0.2, 0.5}, {0, 0}}},
        // One pair a line with blanks between, as acquisition programs and web pages give it.
        {"blanks, decimal commas", "0 0,99\n1 1,08\n", {{0, 0.99}, {1, 1.08}}},
        {"runs of blanks, a header", "V (mL)   pH\n  0    0,99  \n10   7\n", {{0, 0.99}, {10, 7}}},
        {"blanks, decimal points, quoted", "\"V\" \"pH\"\n\"1.5\" \"3,25\"\n", {{1.5, 3.25}}},
        {"a header with a digit", "V1 (mL);pH\n1;3\n", {{1, 3}}},
        {"a header written by an older spreadsheet", "Volume vers\xE9 (mL);pH\n1;3\n", {{1, 3}}},
        {"the ends of the pH scale", "0;0\n1;14\n", {{0, 0}, {1, 14}}},
        {"old Mac line ends", "V;pH\r1;3\r2;4", {{1, 3}, {2, 4}}},
        {"this window's export: columns after the pH ignored",
         "V (mL);pH;dpH/dV (mL⁻¹);% CH3COOH;% CH3COO-\n0,5;3,5;;90;10\n1;3,9;0,8;80;20\n", {{0.5, 3.5}, {1, 3.9}}},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFV (µL);pH\n1;3\n", {{1, 3}}},
        {"UTF-16 with a byte-order mark", std::string("\xFF\xFEV\0\t\0p\0H\0\n\0001\0,\0005\0\t\0003\0\n\0", 24),
         {{1.5, 3}}},
    };
    for (const GoodTable &c : cases) {
        SCOPED_TRACE(c.name);
        const MeasuredTable table = ReadMeasuredTable(c.text);
        // ASSERT leaves the whole test at the first refused case and prints the reader's message.
        // Comparing sizes before the loop keeps the indexing inside table.points.
        ASSERT_TRUE(table.Read()) << table.error;
        ASSERT_EQ(table.points.size(), c.points.size());
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            // EXPECT_DOUBLE_EQ allows a few units in the last place, so "5,5" read from text
            // matches the literal 5.5. The streamed index names the row that differs.
            EXPECT_DOUBLE_EQ(table.points[i].V, c.points[i].V) << i;
            EXPECT_DOUBLE_EQ(table.points[i].pH, c.points[i].pH) << i;
        }
    }
}

// One refused input with its full expected message. The text is compared whole, so any change of
// wording in the reader must be made here too.
struct BadTable {
    const char *name;
    std::string text;
    std::string error;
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
        // The first line is a header only when it holds no number.
        {"a first line holding a number", "1 mL;3\n", "Ligne 1 : « 1 mL » n'est pas un volume en mL."},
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
         "Le fichier n'est pas un tableau de texte : il contient des caractères de contrôle (ligne 1). Depuis le "
         "tableur, enregistrez les mesures au format CSV."},
        {"a control character on line 3", "V;pH\r\n1;3\r2\x0B;4\n",
         "Le fichier n'est pas un tableau de texte : il contient des caractères de contrôle (ligne 3). Depuis le "
         "tableur, enregistrez les mesures au format CSV."},
        {"bytes that are no characters", "\x89\xAB\xCD\xEF garbage \xF8\xFF\xFE\x80\x90\xA0",
         "Le fichier n'est pas un tableau de texte : la plupart de ses octets ne sont pas des caractères. Depuis "
         "le tableur, enregistrez les mesures au format CSV."},
        {"UTF-16 without a byte-order mark", std::string("V\0;\0p\0H\0\n\0001\0;\0003\0\n\0", 18),
         "Le fichier semble codé en UTF-16 : enregistrez-le en UTF-8 (par exemple « CSV UTF-8 » dans le "
         "tableur), puis chargez-le de nouveau."},
        {"the same, big end first", std::string("\0V\0;\0p\0H\0\n\0001\0;\0003\0\n", 18),
         "Le fichier semble codé en UTF-16 : enregistrez-le en UTF-8 (par exemple « CSV UTF-8 » dans le "
         "tableur), puis chargez-le de nouveau."},
        // One column, with or without a header: two are needed.
        {"a header of one column", "pH\n0,99\n1,08\n",
         "Ligne 1 : le tableau n'a qu'une colonne ; il faut deux colonnes, le volume V (mL) puis le pH."},
        {"a first line of one column", "\n7\n8\n",
         "Ligne 2 : le tableau n'a qu'une colonne ; il faut deux colonnes, le volume V (mL) puis le pH."},
        // Values no measure gives.
        {"a pH above 14", "V;pH\n0;3\n1;25\n", "Ligne 3 : le pH « 25 » n'est pas compris entre 0 et 14."},
        {"a pH below 0", "0;-0,5\n", "Ligne 1 : le pH « -0,5 » n'est pas compris entre 0 et 14."},
        {"a negative volume", "V;pH\n-3;4\n", "Ligne 2 : le volume « -3 » est négatif."},
        {"decimal commas read as separators", "0,99\n1,08\n",
         "Ligne 1 : le pH « 99 » n'est pas compris entre 0 et 14. Si ses virgules sont des virgules décimales, "
         "séparez les colonnes par « ; »."},
        // A line that uses another separator than the table's.
        {"a tab in a table of semicolons", "V;pH\n1;3\n5\t4,8\n",
         "Ligne 3 : cette ligne sépare ses colonnes par une tabulation, alors que le tableau les sépare par « ; »."},
        {"blanks in a table of semicolons", "V;pH\n1;3\n5 4,8\n",
         "Ligne 3 : cette ligne sépare ses colonnes par des espaces, alors que le tableau les sépare par « ; »."},
        {"a header of tabs in a table of semicolons", "V\tpH\n1;3\n",
         "Ligne 1 : cette ligne sépare ses colonnes par une tabulation, alors que le tableau les sépare par « ; »."},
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

TEST(ReadMeasuredTable, RefusesANumberTooLargeNamingItsLine)
{
    // Never read as 0: the point would be drawn where nothing was measured.
    const std::string hundredThousandDigits(100000, '7');
    // The cell of a hundred thousand digits is quoted as its first 40 characters followed by "…",
    // which keeps the message short whatever the cell's length.
    const BadTable cases[] = {
        {"1e400 mL", "V;pH\n0;2,9\n1e400;4,8\n10;8,7\n",
         "Ligne 3 : « 1e400 » est un nombre trop grand pour être un volume en mL."},
        {"-1e400 mL", "V;pH\n-1e400;4,8\n", "Ligne 2 : « -1e400 » est un nombre trop grand pour être un volume en mL."},
        {"1e999 mL", "1e999;4,8\n", "Ligne 1 : « 1e999 » est un nombre trop grand pour être un volume en mL."},
        {"a pH of 1e400", "V;pH\n0;1e400\n", "Ligne 2 : « 1e400 » est un nombre trop grand pour être un pH."},
        {"a hundred thousand digits", "V;pH\n" + hundredThousandDigits + ";7\n",
         "Ligne 2 : « " + std::string(40, '7') + "… » est un nombre trop grand pour être un volume en mL."},
    };
    for (const BadTable &c : cases) {
        SCOPED_TRACE(c.name);
        const MeasuredTable table = ReadMeasuredTable(c.text);
        EXPECT_EQ(table.error, c.error);
        EXPECT_TRUE(table.points.empty());
    }
}

// Quoted cells are cut to 40 characters: "x" plus 39 quotes, then "…". The direction marks U+202E
// and U+2066 are dropped from the quote, so the French sentence keeps its order.
TEST(ReadMeasuredTable, QuotesAFewCharactersOfACellWithoutItsDirectionMarks)
{
    // A line of a million quotes: refused with a short message (and read in one pass, see the
    // benchmarks).
    const MeasuredTable quotes = ReadMeasuredTable("V;pH\nx" + std::string(1 << 20, '"') + ";7\n");
    EXPECT_EQ(quotes.error, "Ligne 2 : « x" + std::string(39, '"') + "… » n'est pas un volume en mL.");
    // A right-to-left override would turn the rest of the French sentence around.
    const MeasuredTable override = ReadMeasuredTable("V;pH\n1;sept\u202E ou huit\u2066\n");
    EXPECT_EQ(override.error, "Ligne 2 : « sept ou huit » n'est pas un pH.");
}

TEST(ReadMeasuredTable, NamesTheClipboardWhenTheTextComesFromIt)
{
    // std::string with an explicit length, so the NUL byte after "V;pH\n" stays in the text.
    const struct {
        std::string text;
        const char *error;
    } cases[] = {
        {std::string("V;pH\n\0\x01;7\n", 10),
         "Le texte du presse-papiers n'est pas un tableau : il contient des caractères de contrôle (ligne 2)."},
        {std::string(kMaxMeasuredTableBytes + 1, '1'),
         "Le texte du presse-papiers est trop long pour un tableau de points mesurés (plus de 4 Mo)."},
    };
    // TableOrigin::Clipboard keeps the same checks but names the clipboard's text instead of a
    // file, in both the control-character and the size message.
    for (const auto &c : cases)
        EXPECT_EQ(ReadMeasuredTable(c.text, TableOrigin::Clipboard).error, c.error);
}

// Exactly kMaxMeasuredPoints rows are accepted. The last volume is (kMaxMeasuredPoints − 1) % 25 +
// 0.5: with the limit of 10000 that the refusal message states, 9999 % 25 + 0.5 = 24.5.
TEST(ReadMeasuredTable, TakesExactlyTheLargestTable)
{
    const MeasuredTable table = ReadMeasuredTable(Rows(kMaxMeasuredPoints));
    ASSERT_TRUE(table.Read()) << table.error;
    EXPECT_EQ(table.points.size(), static_cast<std::size_t>(kMaxMeasuredPoints));
    EXPECT_DOUBLE_EQ(table.points.back().V, (kMaxMeasuredPoints - 1) % 25 + 0.5);
}

// The second argument counts the points not drawn. Only a nonzero count adds "dont … hors du
// graphique", and a count of 1 takes the singular "point".
TEST(MeasuredLegendText, CountsThePointsAndThoseNotDrawn)
{
    EXPECT_EQ(MeasuredLegendText(1, 0), "mesures (1 point)");
    EXPECT_EQ(MeasuredLegendText(12, 0), "mesures (12 points)");
    EXPECT_EQ(MeasuredLegendText(12, 3), "mesures (12 points, dont 3 hors du graphique)");
}

} // namespace
