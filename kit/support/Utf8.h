#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace kit {

// Steps through UTF-8 text by byte offsets. Malformed text is stepped through safely too.
namespace utf8 {

// The start of the character that holds this byte; the text's size for an offset past its end.
inline size_t Floor(std::string_view text, size_t offset)
{
    offset = std::min(offset, text.size());
    while (offset > 0 && offset < text.size() && (text[offset] & 0xc0) == 0x80)
        --offset;
    return offset;
}

inline size_t Next(std::string_view text, size_t offset)
{
    do
        ++offset;
    while (offset < text.size() && (text[offset] & 0xc0) == 0x80);
    return std::min(offset, text.size());
}

inline size_t Previous(std::string_view text, size_t offset)
{
    return offset == 0 ? 0 : Floor(text, offset - 1);
}

}

constexpr char32_t kReplacementCharacter = 0xfffd;

// Takes the first character off a text that is not empty. A byte that begins no well-formed
// character is taken alone and counts as the replacement character.
char32_t TakeUtf8Character(std::string_view& text);

std::string ToUtf8(char32_t character);

}
