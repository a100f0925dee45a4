#pragma once

// Picks one line, or one field of a line, out of a table held as text. Lines and fields count
// from 0, and kWholeLine asks for the line as it stands. The answer is empty when there is no
// such line or field.

#include "kit/support/SupportDefs.h"

#include <optional>
#include <string>
#include <string_view>

constexpr int32 kWholeLine = -1;

// Fields are separated by runs of blanks and tabs, and a decimal comma in them becomes a point.
// Blank lines, and the tabs that indent any line but the first, are passed over. Refuses a text
// of more than 2046 characters.
std::optional<std::string> GetExplode(std::string_view text, int32 line, int32 field);

// The same fields, but every line feed and every carriage return ends a line.
std::optional<std::string> GetXplode(std::string_view text, int32 line, int32 field);

// Lines as in GetXplode; every single comma separates two fields, which are not trimmed.
std::optional<std::string> GetCsvExplode(std::string_view text, int32 line, int32 field);
