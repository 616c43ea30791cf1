// The numbers behind a window as a table for a spreadsheet or a Python notebook: columns of
// numbers (or of words) with their names and units, and the one text form every window writes.
// Plain C++, no Qt: the models record into it, the frame copies and saves the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace table {

// A cell with no value (a slope where there is none, a run shorter than another): written empty.
inline constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// The most rows a window keeps while it records; the oldest go first.
inline constexpr std::size_t kMaxRows = 100000;

// The time of step `step` of a run of equal steps of `numerator` / `denominator` seconds: the whole
// product first, then one division, so that step 3 of 1/20 s reads 0,15 where a running sum (or a
// product) of 0.05 s writes 0,15000000000000002, and a sum of 0.2 s reaches 19,79999999999996.
// Exact to the digit while step × numerator stays a whole number below 2^53.
inline double StepTime(std::int64_t step, double numerator, double denominator = 1)
{
    return static_cast<double>(step) * numerator / denominator;
}

struct Column {
    std::string header;            // name and unit in parentheses: "t (s)", "N", "V (mL)"
    std::vector<double> numbers;   // one per row; NaN or infinite: an empty cell
    std::vector<std::string> texts; // a column of words (element names...) instead, when not empty
    bool singlePrecision = false;  // the values were floats: written with a float's digits
};

struct Table {
    std::deque<Column> columns;  // a deque: a column returned by Add stays valid after the next Add
    std::size_t droppedRows = 0; // older rows that were not kept

    // Adds an empty column and returns it; the reference stays valid while the table lives.
    Column &Add(std::string header, bool singlePrecision = false);
    // The longest column's length; a shorter column has empty cells below its end.
    std::size_t RowCount() const;
    bool Empty() const { return RowCount() == 0; }
};

// The table as UTF-8 text: a comment line "# …" only when rows were dropped, one header line,
// then one line per row, each ending with "\n". Cells are separated by `separator` (';' in a
// file, '\t' on the clipboard); numbers carry a decimal comma and the shortest digits that give
// back the same double (float for a single-precision column), without thousands separators;
// a cell holding the separator, a quote, a tab or a line break is quoted.
std::string ToText(const Table &table, char separator);

// One number as a cell: shortest round-trip digits, decimal comma, empty for NaN or infinity.
std::string NumberCell(double value);
std::string NumberCell(float value);

// Records the rows of a table with fixed numeric columns as a simulation runs, keeping the last
// `capacity` rows. Adding a row costs a copy of its numbers (no allocation once full).
class Recorder {
public:
    explicit Recorder(std::vector<std::string> headers, std::size_t capacity = kMaxRows);

    // A row of as many numbers as there are columns (missing ones are empty cells, extra ones
    // are ignored).
    void Add(std::initializer_list<double> row);
    void Clear();

    std::size_t ColumnCount() const { return headers_.size(); }
    // The room its rows take (bytes), never more than `capacity` rows' worth.
    std::size_t MemoryBytes() const { return cells_.capacity() * sizeof(double); }
    std::size_t RowCount() const { return count_; }
    std::size_t DroppedRows() const { return dropped_; }
    bool Empty() const { return count_ == 0; }
    // Row 0 is the oldest kept.
    double At(std::size_t row, std::size_t column) const;

    Table ToTable() const;

private:
    std::vector<std::string> headers_;
    std::size_t capacity_;
    std::vector<double> cells_; // rows one after another, a ring once `capacity_` rows are held
    std::size_t first_ = 0;     // the oldest row's place in the ring
    std::size_t count_ = 0;
    std::size_t dropped_ = 0;
};

} // namespace table
