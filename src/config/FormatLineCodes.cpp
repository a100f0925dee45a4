/*
 * Maps the one-character codes of a format line to their labels and edits such lines. A label is
 * looked for first among the codes that the groups share, then by the group's own rule: the digit
 * as an index into a label table, or a small table of exceptions. The edits work on a copy and
 * keep no state, so the caller has to store the answer.
 */
#include "config/FormatLineCodes.h"

#include "base/Text.h"
#include "settings/Labels.h"

namespace {

constexpr std::string_view kNoLabel = "{na}";

struct Label {
    char code;
    LabelTable table;
    int32 index;
};

// The labels that do not follow from a code's digit.
constexpr Label kWorkerLabels[] = { { '4', w_labs, 17 }, { '5', w_labs, 18 }, { '6', w_labs, 24 } };
constexpr Label kSubjobLabels[] = { { '1', o_labs, 9 }, { '2', butlab, 1 }, { '3', o_labs, 23 }, { '4', o_labs, 6 },
    { '5', o_labs, 13 }, { '6', curlab, 9 }, { '7', o_labs, 0 } };
constexpr Label kMemoLabels[] = { { '1', o_labs, 14 }, { '2', o_labs, 13 }, { '3', curlab, 9 } };
constexpr Label kHtmlLabels[] = { { 'c', htmtxt, 9 }, { 'o', htmtxt, 7 }, { 's', htmtxt, 7 }, { 'i', htmtxt, 8 } };

// What every group shows in the same way: tabs, line breaks and the headings of the groups.
std::optional<std::string> CommonLabel(char code)
{
    switch (code) {
    case 'B':
        return "CR";
    case 'H':
        return "*HTML";
    case 'M':
        return "*MEMO";
    case 'O':
        return "*ORDER";
    case 'S':
        return "*SUBJOB";
    case 'T':
        return "TAB";
    case 'W':
        return "*WORKER";
    default:
        return std::nullopt;
    }
}

template <size_t Count> const Label* FindLabel(const Label (&labels)[Count], char code)
{
    for (const Label& label : labels) {
        if (label.code == code)
            return &label;
    }
    return nullptr;
}

// An unknown code is shown by its character number, so that it stands out in the line: '7' in the
// worker group gives "?worker <55>?".
template <size_t Count> std::string LabelOrMark(const Label (&labels)[Count], char code, const char* group)
{
    if (const Label* label = FindLabel(labels, code))
        return Tr(label->table, label->index);
    return StringPrintf("?%s <%d>?", group, code);
}

int32 DigitIndex(char code)
{
    return code - '0';
}

}

std::string_view GroupAlphabet(int32 group)
{
    switch (group) {
    case kOrderLine:
        return "01234789|TB";
    case kWorkerLine:
        return "0123465|TB";
    case kSubjobLine:
        return "1234567|TB";
    case kHtmlLine:
        return "0123479|sic";
    default:
        return "321|TB";
    }
}

std::string GetGroupLabelFunk(int32 group, char code)
{
    // Tested before the common labels, so a negative group gives "{na}" even for 'T'. A group
    // above the known ones still gets "TAB" for 'T', and "{na}" only for a code that is not
    // common.
    if (group < 0)
        return std::string(kNoLabel);
    if (std::optional<std::string> label = CommonLabel(code))
        return *label;

    switch (group) {
    case kOrderLine:
        // The open hours stand apart from the other order fields in the table.
        return Tr(o_labs, code == '8' ? 30 : DigitIndex(code));
    case kWorkerLine:
        if (code >= '0' && code <= '3')
            return Tr(w_labs, DigitIndex(code));
        return LabelOrMark(kWorkerLabels, code, "worker");
    case kSubjobLine:
        return LabelOrMark(kSubjobLabels, code, "subjob");
    case kMemoLine:
        return LabelOrMark(kMemoLabels, code, "memo");
    case kHtmlLine:
        // Letters are looked up first, because only a digit can serve as an index. The digits
        // share the order table: '4' reads entry 4 of o_labs.
        if (const Label* label = FindLabel(kHtmlLabels, code))
            return Tr(label->table, label->index);
        return Tr(o_labs, DigitIndex(code));
    default:
        return std::string(kNoLabel);
    }
}

bool IsSingleCode(char code)
{
    return code != kTabCode && code != kBreakCode;
}

bool HasRoom(std::string_view line)
{
    // Strictly less, because AppendCode adds one character: a line of 14 may still grow to 15, a
    // line of 15 may not.
    return line.size() < kMaxFormatLineLength;
}

std::optional<std::string> AppendCode(std::string_view line, char code)
{
    if (!HasRoom(line))
        return std::nullopt;
    return std::string(line) + code;
}

std::string RemoveCode(std::string_view line, char code)
{
    std::string result(line);
    if (const size_t place = result.find(code); place != result.npos)
        result.erase(place, 1);
    return result;
}

std::optional<std::string> ToggleCode(std::string_view line, char code)
{
    // Removal comes before the test for room, so a full line can still lose a code. On "12T",
    // toggling '1' gives "2T", while toggling 'T' gives "12TT".
    if (IsSingleCode(code) && line.find(code) != line.npos)
        return RemoveCode(line, code);
    return AppendCode(line, code);
}
