// Text the user typed or named (a table's cell, a file name) quoted inside one of the program's
// messages. Plain C++, no Qt: the models write such messages too.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

// A quoted cell shows this many characters at most; a longer one is cut and ends with "…".
constexpr std::size_t kQuotedCharacters = 40;

// `text` (UTF-8) as a message may show it:
//  - without the characters that change the direction of the text after them (U+202A to U+202E,
//    U+2066 to U+2069, U+200E, U+200F, U+061C): the French sentence around it reads as written;
//  - cut to `maxCharacters` characters followed by "…" when it is longer (0: never cut), so that a
//    message stays a sentence whatever the user's text;
//  - a byte that is no UTF-8 character shown as U+FFFD, as the screen shows it.
// Only the part shown is looked at: the time does not grow with the length of a long text.
std::string ShownUserText(std::string_view text, std::size_t maxCharacters = 0);

// "« text »", shown as above and cut to kQuotedCharacters.
std::string QuotedUserText(std::string_view text);

} // namespace ui
