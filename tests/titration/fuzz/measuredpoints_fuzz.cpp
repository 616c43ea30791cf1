// libFuzzer target: any bytes as a table of measured points, from a file and from the clipboard.
// Each input gets a verdict: refused with a short French reason that quotes nothing that could
// turn the sentence around, or read whole into points that a pH meter and a burette can give,
// which write back as the window's table and read back the same. Built and run by `make fuzz`
// under AddressSanitizer and UndefinedBehaviorSanitizer, with a time limit per input.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "titration/measuredpoints.h"
#include "ui/datatable.h"

namespace {

std::uint64_t accepted = 0;
std::uint64_t refused = 0;

void Report()
{
    std::printf("Verdicts: %llu tables read, %llu refused, %llu in all\n",
                static_cast<unsigned long long>(accepted), static_cast<unsigned long long>(refused),
                static_cast<unsigned long long>(accepted + refused));
}

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// The longest refusal: its fixed words and a quoted cell of a few dozen characters, whatever the
// length of the input.
constexpr std::size_t kLongestReason = 400;

bool HoldsDirectionControl(std::string_view text)
{
    for (const char *mark : {"\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066", "\u2067", "\u2068",
                             "\u2069", "\u200E", "\u200F", "\u061C"})
        if (text.find(mark) != std::string_view::npos)
            return true;
    return false;
}

void CheckVerdict(const titration::MeasuredTable &table)
{
    using namespace titration;
    if (!table.Read()) {
        ++refused;
        Check(table.points.empty());
        Check(table.error.size() <= kLongestReason);
        Check(!HoldsDirectionControl(table.error));
        return;
    }
    ++accepted;
    Check(!table.points.empty() && table.points.size() <= static_cast<std::size_t>(kMaxMeasuredPoints));
    for (const MeasuredPoint &p : table.points) {
        Check(std::isfinite(p.V) && p.V >= 0);
        Check(p.pH >= kLowestPh && p.pH <= kHighestPh);
    }
    // "Copier les points mesurés" writes them back; that table reads back the same, to the bit.
    table::Table copy;
    table::Column &volume = copy.Add("V (mL)");
    table::Column &pH = copy.Add("pH");
    for (const MeasuredPoint &p : table.points) {
        volume.numbers.push_back(p.V);
        pH.numbers.push_back(p.pH);
    }
    for (const char separator : {';', '\t'}) {
        const MeasuredTable again = ReadMeasuredTable(table::ToText(copy, separator));
        Check(again.Read() && again.points.size() == table.points.size());
        for (std::size_t i = 0; i < again.points.size(); ++i)
            Check(again.points[i].V == table.points[i].V && again.points[i].pH == table.points[i].pH);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    std::atexit(Report);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace titration;
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const MeasuredTable fromFile = ReadMeasuredTable(text, TableOrigin::File);
    CheckVerdict(fromFile);
    // The same text pasted: the same points, or a refusal.
    const MeasuredTable pasted = ReadMeasuredTable(text, TableOrigin::Clipboard);
    Check(pasted.Read() == fromFile.Read() && pasted.points.size() == fromFile.points.size());
    return 0;
}
