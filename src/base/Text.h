#pragma once

#include "kit/support/SupportDefs.h"

#include <string>
#include <string_view>

// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string StringPrintf(const char* format, ...);

// The first maxBytes bytes of text, or fewer where the cut would split a UTF-8 character.
std::string CutText(std::string_view text, size_t maxBytes);

// The first `count` UTF-8 characters of text.
std::string FirstCharacters(std::string_view text, size_t count);

inline bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// text without any of the given characters.
std::string WithoutChars(std::string_view text, std::string_view chars);

// Removes the first line from text and returns it without its "\n" or "\r\n".
std::string_view TakeLine(std::string_view& text);

// The number that begins text after any white space, 0 when there is none. Unlike atoi and atof
// they are defined for every input: integers stop at the limits of int32, and a decimal number
// that a float cannot hold (or "nan", "inf") is 0.
int32 LeadingInt(std::string_view text);
float LeadingFloat(std::string_view text);
