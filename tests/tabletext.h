// Reading back the text of a data table as a spreadsheet would, for the tests of every window:
// the cells of each line, and the numbers they hold, read independently of the writer.
#pragma once

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/datatable.h"

namespace tabletext {

// The lines of the text (without "\n") and their cells; a quoted cell keeps what is inside the
// quotes, doubled quotes read as one.
inline std::vector<std::vector<std::string>> Cells(const std::string &text, char separator)
{
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> line;
    std::string cell;
    bool quoted = false, any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                cell += text[++i];
            else if (c == '"')
                quoted = false;
            else
                cell += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            line.push_back(cell);
            cell.clear();
        } else if (c == '\n') {
            line.push_back(cell);
            lines.push_back(line);
            line.clear();
            cell.clear();
            any = false;
            continue;
        } else {
            cell += c;
        }
        any = true;
    }
    if (any) {
        line.push_back(cell);
        lines.push_back(line);
    }
    return lines;
}

// A cell as a French spreadsheet reads it: decimal comma; empty reads as NaN; anything else that
// is not wholly a number fails the test and reads as NaN.
inline double Number(std::string cell)
{
    if (cell.empty())
        return std::nan("");
    for (char &c : cell)
        if (c == ',')
            c = '.';
    double value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    EXPECT_TRUE(error == std::errc() && end == cell.data() + cell.size()) << "not a number: \"" << cell << "\"";
    return error == std::errc() ? value : std::nan("");
}

inline bool SameNumber(double a, double b)
{
    if (std::isnan(a) || std::isinf(a))
        return std::isnan(b); // no value is written as an empty cell
    return a == b;
}

// Formats `table` for a file (";") and for the clipboard (tab), reads both back and checks that
// the header and every number come back exactly (a float column to the float it held).
inline void ExpectReadsBack(const table::Table &table)
{
    for (const char separator : {';', '\t'}) {
        const std::string text = table::ToText(table, separator);
        std::vector<std::vector<std::string>> lines = Cells(text, separator);
        if (!lines.empty() && !lines.front().empty() && lines.front().front().rfind('#', 0) == 0) {
            EXPECT_GT(table.droppedRows, 0U) << "a comment line without dropped rows";
            lines.erase(lines.begin());
        }
        ASSERT_EQ(lines.size(), table.RowCount() + 1) << "separator " << int(separator);
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const table::Column &column = table.columns[c];
            ASSERT_EQ(lines[0].size(), table.columns.size());
            EXPECT_EQ(lines[0][c], column.header);
            for (std::size_t r = 0; r < table.RowCount(); ++r) {
                const std::string &cell = lines[r + 1].at(c);
                if (!column.texts.empty()) {
                    EXPECT_EQ(cell, r < column.texts.size() ? column.texts[r] : std::string());
                    continue;
                }
                double expected = r < column.numbers.size() ? column.numbers[r] : std::nan("");
                if (column.singlePrecision && std::isfinite(expected))
                    expected = static_cast<float>(expected);
                double read = Number(cell);
                if (column.singlePrecision && std::isfinite(read))
                    read = static_cast<float>(read);
                EXPECT_TRUE(SameNumber(expected, read))
                    << column.header << " row " << r << ": wrote " << expected << ", read \"" << cell << "\"";
            }
        }
    }
}

// The numbers of one column of a table, by its header; fails the test if there is no such column.
inline std::vector<double> ColumnOf(const table::Table &table, const std::string &header)
{
    for (const table::Column &column : table.columns)
        if (column.header == header)
            return column.numbers;
    ADD_FAILURE() << "no column \"" << header << "\"";
    return {};
}

} // namespace tabletext
