#pragma once

// The field codes of the five format lines, their labels, and the edits that the format-line editor makes. A line
// is a short text of one-character codes; 'T' is a tab and 'B' a line break in every group.

#include "kit/support/SupportDefs.h"

#include <optional>
#include <string>
#include <string_view>

enum FormatGroup : int32 {
    kNoFormatGroup = -1,
    kOrderLine = 0,
    kWorkerLine = 1,
    kSubjobLine = 2,
    kMemoLine = 3,
    kHtmlLine = 4,
};

// The lines are kept in 15-character attributes of the preferences, so no edit may make one longer.
inline constexpr size_t kMaxFormatLineLength = 15;

inline constexpr char kTabCode = 'T';
inline constexpr char kBreakCode = 'B';
inline constexpr char kMenuSeparator = '|';

// The codes that a group offers, in menu order; '|' stands for a separator. A group that is none of the five has
// the memo group's codes.
std::string_view GroupAlphabet(int32 group);

// The label of a code in a group: "TAB", "CR", a field's name, or a marked text such as "?worker <65>?" for a code
// that the group does not know.
std::string GetGroupLabelFunk(int32 group, char code);

// Whether a code may occur only once in a line; tabs and line breaks may repeat.
bool IsSingleCode(char code);

// The edits of the editor. Each answers the new line, or nothing when the line would grow past its limit.
std::optional<std::string> AppendCode(std::string_view line, char code);
// Removes the first occurrence, if any.
std::string RemoveCode(std::string_view line, char code);
// Appends a code that the line lacks and removes one that it holds; tabs and line breaks are always appended.
std::optional<std::string> ToggleCode(std::string_view line, char code);
// Whether another code can be added without passing the limit.
bool HasRoom(std::string_view line);
