#include "titration/measuredpoints.h"

#include "ui/numbers.h"

#include <cmath>
#include <optional>

namespace titration {

namespace {

std::string Quoted(std::string_view cell)
{
    return "« " + std::string(cell) + " »";
}

std::string LineError(int line, const std::string &what)
{
    return "Ligne " + num::NumberToLocalText(static_cast<double>(line)) + " : " + what;
}

void AppendUtf8(std::string &out, unsigned code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The text as UTF-8 without a byte-order mark. A spreadsheet's "Unicode text" is UTF-16 with a
// mark; its numbers and separators are ASCII, so characters outside the basic plane only need to
// stay non-numbers ("?").
std::string Decoded(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (text.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF)
        return std::string(text.substr(3));
    const bool little = text.size() >= 2 && byte(0) == 0xFF && byte(1) == 0xFE;
    const bool big = text.size() >= 2 && byte(0) == 0xFE && byte(1) == 0xFF;
    if (!little && !big)
        return std::string(text);
    std::string out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 2; i + 1 < text.size(); i += 2) {
        const unsigned unit = little ? byte(i) | byte(i + 1) << 8 : byte(i) << 8 | byte(i + 1);
        if (unit >= 0xD800 && unit < 0xE000)
            out += '?';
        else
            AppendUtf8(out, unit);
    }
    if (text.size() % 2 != 0)
        out += '?'; // a lone last byte: not text, and refused as a cell if it stands in one
    return out;
}

std::string Trimmed(std::string_view cell)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!cell.empty() && blank(cell.front()))
        cell.remove_prefix(1);
    while (!cell.empty() && blank(cell.back()))
        cell.remove_suffix(1);
    return std::string(cell);
}

struct Cell {
    std::string text;
    bool quoted = false; // a quoted cell may hold a decimal comma whatever the separator
    bool empty() const { return text.empty(); }
};

// The cells of a line; a quoted cell may hold the separator, its quotes doubled inside.
std::vector<Cell> Cells(std::string_view line, char separator)
{
    std::vector<Cell> cells;
    std::string cell;
    bool quoted = false, wasQuoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"' && Trimmed(cell).empty()) {
            cell.clear();
            quoted = wasQuoted = true;
        } else if (c == separator) {
            cells.push_back({Trimmed(cell), wasQuoted});
            cell.clear();
            wasQuoted = false;
        } else {
            cell += c;
        }
    }
    cells.push_back({Trimmed(cell), wasQuoted});
    return cells;
}

// A decimal number as a spreadsheet writes it: sign, digits with one decimal mark, exponent.
std::optional<double> Number(const Cell &quotedCell, bool commaDecimal)
{
    const std::string &cell = quotedCell.text;
    commaDecimal = commaDecimal || quotedCell.quoted;
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < cell.size() && cell[i] >= '0' && cell[i] <= '9')
            ++i;
        return i - start;
    };
    if (i < cell.size() && (cell[i] == '+' || cell[i] == '-'))
        ++i;
    std::size_t mantissa = digits();
    if (i < cell.size() && (cell[i] == '.' || (commaDecimal && cell[i] == ',')))
        ++i, mantissa += digits();
    if (mantissa == 0)
        return std::nullopt;
    if (i < cell.size() && (cell[i] == 'e' || cell[i] == 'E')) {
        ++i;
        if (i < cell.size() && (cell[i] == '+' || cell[i] == '-'))
            ++i;
        if (digits() == 0)
            return std::nullopt;
    }
    if (i != cell.size())
        return std::nullopt;
    std::string text = cell;
    for (char &c : text)
        if (c == ',')
            c = '.';
    const double value = num::TextToNumber(text);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

char SeparatorOf(const std::string &text)
{
    if (text.find(';') != std::string::npos)
        return ';';
    if (text.find('\t') != std::string::npos)
        return '\t';
    return ',';
}

} // namespace

MeasuredTable ReadMeasuredTable(std::string_view bytes)
{
    MeasuredTable table;
    const auto refuse = [&](std::string error) {
        table.points.clear();
        table.error = std::move(error);
        return table;
    };
    if (bytes.size() > kMaxMeasuredTableBytes)
        return refuse(MeasuredTableTooLargeText());
    const std::string text = Decoded(bytes);
    const char separator = SeparatorOf(text);
    const bool commaDecimal = separator != ',';

    int lineNumber = 0;
    bool seenContent = false;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line = std::string_view(text).substr(start, end - start);
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        ++lineNumber;

        for (const char c : line)
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
                return refuse(LineError(lineNumber, "le fichier n'est pas un tableau de texte (il contient "
                                                    "des caractères de contrôle)."));
        const std::vector<Cell> cells = Cells(line, separator);
        bool empty = true;
        for (const Cell &cell : cells)
            empty = empty && cell.empty();
        if (empty)
            continue;

        const bool header = !seenContent && !Number(cells[0], commaDecimal);
        seenContent = true;
        if (header)
            continue;
        if (cells.size() < 2 || cells[1].empty()) {
            if (cells[0].empty())
                return refuse(LineError(lineNumber, "il manque le volume V (mL) dans la première colonne."));
            return refuse(LineError(lineNumber, "il manque le pH dans la deuxième colonne."));
        }
        if (cells[0].empty())
            return refuse(LineError(lineNumber, "il manque le volume V (mL) dans la première colonne."));
        const std::optional<double> V = Number(cells[0], commaDecimal);
        if (!V)
            return refuse(LineError(lineNumber, Quoted(cells[0].text) + " n'est pas un volume en mL."));
        const std::optional<double> pH = Number(cells[1], commaDecimal);
        if (!pH)
            return refuse(LineError(lineNumber, Quoted(cells[1].text) + " n'est pas un pH."));
        // "10,5,7,25" read with "," between cells gives 10 and 5: refuse rather than guess.
        if (separator == ',' && cells.size() == 4 && line.find('.') == std::string_view::npos)
            return refuse(LineError(lineNumber, "les virgules y séparent-elles les colonnes ou les "
                                                "décimales ? Séparez les colonnes par « ; »."));
        if (table.points.size() == static_cast<std::size_t>(kMaxMeasuredPoints))
            return refuse(LineError(lineNumber, "le tableau dépasse " +
                                                    num::NumberToLocalText(static_cast<double>(kMaxMeasuredPoints)) +
                                                    " points mesurés, le plus que la fenêtre trace."));
        table.points.push_back({*V, *pH});
    }
    if (table.points.empty())
        return refuse("Le tableau ne contient aucun point mesuré : il faut le volume V (mL) dans la première "
                      "colonne et le pH dans la deuxième.");
    return table;
}

std::string MeasuredTableTooLargeText()
{
    return "Le fichier est trop gros pour un tableau de points mesurés (plus de " +
           num::NumberToLocalText(static_cast<double>(kMaxMeasuredTableBytes / (1024 * 1024))) + " Mo).";
}

std::string MeasuredLegendText(int count, int outside)
{
    std::string text = "mesures (" + num::NumberToLocalText(static_cast<double>(count)) +
                       (count > 1 ? " points" : " point");
    if (outside > 0)
        text += ", dont " + num::NumberToLocalText(static_cast<double>(outside)) + " hors du graphique";
    return text + ")";
}

} // namespace titration
