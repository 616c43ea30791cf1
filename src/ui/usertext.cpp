#include "ui/usertext.h"

namespace ui {

namespace {

// Length in bytes of the UTF-8 sequence that starts with `lead` (1 for a byte that starts none).
std::size_t SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC2)
        return 2;
    return 1;
}

bool IsDirectionControl(std::string_view character)
{
    if (character.size() == 2)
        return character == "\u061C";
    if (character.size() != 3 || character[0] != '\xE2')
        return false;
    const auto second = static_cast<unsigned char>(character[1]);
    const auto third = static_cast<unsigned char>(character[2]);
    return (second == 0x80 && (third == 0x8E || third == 0x8F || (third >= 0xAA && third <= 0xAE))) ||
           (second == 0x81 && third >= 0xA6 && third <= 0xA9);
}

} // namespace

std::string ShownUserText(std::string_view text, std::size_t maxCharacters)
{
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
        for (std::size_t k = 1; k < length; ++k) // a sequence cut short is a byte of its own
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                length = 1;
                break;
            }
        const std::string_view character = text.substr(i, length);
        i += length;
        if (IsDirectionControl(character))
            continue;
        if (maxCharacters > 0 && characters == maxCharacters)
            return shown + "…";
        // A byte that is no character is shown as the replacement character, as the screen would
        // show it anyway: kept as it is, it could join the bytes around a mark left out into
        // another mark.
        const bool stray = length == 1 && static_cast<unsigned char>(character[0]) >= 0x80;
        shown += stray ? std::string_view("\uFFFD") : character;
        ++characters;
    }
    return shown;
}

std::string QuotedUserText(std::string_view text)
{
    return "« " + ShownUserText(text, kQuotedCharacters) + " »";
}

} // namespace ui
