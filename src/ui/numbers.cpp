#include "ui/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace num {
namespace {

// Decimal digits and exponent of |value| rounded to `digits` significant digits, trailing zeros
// dropped: 0.00125 gives ("125", -3). to_chars rounds the exact binary value, ties to even.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal ToDecimal(double magnitude, int digits)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, digits - 1);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const auto e = text.find('e');
    Decimal d;
    for (char c : text.substr(0, e))
        if (c != '.')
            d.digits.push_back(c);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    d.exponent);
    return d;
}

// Powers of ten between which a number written without its scientific form keeps a readable length.
constexpr int kPlainLowestExponent = -10;
constexpr int kPlainHighestExponent = 20;

// Writes value with at most `digits` significant digits. `local` selects the caption form, `plain`
// the positional form of every number of a readable length.
std::string Format(double value, int digits, bool local, bool plain = false)
{
    if (!std::isfinite(value)) // never produced by the program's arithmetic; keep it readable
        return std::isnan(value) ? "NaN" : (value > 0 ? "Inf" : "-Inf");

    const char point = local ? ',' : '.';
    std::string out;
    if (value < 0)
        out = "-";
    else if (!local)
        out = " ";
    if (value == 0) // also -0.0, which is not below zero
        return out + "0";

    const Decimal d = ToDecimal(std::fabs(value), digits);
    const int count = static_cast<int>(d.digits.size());
    const bool scientific = plain ? d.exponent < kPlainLowestExponent || d.exponent > kPlainHighestExponent
                                  : d.exponent < -4 || d.exponent >= digits;
    if (scientific) {
        out += d.digits[0];
        if (count > 1) {
            out += point;
            out.append(d.digits, 1);
        }
        out += 'E';
        out += d.exponent < 0 ? '-' : '+';
        const std::string exponent = std::to_string(std::abs(d.exponent));
        if (exponent.size() < 2)
            out += '0';
        return out + exponent;
    }
    if (d.exponent < 0) {
        if (local)
            out += '0';
        out += point;
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        return out + d.digits;
    }
    const int whole = d.exponent + 1;
    if (count <= whole)
        return out + d.digits + std::string(static_cast<std::size_t>(whole - count), '0');
    return out + d.digits.substr(0, static_cast<std::size_t>(whole)) + point +
           d.digits.substr(static_cast<std::size_t>(whole));
}

} // namespace

std::string NumberToText(double value) { return Format(value, 15, false); }
std::string NumberToText(float value) { return Format(value, 7, false); }
std::string NumberToLocalText(double value) { return Format(value, 15, true); }
std::string NumberToLocalText(float value) { return Format(value, 7, true); }
std::string NumberToPlainLocalText(double value) { return Format(value, 15, true, true); }

namespace {

// The power of ten of the first significant digit of a number as from_chars reads it ("-0.05e3"
// gives 1), held within a billion; 0 for a number without a significant digit. A number out of a
// double's range is too large when this is at least 0, too small otherwise.
long long DecimalOrder(std::string_view number)
{
    const std::size_t e = number.find('e');
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return 0;
    long long order = first < point ? static_cast<long long>(point - first) - 1
                                    : -static_cast<long long>(first - point);
    if (e != std::string_view::npos) {
        constexpr long long kHeld = 1000000000;
        long long exponent = 0;
        std::size_t i = e + 1;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '-' || number[i] == '+'))
            ++i;
        for (; i < number.size(); ++i)
            exponent = std::min(kHeld, exponent * 10 + (number[i] - '0'));
        order += negative ? -exponent : exponent;
    }
    return order;
}

// TextToNumber's reading; `tooLarge` tells a number beyond a double's range from a true 0.
double ReadNumber(std::string_view text, bool &tooLarge)
{
    tooLarge = false;
    // Gather the characters that may belong to the number, skipping white space, then let
    // from_chars (locale-free) read them.
    std::string kept;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
            ++i;
    };
    auto takeDigits = [&] {
        bool any = false;
        for (skipBlanks(); i < text.size() && text[i] >= '0' && text[i] <= '9'; skipBlanks()) {
            kept.push_back(text[i++]);
            any = true;
        }
        return any;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            kept.push_back('-');
        ++i;
    }
    bool digits = takeDigits();
    skipBlanks();
    // French pupils write a decimal comma: a comma between two digits is the decimal point. A comma
    // anywhere else (",5", "3,") still ends the number.
    auto commaBetweenDigits = [&] {
        if (!digits || i >= text.size() || text[i] != ',')
            return false;
        std::size_t j = i + 1;
        while (j < text.size() && (text[j] == ' ' || text[j] == '\t' || text[j] == '\n' || text[j] == '\r'))
            ++j;
        return j < text.size() && text[j] >= '0' && text[j] <= '9';
    };
    if (i < text.size() && (text[i] == '.' || commaBetweenDigits())) {
        ++i;
        kept.push_back('.');
        digits = takeDigits() || digits;
    }
    if (!digits)
        return 0.0;
    skipBlanks();
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        while (j < text.size() && (text[j] == ' ' || text[j] == '\t' || text[j] == '\n' || text[j] == '\r'))
            ++j;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            exponent.push_back(text[j++]);
        const std::size_t before = kept.size();
        i = j;
        kept += exponent;
        if (!takeDigits())
            kept.resize(before);
    }
    if (kept.front() == '.' || (kept.size() > 1 && kept[0] == '-' && kept[1] == '.'))
        kept.insert(kept.front() == '-' ? 1 : 0, "0");

    double value = 0.0;
    const auto result = std::from_chars(kept.data(), kept.data() + kept.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // A value too small for a double is 0 (of its sign). One too large cannot be read at all:
        // it gives 0 like any other unreadable text, so that the windows refuse it as they refuse
        // the rest instead of computing with the largest double.
        tooLarge = DecimalOrder(kept) >= 0;
        return kept.front() == '-' ? -0.0 : 0.0;
    }
    return value;
}

} // namespace

double TextToNumber(std::string_view text)
{
    bool tooLarge = false;
    return ReadNumber(text, tooLarge);
}

bool TextToNumberInRange(std::string_view text, double &value)
{
    bool tooLarge = false;
    value = ReadNumber(text, tooLarge);
    return !tooLarge;
}

double RoundHalfEven(double x, int n)
{
    if (!std::isfinite(x) || n < 0)
        return x;
    // Fixed notation with n decimals is the exact rounding of the binary value, ties to even.
    std::array<char, 400> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                       std::chars_format::fixed, n);
    if (written.ec != std::errc())
        return x;
    double rounded = 0.0;
    std::from_chars(buffer.data(), written.ptr, rounded);
    return rounded;
}

float RoundHalfEven(float x, int n)
{
    if (!std::isfinite(x) || n < 0)
        return x;
    std::array<char, 80> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                       std::chars_format::fixed, n);
    if (written.ec != std::errc())
        return x;
    float rounded = 0.0F;
    std::from_chars(buffer.data(), written.ptr, rounded);
    return rounded;
}

namespace {
template <typename Int> Int RoundTo(double x)
{
    if (std::isnan(x))
        return 0;
    constexpr double low = std::numeric_limits<Int>::min();
    constexpr double high = std::numeric_limits<Int>::max();
    const double r = std::nearbyint(x); // the default rounding mode: to nearest, ties to even
    if (r <= low)
        return std::numeric_limits<Int>::min();
    if (r >= high)
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(r);
}
} // namespace

std::int32_t RoundToInteger(double x) { return RoundTo<std::int32_t>(x); }
std::int16_t RoundToInteger16(double x) { return RoundTo<std::int16_t>(x); }

double Floor(double x) { return std::floor(x); }

} // namespace num
