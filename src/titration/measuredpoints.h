// The points a class has measured at the bench, read from a table: volume poured (mL) in the first
// column, pH in the second, as a spreadsheet, a data-logging program, a web page or this window's
// own export writes them. Plain C++, no Qt: the window only reads the file or the clipboard.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace titration {

constexpr int kMaxMeasuredPoints = 10000;
// A table of 10 000 rows with a few columns each stays far below this; anything larger is not one.
constexpr std::size_t kMaxMeasuredTableBytes = 4 * 1024 * 1024;
// What a pH meter can show; a value beyond is not a measured pH.
constexpr double kLowestPh = 0;
constexpr double kHighestPh = 14;

struct MeasuredPoint {
    double V = 0;  // mL poured
    double pH = 0;
};

// The whole table, or the reason it was refused: never part of it.
struct MeasuredTable {
    std::vector<MeasuredPoint> points; // in the table's order; empty when refused
    std::string error;                 // French, names the line at fault; empty when read

    bool Read() const { return error.empty(); }
};

// Where the text of a table comes from, as the refusals that are not about one line name it.
enum class TableOrigin { File, Clipboard };

// Reads the text of a table (UTF-8, with or without a byte-order mark, or UTF-16 with one).
//  - Cells are separated by ";" when the text holds one, else by tabs when it holds one, else by
//    blanks when a line holds two numbers separated by blanks ("0 0,99"), else by ",". A cell may
//    be quoted ("7,25"). Blanks around a cell are ignored; a run of blanks is one separator.
//  - Numbers take a decimal point, or a decimal comma unless "," separates the cells; an exponent
//    ("1,5E-3") is allowed. Nothing else: no "NaN", no units, no thousands separator, and no
//    number too large for a double.
//  - The first non-empty line is a header when none of its cells is a number. The header, or the
//    first line, must have two columns. Empty lines, and lines of empty cells, are skipped.
//    Columns after the second are ignored.
//  - Volumes are not negative, pH values lie from kLowestPh to kHighestPh.
//  - At most kMaxMeasuredPoints rows, at least one, and no control character but tab and line ends.
//    A text that looks like UTF-16 without its mark, or like the bytes of a picture or a program,
//    is refused as such, naming where it came from.
// Lines are numbered from 1 as an editor shows them. The time taken grows with the length of the
// text, never faster.
MeasuredTable ReadMeasuredTable(std::string_view text, TableOrigin origin = TableOrigin::File);

// Why a text larger than kMaxMeasuredTableBytes is refused, before it is read.
std::string MeasuredTableTooLargeText(TableOrigin origin = TableOrigin::File);

// "mesures (12 points)", with "dont 2 hors du graphique" when some are not drawn.
std::string MeasuredLegendText(int count, int outside);

} // namespace titration
