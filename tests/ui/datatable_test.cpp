/*
 * Checks the table text module against fixed examples. NumberCell is expected to write a double
 * with a decimal comma, only the digits needed to read it back, a power of ten for values far from
 * 1, and an empty cell for NaN or infinity. ToText joins columns with the separator it is given,
 * quoting a cell that holds the separator, a quote or a tab, and doubling any quote inside it.
 * Recorder keeps at most a set number of the newest rows and counts the ones it dropped.
 * tabletext::ExpectReadsBack is handed several of these tables to check that their text reads
 * back.
 */
#include "ui/datatable.h"

#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "tabletext.h"

using table::Table;

TEST(DataTable, NumbersAsAFrenchSpreadsheetReadsThem)
{
    const struct {
        double value;
        const char *cell;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {2.5, "2,5"},
        {-7, "-7"},
        {100000, "100000"},           // a count of nuclei, not "1e+05"
        {0.1 + 0.2, "0,30000000000000004"}, // every digit the double holds, no more
        {1.0 / 3, "0,3333333333333333"},
        {6.674e-11, "6,674e-11"},     // far from 1: a power of ten
        {1e300, "1e+300"},
        {std::numeric_limits<double>::quiet_NaN(), ""},
        {std::numeric_limits<double>::infinity(), ""},
        {-std::numeric_limits<double>::infinity(), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(table::NumberCell(c.value), c.cell) << c.value;
    // The float overload prints 0.1F as 0,1 and not as the longer digits of the double it widens
    // to.
    EXPECT_EQ(table::NumberCell(0.1F), "0,1"); // a float's digits, not its double's
}

TEST(DataTable, FileAndClipboardTextsOfATable)
{
    Table data;
    data.Add("t (s)").numbers = {0, 0.5, 1};
    data.Add("N").numbers = {1000, 870, table::kNoValue};
    // This column has two texts for three rows, so its third cell is empty.
    data.Add("élément; \"nom\"").texts = {"L1", "a\tb"};
    EXPECT_EQ(table::ToText(data, ';'), "t (s);N;\"élément; \"\"nom\"\"\"\n"
                                        "0;1000;L1\n"
                                        "0,5;870;\"a\tb\"\n"
                                        "1;;\n");
    EXPECT_EQ(table::ToText(data, '\t'), "t (s)\tN\t\"élément; \"\"nom\"\"\"\n"
                                         "0\t1000\tL1\n"
                                         "0,5\t870\t\"a\tb\"\n"
                                         "1\t\t\n");
    tabletext::ExpectReadsBack(data);
    // An empty table still gives one line: an empty header.
    EXPECT_EQ(table::ToText(Table(), ';'), "\n");
}

TEST(DataTable, RandomDoublesComeBackExactly)
{
    // The fixed seed gives the same 2000 values on every run.
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> exponent(-30, 30);
    Table data;
    table::Column &wide = data.Add("x (m)");
    table::Column &floats = data.Add("% A", true);
    for (int i = 0; i < 2000; ++i) {
        // Magnitudes from 1e-30 to 1e30, with alternating signs.
        wide.numbers.push_back((i % 2 ? -1 : 1) * std::pow(10.0, exponent(random)));
        floats.numbers.push_back(static_cast<float>(i * 0.37F));
    }
    tabletext::ExpectReadsBack(data);
}

TEST(Recorder, KeepsTheLastRowsAndSaysHowManyWentFirst)
{
    table::Recorder recorder({"t (s)", "N"}, 3);
    EXPECT_TRUE(recorder.ToTable().Empty());
    recorder.Add({0, 10});
    // A short row leaves its missing cells empty.
    recorder.Add({1}); // a missing value is an empty cell
    EXPECT_EQ(table::ToText(recorder.ToTable(), ';'), "t (s);N\n0;10\n1;\n");

    for (int t = 2; t <= 6; ++t)
        recorder.Add({double(t), double(10 - t), 99});
    EXPECT_EQ(recorder.RowCount(), 3U);
    EXPECT_EQ(recorder.DroppedRows(), 4U);
    const Table kept = recorder.ToTable();
    EXPECT_EQ(table::ToText(kept, ';'),
              "# les 4 premières lignes ont été écartées : seules les 3 dernières sont gardées\n"
              "t (s);N\n4;6\n5;5\n6;4\n");
    tabletext::ExpectReadsBack(kept);

    // After Clear the header is still written.
    recorder.Clear();
    EXPECT_TRUE(recorder.Empty());
    EXPECT_EQ(table::ToText(recorder.ToTable(), ';'), "t (s);N\n");
}

TEST(Recorder, AFullRecorderTakesItsRowsRoomAndNoMore)
{
    table::Recorder recorder({"t (s)", "x (m)", "y (m)", "v (m/s)", "F (N)"});
    for (std::size_t i = 0; i < table::kMaxRows + 1234; ++i)
        recorder.Add({double(i), 1, 2, 3, 4});
    EXPECT_EQ(recorder.RowCount(), table::kMaxRows);
    EXPECT_EQ(recorder.DroppedRows(), 1234U);
    // kMaxRows + 1234 rows went in, so the oldest row kept is the one with t = 1234.
    EXPECT_EQ(recorder.At(0, 0), 1234.0);
    // Five doubles per row for exactly kMaxRows rows: the storage holds the capacity and nothing
    // more.
    EXPECT_EQ(recorder.MemoryBytes(), table::kMaxRows * 5 * sizeof(double)); // 4 MB, not the 8 of a doubling
}
