#pragma once

#include "kit/support/SupportDefs.h"

#include <string>
#include <string_view>

// Packs the last four characters of text, the earliest in the most significant byte:
// "deDE" gives 'deDE', "ab" gives 0x6162 and "" gives 0.
int32 txt2int(std::string_view text);

// The characters of a code; the inverse of txt2int.
std::string long2asc(int32 code);

// Two upper-case hexadecimal digits after an optional '$'; any other character counts as 0.
uint8 hex2int(std::string_view text);
