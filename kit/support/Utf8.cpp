/*
 * Converts between UTF-8 and single characters, taking the length from the first byte.
 */
#include "kit/support/Utf8.h"

namespace kit {

namespace {

constexpr char32_t kLastCharacter = 0x10ffff;

size_t AnnouncedLength(unsigned char first)
{
    if (first < 0x80)
        return 1;
    // Bytes 0x80 to 0xbf only continue a character, 0xc0 and 0xc1 would begin overlong forms, and
    // those above 0xf4 would exceed kLastCharacter.
    if (first < 0xc2 || first > 0xf4)
        return 0;
    return first < 0xe0 ? 2 : first < 0xf0 ? 3 : 4;
}

}

char32_t TakeUtf8Character(std::string_view& text)
{
    const unsigned char first = text.front();
    const size_t length = AnnouncedLength(first);
    // Strips the length mark: e2 82 ac has length 3, so 0x0f leaves 2, and the loop makes 0x82,
    // then 0x20ac.
    char32_t character = length == 1 ? first : first & (0xff >> (length + 1));
    size_t taken = 1;
    for (; taken < length && taken < text.size() && (text[taken] & 0xc0) == 0x80; ++taken)
        character = character << 6 | (text[taken] & 0x3f);

    const bool isWhole = taken == length && character <= kLastCharacter;
    text.remove_prefix(isWhole ? length : 1);
    return isWhole ? character : kReplacementCharacter;
}

std::string ToUtf8(char32_t character)
{
    if (character < 0x80)
        return std::string(1, static_cast<char>(character));

    const int length = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
    std::string bytes(length, 0);
    for (int index = length - 1; index > 0; --index, character >>= 6)
        bytes[index] = static_cast<char>(0x80 | (character & 0x3f));
    // For length 3, 0xff00 >> 3 is 0x1fe0, whose low byte 0xe0 is the mark.
    bytes[0] = static_cast<char>((0xff00 >> length) | character);
    return bytes;
}

}
