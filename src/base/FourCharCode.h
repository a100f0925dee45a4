#pragma once

#include "kit/support/SupportDefs.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

// Packs the last four characters of text, the earliest in the most significant byte:
// "deDE" gives 'deDE', "ab" gives 0x6162 and "" gives 0.
int32 txt2int(std::string_view text);

// The characters of a code; the inverse of txt2int.
std::string long2asc(int32 code);

// Whether a message code is among the codes of a table.
inline bool IsOneOf(uint32 code, std::span<const uint32> codes)
{
    return std::ranges::find(codes, code) != codes.end();
}

// Two upper-case hexadecimal digits after an optional '$'; any other character counts as 0.
uint8 hex2int(std::string_view text);
