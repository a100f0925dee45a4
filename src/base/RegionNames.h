#pragma once

#include <span>
#include <string>
#include <string_view>

// The holiday regions the program offers, as four-character codes, in the order of its menus.
std::span<const char* const> OfferedRegions();

// The display name of the first region or language code found in the text, else the text itself.
std::string GetNameForCC(std::string_view code);
