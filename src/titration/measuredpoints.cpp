#include "titration/measuredpoints.h"

#include "ui/numbers.h"
#include "ui/usertext.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <tuple>

namespace titration {

namespace {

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

// UTF-16 without a byte-order mark, as some programs write it: the numbers and separators of a
// table are ASCII, so one byte of nearly every pair is zero, always the same one.
bool LooksLikeUtf16WithoutMark(std::string_view text)
{
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return false;
    const std::size_t pairs = std::min<std::size_t>(text.size() / 2, 4096);
    if (pairs < 2)
        return false;
    std::size_t zeroFirst = 0, zeroSecond = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        zeroFirst += text[2 * i] == '\0';
        zeroSecond += text[2 * i + 1] == '\0';
    }
    const auto most = [&](std::size_t n) { return 4 * n >= 3 * pairs; };
    const auto few = [&](std::size_t n) { return 4 * n < pairs; };
    return (most(zeroFirst) && few(zeroSecond)) || (most(zeroSecond) && few(zeroFirst));
}

bool IsControl(char c)
{
    return (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F;
}

// The line of the first control character but tab and line ends, or 0 when there is none.
int ControlCharacterLine(std::string_view text)
{
    const auto control = std::find_if(text.begin(), text.end(), IsControl);
    if (control == text.end())
        return 0;
    const std::string_view before(text.begin(), control);
    // Lines end with "\n", "\r\n" or "\r": count the "\n", and the "\r" not followed by one.
    int line = 1;
    for (std::size_t i = 0; i < before.size(); ++i)
        line += before[i] == '\n' || (before[i] == '\r' && (i + 1 == before.size() || before[i + 1] != '\n'));
    return line;
}

// Whether most bytes at or above 0x80 stand in no UTF-8 character and make up a good part of the
// text: the bytes of a picture or a program, not a table whose header has a few accents written
// by an older spreadsheet.
bool LooksBinary(std::string_view text)
{
    std::size_t stray = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0 // a continuation byte, or an overlong lead
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (valid) {
            i += length;
        } else {
            ++stray;
            ++i;
        }
    }
    return 4 * stray > text.size();
}

std::string NotATableText(TableOrigin origin)
{
    return origin == TableOrigin::File ? "Le fichier n'est pas un tableau de texte"
                                       : "Le texte du presse-papiers n'est pas un tableau";
}

std::string SaveAsTextAdvice(TableOrigin origin)
{
    return origin == TableOrigin::File ? " Depuis le tableur, enregistrez les mesures au format CSV." : "";
}

std::string Utf16Text(TableOrigin origin)
{
    return origin == TableOrigin::File
               ? "Le fichier semble codé en UTF-16 : enregistrez-le en UTF-8 (par exemple « CSV UTF-8 » dans le "
                 "tableur), puis chargez-le de nouveau."
               : "Le texte du presse-papiers semble codé en UTF-16 : copiez-le depuis un document en UTF-8.";
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view cell)
{
    while (!cell.empty() && IsBlank(cell.front()))
        cell.remove_prefix(1);
    while (!cell.empty() && IsBlank(cell.back()))
        cell.remove_suffix(1);
    return cell;
}

// A cell as the splitter hands it over: valid until the next one.
struct Cell {
    std::string_view text;
    bool quoted = false; // a quoted cell may hold a decimal comma whatever the separator
    bool empty() const { return text.empty(); }
};

// Calls f(cell) for each cell of the line in turn, until f returns false. A quoted cell may hold
// the separator, its quotes doubled inside. With blanks between the cells, a run of them is one
// separator and those around the line none. Every character is looked at once and copied at most
// once, into one buffer for the whole line.
template <typename F> void ForEachCell(std::string_view line, char separator, F f)
{
    const bool blanks = separator == ' ';
    std::string cell;
    bool quoted = false, wasQuoted = false, any = false;
    bool blank = true; // the cell holds nothing but blanks so far
    const auto finish = [&] {
        any = true;
        const bool more = f(Cell{Trimmed(cell), wasQuoted});
        cell.clear();
        wasQuoted = false;
        blank = true;
        return more;
    };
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
        } else if (c == '"' && blank) {
            cell.clear();
            quoted = wasQuoted = true;
            blank = false;
        } else if (c == separator || (blanks && IsBlank(c))) {
            if (!(blanks && blank) && !finish())
                return;
        } else {
            cell += c;
            blank = blank && IsBlank(c);
        }
    }
    if (!(blanks && blank && any))
        finish();
}

enum class Reading { NotANumber, TooLarge, Number };

struct CellNumber {
    Reading reading = Reading::NotANumber;
    double value = 0;
};

// A decimal number as a spreadsheet writes it: sign, digits with one decimal mark, exponent.
CellNumber NumberIn(const Cell &quotedCell, bool commaDecimal)
{
    const std::string_view cell = quotedCell.text;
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
        return {};
    if (i < cell.size() && (cell[i] == 'e' || cell[i] == 'E')) {
        ++i;
        if (i < cell.size() && (cell[i] == '+' || cell[i] == '-'))
            ++i;
        if (digits() == 0)
            return {};
    }
    if (i != cell.size())
        return {};
    std::string text(cell);
    std::replace(text.begin(), text.end(), ',', '.');
    CellNumber number;
    if (!num::TextToNumberInRange(text, number.value) || !std::isfinite(number.value))
        return {Reading::TooLarge, 0};
    number.reading = Reading::Number;
    return number;
}

// Two numbers with blanks between them: "0 0,99", as acquisition programs and web pages give a
// pair.
bool HoldsNumbersApartByBlanks(std::string_view line)
{
    int cells = 0, numbers = 0;
    ForEachCell(line, ' ', [&](const Cell &cell) {
        numbers += NumberIn(cell, true).reading != Reading::NotANumber;
        return ++cells < 2;
    });
    return numbers == 2;
}

// What the reading needs of a line: its first two cells, and how many there are.
struct LineCells {
    std::string first, second;
    bool firstQuoted = false, secondQuoted = false;
    std::size_t count = 0;  // cells
    std::size_t filled = 0; // cells that are not empty
    bool anyNumber = false; // a cell is a number (looked for only when asked)

    Cell First() const { return {first, firstQuoted}; }
    Cell Second() const { return {second, secondQuoted}; }
};

LineCells CellsOf(std::string_view line, char separator, bool lookForNumbers, bool commaDecimal)
{
    LineCells cells;
    ForEachCell(line, separator, [&](const Cell &cell) {
        if (cells.count == 0)
            cells.first = cell.text, cells.firstQuoted = cell.quoted;
        else if (cells.count == 1)
            cells.second = cell.text, cells.secondQuoted = cell.quoted;
        ++cells.count;
        cells.filled += !cell.empty();
        if (lookForNumbers && !cells.anyNumber)
            cells.anyNumber = NumberIn(cell, commaDecimal).reading != Reading::NotANumber;
        return true;
    });
    return cells;
}

// Calls f(line number, line) for each line of the text, until f returns false.
template <typename F> void ForEachLine(std::string_view text, F f)
{
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        if (!f(++number, line))
            return;
    }
}

char SeparatorOf(std::string_view text)
{
    if (text.find(';') != std::string_view::npos)
        return ';';
    if (text.find('\t') != std::string_view::npos)
        return '\t';
    bool blanks = false;
    ForEachLine(text, [&](int, std::string_view line) {
        blanks = !line.empty() && HoldsNumbersApartByBlanks(line);
        return !blanks;
    });
    return blanks ? ' ' : ',';
}

std::string SeparatorName(char separator)
{
    switch (separator) {
    case '\t':
        return "une tabulation";
    case ' ':
        return "des espaces";
    default:
        return std::string("« ") + separator + " »";
    }
}

// The separator other than the table's that a line puts between its columns, or 0.
char OtherSeparator(std::string_view line, char separator)
{
    for (const char other : {';', '\t'})
        if (other != separator && line.find(other) != std::string_view::npos)
            return other;
    if (separator != ' ' && HoldsNumbersApartByBlanks(line))
        return ' ';
    return 0;
}

std::string MixedSeparatorsText(char used, char separator)
{
    return "cette ligne sépare ses colonnes par " + SeparatorName(used) + ", alors que le tableau les sépare par " +
           SeparatorName(separator) + ".";
}

const std::string kTwoColumns = "il faut deux colonnes, le volume V (mL) puis le pH.";

} // namespace

MeasuredTable ReadMeasuredTable(std::string_view bytes, TableOrigin origin)
{
    MeasuredTable table;
    const auto refuse = [&](std::string error) {
        table.points.clear();
        table.error = std::move(error);
    };
    if (bytes.size() > kMaxMeasuredTableBytes) {
        refuse(MeasuredTableTooLargeText(origin));
        return table;
    }
    if (LooksLikeUtf16WithoutMark(bytes)) {
        refuse(Utf16Text(origin));
        return table;
    }
    const std::string text = Decoded(bytes);
    if (const int line = ControlCharacterLine(text)) {
        refuse(NotATableText(origin) + " : il contient des caractères de contrôle (ligne " +
               num::NumberToLocalText(static_cast<double>(line)) + ")." + SaveAsTextAdvice(origin));
        return table;
    }
    if (LooksBinary(text)) {
        refuse(NotATableText(origin) + " : la plupart de ses octets ne sont pas des caractères." +
               SaveAsTextAdvice(origin));
        return table;
    }
    const char separator = SeparatorOf(text);
    const bool commaDecimal = separator != ',';
    // "0,99" read with "," between the cells is the volume 0 and the pH 99.
    const auto commaAdvice = [&](std::string_view line) {
        return separator == ',' && line.find('.') == std::string_view::npos
                   ? " Si ses virgules sont des virgules décimales, séparez les colonnes par « ; »."
                   : "";
    };

    bool seenContent = false;
    ForEachLine(text, [&](int lineNumber, std::string_view line) {
        const auto fail = [&](const std::string &what) {
            refuse(LineError(lineNumber, what));
            return false;
        };
        if (line.find_first_not_of(" \t") == std::string_view::npos)
            return true; // an empty line
        const LineCells cells = CellsOf(line, separator, !seenContent, commaDecimal);
        if (cells.filled == 0)
            return true;
        if (!seenContent) {
            seenContent = true;
            if (cells.filled < 2) {
                if (const char other = OtherSeparator(line, separator))
                    return fail(MixedSeparatorsText(other, separator));
                return fail("le tableau n'a qu'une colonne ; " + kTwoColumns);
            }
            if (!cells.anyNumber)
                return true; // the header
        }
        if (cells.count < 2 || cells.second.empty()) {
            if (const char other = OtherSeparator(line, separator))
                return fail(MixedSeparatorsText(other, separator));
            if (cells.first.empty())
                return fail("il manque le volume V (mL) dans la première colonne.");
            return fail("il manque le pH dans la deuxième colonne.");
        }
        if (cells.first.empty())
            return fail("il manque le volume V (mL) dans la première colonne.");
        const CellNumber V = NumberIn(cells.First(), commaDecimal);
        const CellNumber pH = NumberIn(cells.Second(), commaDecimal);
        for (const auto &[number, cell, what] : {std::tuple{V, &cells.first, "un volume en mL"},
                                                 std::tuple{pH, &cells.second, "un pH"}}) {
            if (number.reading == Reading::NotANumber)
                return fail(ui::QuotedUserText(*cell) + " n'est pas " + what + ".");
            if (number.reading == Reading::TooLarge)
                return fail(ui::QuotedUserText(*cell) + " est un nombre trop grand pour être " + what + ".");
        }
        // "10,5,7,25" read with "," between cells gives 10 and 5: refuse rather than guess.
        if (separator == ',' && cells.count == 4 && line.find('.') == std::string_view::npos)
            return fail("les virgules y séparent-elles les colonnes ou les décimales ? Séparez les colonnes par "
                        "« ; ».");
        if (V.value < 0)
            return fail("le volume " + ui::QuotedUserText(cells.first) + " est négatif." + commaAdvice(line));
        if (!(pH.value >= kLowestPh && pH.value <= kHighestPh))
            return fail("le pH " + ui::QuotedUserText(cells.second) + " n'est pas compris entre " +
                        num::NumberToLocalText(kLowestPh) + " et " + num::NumberToLocalText(kHighestPh) + "." +
                        commaAdvice(line));
        if (table.points.size() == static_cast<std::size_t>(kMaxMeasuredPoints))
            return fail("le tableau dépasse " + num::NumberToLocalText(static_cast<double>(kMaxMeasuredPoints)) +
                        " points mesurés, le plus que la fenêtre trace.");
        table.points.push_back({V.value, pH.value});
        return true;
    });
    if (table.Read() && table.points.empty())
        refuse("Le tableau ne contient aucun point mesuré : il faut le volume V (mL) dans la première colonne et le pH "
               "dans la deuxième.");
    return table;
}

std::string MeasuredTableTooLargeText(TableOrigin origin)
{
    return (origin == TableOrigin::File ? "Le fichier est trop gros" : "Le texte du presse-papiers est trop long") +
           std::string(" pour un tableau de points mesurés (plus de ") +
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
