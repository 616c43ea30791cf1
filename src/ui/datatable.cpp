/*
 * Builds tables of named columns, writes them as separated text, and records simulation rows into
 * a fixed-size ring that ToTable turns into such a table. Shortest formats each number, Quoted
 * wraps text cells, and ToText joins the header line and the rows. The recorder fills rows in
 * order until it holds its capacity, then overwrites the oldest row and counts it as dropped.
 */
#include "ui/datatable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace table {

Column &Table::Add(std::string header, bool singlePrecision)
{
    Column column;
    column.header = std::move(header);
    column.singlePrecision = singlePrecision;
    columns.push_back(std::move(column));
    return columns.back();
}

// Counts both number and text entries, since a column may hold either.
std::size_t Table::RowCount() const
{
    std::size_t rows = 0;
    for (const Column &column : columns)
        rows = std::max(rows, std::max(column.numbers.size(), column.texts.size()));
    return rows;
}

namespace {

// Plain digits for the sizes a classroom meets, powers of ten beyond: "100000" rather than
// "1e+05", "1.5e-12" rather than twenty zeros.
template <typename Real> std::string Shortest(Real value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return "0"; // -0 too
    char buffer[64];
    const Real magnitude = std::abs(value);
    // Fixed notation between 1e-4 and 1e15 and scientific outside it; to_chars with no precision
    // gives the shortest digits that read back as the same value.
    const auto format =
        magnitude >= Real(1e-4) && magnitude < Real(1e15) ? std::chars_format::fixed : std::chars_format::scientific;
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    if (error != std::errc())
        return {};
    std::string text(buffer, end);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string Quoted(const std::string &text, char separator)
{
    // Only a cell holding a quote, a line break, a tab or the separator is quoted, with each inner
    // quote doubled, so a"b becomes "a""b".
    if (text.find_first_of(std::string("\"\r\n\t") + separator) == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

std::string NumberCell(double value) { return Shortest(value); }
std::string NumberCell(float value) { return Shortest(value); }

std::string ToText(const Table &table, char separator)
{
    std::string text;
    if (table.droppedRows > 0)
        text += "# les " + std::to_string(table.droppedRows) + " premières lignes ont été écartées : seules les " +
                std::to_string(table.RowCount()) + " dernières sont gardées\n";
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        if (c > 0)
            text += separator;
        text += Quoted(table.columns[c].header, separator);
    }
    text += '\n';
    const std::size_t rows = table.RowCount();
    // Reserves a rough twelve characters per cell, so long tables do not grow the string over and
    // over.
    text.reserve(text.size() + rows * table.columns.size() * 12);
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            if (c > 0)
                text += separator;
            const Column &column = table.columns[c];
            // A column with any text entries is written from them alone, and its numbers are
            // ignored.
            if (!column.texts.empty()) {
                if (r < column.texts.size())
                    text += Quoted(column.texts[r], separator);
            } else if (r < column.numbers.size()) {
                // Single-precision columns are narrowed to float first, so they print a float's
                // shorter digits.
                text += column.singlePrecision ? Shortest(static_cast<float>(column.numbers[r]))
                                               : Shortest(column.numbers[r]);
            }
        }
        text += '\n';
    }
    return text;
}

// A capacity of 0 becomes 1, so the ring's modulo never divides by zero.
Recorder::Recorder(std::vector<std::string> headers, std::size_t capacity)
    : headers_(std::move(headers)), capacity_(std::max<std::size_t>(capacity, 1))
{
}

void Recorder::Add(std::initializer_list<double> row)
{
    const std::size_t width = headers_.size();
    if (width == 0)
        return;
    double *cells;
    // With two columns, the first row reserves max(0, 128) = 128 cells, room for 64 rows; each
    // later growth doubles, capped at capacity × width.
    if (count_ < capacity_) {
        // Grows as a vector does, but never past the rows it may hold: a full recorder takes
        // its rows' room and no more.
        if (cells_.size() + width > cells_.capacity())
            cells_.reserve(std::min(std::max(cells_.capacity() * 2, 64 * width), capacity_ * width));
        cells_.resize((count_ + 1) * width);
        cells = &cells_[count_ * width];
        ++count_;
    } else {
        // Once the ring is full, the oldest row's slot is reused and first_ moves on to the next
        // oldest row.
        cells = &cells_[first_ * width];
        first_ = (first_ + 1) % capacity_;
        ++dropped_;
    }
    std::size_t c = 0;
    for (const double value : row) {
        if (c == width)
            break;
        cells[c++] = value;
    }
    for (; c < width; ++c)
        cells[c] = kNoValue;
}

void Recorder::Clear()
{
    cells_.clear();
    first_ = count_ = dropped_ = 0;
}

double Recorder::At(std::size_t row, std::size_t column) const
{
    if (row >= count_ || column >= headers_.size())
        return kNoValue;
    // With capacity 3 after five rows, first_ is 2, so row 0 reads slot 2, which holds the third
    // row added.
    return cells_[((first_ + row) % capacity_) * headers_.size() + column];
}

Table Recorder::ToTable() const
{
    Table table;
    table.droppedRows = dropped_;
    for (std::size_t c = 0; c < headers_.size(); ++c) {
        Column &column = table.Add(headers_[c]);
        column.numbers.reserve(count_);
        for (std::size_t r = 0; r < count_; ++r)
            column.numbers.push_back(At(r, c));
    }
    return table;
}

} // namespace table
