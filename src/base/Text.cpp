/*
 * Small string helpers that neither read past the end of their input nor loop forever on an empty
 * argument. Lengths are bytes except in FirstCharacters, which steps through whole UTF-8
 * characters. TakeLine hands out views into the caller's text, so that text must outlive them; the
 * other functions that give text return copies.
 */
#include "base/Text.h"

#include "kit/support/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>

std::string StringPrintf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    char* buffer = nullptr;
    const int length = vasprintf(&buffer, format, arguments);
    va_end(arguments);
    // After a failure the contents of buffer are undefined, so it must not be freed or read.
    if (length < 0)
        return {};

    std::string text(buffer, length);
    free(buffer);
    return text;
}

std::string CutText(std::string_view text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return std::string(text);

    const auto isContinuationByte = [](char byte) { return (byte & 0xC0) == 0x80; };
    // text[maxBytes] is the first byte cut off and exists because the text is longer. While it
    // continues a character, the cut moves back to that character's start: "aé" has 3 bytes, and a
    // limit of 2 gives "a".
    while (maxBytes > 0 && isContinuationByte(text[maxBytes]))
        --maxBytes;
    return std::string(text.substr(0, maxBytes));
}

std::string FirstCharacters(std::string_view text, size_t count)
{
    size_t end = 0;
    for (; count > 0 && end < text.size(); count--)
        end = kit::utf8::Next(text, end);
    return std::string(text.substr(0, end));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would match at 0 forever. Replaced text is not searched again: "aaa" with
    // "aa" to "a" gives "aa".
    for (size_t found; !from.empty() && (found = text.find(from)) != text.npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string WithoutChars(std::string_view text, std::string_view chars)
{
    std::string result(text);
    std::erase_if(result, [chars](char c) { return chars.find(c) != chars.npos; });
    return result;
}

std::string_view TakeLine(std::string_view& text)
{
    std::string_view line = text.substr(0, text.find('\n'));
    // The last line may have no line feed to skip, hence the limit.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

int32 LeadingInt(std::string_view text)
{
    using Limits = std::numeric_limits<int32>;
    const long long value = strtoll(std::string(text).c_str(), nullptr, 10);
    // Parsed in a wider type first, so 3000000000 becomes 2147483647 instead of wrapping.
    return static_cast<int32>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

float LeadingFloat(std::string_view text)
{
    // Cut at the first other character, or strtof would also take hexadecimal numbers and words.
    const std::string decimal(text.substr(0, text.find_first_not_of(" \t\n\v\f\r+-.0123456789eE")));
    const float value = strtof(decimal.c_str(), nullptr);
    return std::isfinite(value) ? value : 0;
}
