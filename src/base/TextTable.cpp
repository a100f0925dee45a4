/*
 * Finds a line in a text, then a field in that line, by walking over string views and copying only
 * the final piece. Two splitters do the work: one ends a piece at each separator, the other at
 * each run of them. The three public functions differ in which splitter they use for lines and for
 * fields. Answer turns the view into a string of its own, or traces that nothing was found.
 */
#include "base/TextTable.h"

#include "base/Text.h"
#include "kit/support/Trace.h"

#include <algorithm>

namespace {

using Piece = std::optional<std::string_view>;

constexpr std::string_view kLineEnds = "\r\n";
constexpr std::string_view kBlanks = " \t";
constexpr size_t kExplodeBufferSize = 2048;
constexpr size_t kLongLine = 255;

std::string_view Skip(std::string_view text, std::string_view chars)
{
    // When nothing but `chars` is left, find gives npos; the limit turns that into an empty view,
    // as substr would throw.
    return text.substr(std::min(text.find_first_not_of(chars), text.size()));
}

// Each of the separators ends one piece, so pieces may be empty.
Piece PieceBetweenSingles(std::string_view text, std::string_view separators, int32 index)
{
    if (index < 0)
        return std::nullopt;

    for (; index > 0; --index) {
        const size_t end = text.find_first_of(separators);
        if (end == text.npos)
            return std::nullopt;
        // "a,,b" has an empty piece 1, and "a," has one too, after its last separator.
        text.remove_prefix(end + 1);
    }
    return text.substr(0, text.find_first_of(separators));
}

// A run of separators ends one piece. The pieces after the first lose their leading `indent`.
Piece PieceBetweenRuns(std::string_view text, std::string_view separators, int32 index, std::string_view indent = {})
{
    if (index < 0)
        return std::nullopt;

    for (; index > 0; --index) {
        // Separators at the end start no further piece, but those at the very beginning leave
        // piece 0 empty: in " 7" the 7 is field 1.
        text = Skip(text.substr(std::min(text.find_first_of(separators), text.size())), separators);
        if (text.empty())
            return std::nullopt;
        text = Skip(text, indent);
    }
    return text.substr(0, text.find_first_of(separators));
}

Piece PlainLine(std::string_view text, int32 index)
{
    const Piece line = PieceBetweenSingles(text, kLineEnds, index);
    if (line && line->size() > kLongLine)
        kit::Trace("** text to long ! (%zu)**\n", line->size());
    return line;
}

std::optional<std::string> Answer(Piece piece)
{
    if (piece)
        return std::string(*piece);

    kit::Trace(" --EOB\n");
    return std::nullopt;
}

std::optional<std::string> BlankSeparatedField(Piece line, int32 field)
{
    // A whole line is answered before the commas are replaced, so it keeps them.
    if (!line || field < 0)
        return Answer(line);
    // The splitter would give an empty field 0 for an empty line; here it has no fields.
    if (line->empty())
        return Answer(std::nullopt);
    // The piece points into the temporary string from ReplaceAll, which lives only to the end of
    // this statement. Answer must copy it within the same statement.
    return Answer(PieceBetweenRuns(ReplaceAll(*line, ",", "."), kBlanks, field));
}

}

std::optional<std::string> GetExplode(std::string_view text, int32 line, int32 field)
{
    if (text.size() >= kExplodeBufferSize - 1) {
        kit::Trace("** text to long ! (%zu) %zu**\n", text.size(), kExplodeBufferSize);
        return std::nullopt;
    }
    return BlankSeparatedField(PieceBetweenRuns(text, kLineEnds, line, "\t"), field);
}

std::optional<std::string> GetXplode(std::string_view text, int32 line, int32 field)
{
    return BlankSeparatedField(PlainLine(text, line), field);
}

std::optional<std::string> GetCsvExplode(std::string_view text, int32 line, int32 field)
{
    const Piece wholeLine = PlainLine(text, line);
    return Answer(wholeLine && field >= 0 ? PieceBetweenSingles(*wholeLine, ",", field) : wholeLine);
}
