#include "ui/usertext.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(ShownUserText, LeavesOutTheMarksThatTurnTheSentenceAround)
{
    const struct {
        std::string text;
        const char *shown;
    } cases[] = {
        {"mesures\u202E.csv", "mesures.csv"},                       // right-to-left override
        {"\u202A\u202B\u202C\u202Dab", "ab"},                       // embeddings, pop, left-to-right override
        {"a\u2066b\u2067c\u2068d\u2069", "abcd"},                   // isolates
        {"\u200Ea\u200Fb\u061C", "ab"},                             // marks
        {"pH mesuré à 25 °C ; élève n° 3", "pH mesuré à 25 °C ; élève n° 3"}, // other text as it is
        {"\xE2\x80", "\uFFFD\uFFFD"},                               // a character cut short: what the screen shows
        // Bytes that are no character around a mark left out do not join into another mark (U+2066).
        {"\xE2\x81\u202A\xA6", "\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ui::ShownUserText(c.text), c.shown) << c.text;
}

TEST(ShownUserText, CutsALongTextBetweenCharacters)
{
    EXPECT_EQ(ui::ShownUserText("éléphant", 3), "élé…");
    EXPECT_EQ(ui::ShownUserText("éléphant", 8), "éléphant"); // no longer than allowed: whole
    EXPECT_EQ(ui::ShownUserText("a\u202Ebcd", 2), "ab…");    // the marks left out are not counted
    EXPECT_EQ(ui::ShownUserText(std::string(4 << 20, '"'), 5), "\"\"\"\"\"…");
    EXPECT_EQ(ui::QuotedUserText(std::string(50, '7')), "« " + std::string(ui::kQuotedCharacters, '7') + "… »");
    EXPECT_EQ(ui::QuotedUserText("trois"), "« trois »");
}

} // namespace
