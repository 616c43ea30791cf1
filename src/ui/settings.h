// The values a user sets in a window, each declared once: its key in a séance file, its unit as the
// window shows it, its default and its range. Plain C++, no Qt: the models declare their settings
// with these, and the séance files, the windows and the tests read the declarations.
//
// A settings structure lists its values in one static member template,
//
//     template <class Self, class Visitor> static void Visit(Self &self, Visitor &&visit)
//     {
//         visit(kDuration, self.duration);
//         visit(kDrawTrail, self.drawTrail);
//     }
//
// which every reader and writer of the structure walks (Self is the structure, const or not).
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

// A real number, such as a duration or a concentration.
struct Real {
    std::string_view key;  // in the séance file, with the unit after it: "durée (s)"
    std::string_view unit; // as the window shows it; empty for a pure number
    double defaultValue;
    double min;
    double max;

    bool Accepts(double value) const { return std::isfinite(value) && value >= min && value <= max; }
};

// A whole number, such as a count of nuclei or a position on a scroll bar's scale.
struct Whole {
    std::string_view key;
    std::string_view unit;
    int defaultValue;
    int min;
    int max;

    constexpr bool Accepts(long long value) const { return value >= min && value <= max; }
};

// A check box or any other yes/no setting.
struct Flag {
    std::string_view key;
    bool defaultValue;
};

// One of a fixed list of choices (an enumeration whose values are 0..N-1), written in the file by
// its name so that a reader sees which it is.
template <class Enum, std::size_t N> struct Choice {
    std::string_view key;
    Enum defaultValue;
    std::array<std::string_view, N> names;

    // The choice of a name; -1 when no choice has that name.
    constexpr int IndexOf(std::string_view name) const
    {
        for (std::size_t i = 0; i < N; ++i)
            if (names[i] == name)
                return static_cast<int>(i);
        return -1;
    }
    constexpr std::string_view NameOf(Enum value) const { return names[static_cast<std::size_t>(value)]; }
};

// A short text, such as a species' name chosen from a catalogue.
struct Words {
    std::string_view key;
    std::string_view defaultValue;
    std::size_t maxLength; // in bytes of UTF-8
};

// A list of structures that have a Visit of their own (measured points, kept curves...).
struct List {
    std::string_view key;
    std::size_t maxCount;
};

// The key of a value as a file shows it: "durée (s)", or the bare key for a value without a unit.
template <class Declaration> std::string KeyWithUnit(const Declaration &declaration)
{
    std::string key(declaration.key);
    if constexpr (requires { declaration.unit; })
        if (!declaration.unit.empty())
            key.append(" (").append(declaration.unit).append(")");
    return key;
}

namespace detail {

// Sets every value to its declared default; lists become empty.
struct DefaultsVisitor {
    void operator()(const Real &d, double &value) const { value = d.defaultValue; }
    void operator()(const Whole &d, int &value) const { value = d.defaultValue; }
    void operator()(const Flag &d, bool &value) const { value = d.defaultValue; }
    template <class E, std::size_t N> void operator()(const Choice<E, N> &d, E &value) const { value = d.defaultValue; }
    void operator()(const Words &d, std::string &value) const { value = std::string(d.defaultValue); }
    template <class Item> void operator()(const List &, std::vector<Item> &items) const { items.clear(); }
};

// Finds the first value outside its range, by its key as a file shows it.
struct RangeVisitor {
    std::string firstBadKey;

    void operator()(const Real &d, double value) { check(d, d.Accepts(value)); }
    void operator()(const Whole &d, int value) { check(d, d.Accepts(value)); }
    void operator()(const Flag &, bool) {}
    template <class E, std::size_t N> void operator()(const Choice<E, N> &d, E value)
    {
        check(d, static_cast<std::size_t>(value) < N);
    }
    void operator()(const Words &d, const std::string &value) { check(d, value.size() <= d.maxLength); }
    template <class Item> void operator()(const List &d, const std::vector<Item> &items)
    {
        check(d, items.size() <= d.maxCount);
        for (std::size_t i = 0; i < items.size() && firstBadKey.empty(); ++i) {
            RangeVisitor inner;
            Item::Visit(items[i], inner);
            if (!inner.firstBadKey.empty())
                firstBadKey = KeyWithUnit(d) + "[" + std::to_string(i + 1) + "]." + inner.firstBadKey;
        }
    }

private:
    template <class Declaration> void check(const Declaration &d, bool ok)
    {
        if (!ok && firstBadKey.empty())
            firstBadKey = KeyWithUnit(d);
    }
};

} // namespace detail

// The structure with every value at its declared default.
template <class Settings> Settings Defaults()
{
    Settings settings;
    Settings::Visit(settings, detail::DefaultsVisitor{});
    return settings;
}

// The key (as a file shows it) of the first value outside its declared range; empty when all are in.
template <class Settings> std::string FirstValueOutOfRange(const Settings &settings)
{
    detail::RangeVisitor visitor;
    Settings::Visit(settings, visitor);
    return visitor.firstBadKey;
}

} // namespace settings
