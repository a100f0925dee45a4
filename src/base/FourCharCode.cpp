/*
 * Converts between text, four-character codes and hexadecimal bytes; bad input is not reported.
 */
#include "base/FourCharCode.h"

namespace {

int HexDigit(std::string_view text, size_t index)
{
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    // A missing digit counts as 0 as well, so "$A" gives 0xA0.
    const size_t value = index < text.size() ? kDigits.find(text[index]) : kDigits.npos;
    return value == kDigits.npos ? 0 : static_cast<int>(value);
}

}

int32 txt2int(std::string_view text)
{
    uint32 code = 0;
    for (const unsigned char c : text)
        code = code << 8 | c;
    return static_cast<int32>(code);
}

std::string long2asc(int32 code)
{
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        // Zero bytes are left out, so 0x6162 gives "ab" without two leading NUL characters.
        if (const auto c = static_cast<char>(code >> shift); c != 0)
            text += c;
    }
    return text;
}

uint8 hex2int(std::string_view text)
{
    if (text.starts_with('$'))
        text.remove_prefix(1);
    return static_cast<uint8>(HexDigit(text, 0) * 16 + HexDigit(text, 1));
}
