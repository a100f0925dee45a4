#pragma once

// The fields of the program's plain-text records: "[first][second]".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A text as it is stored in a field. A ']' or a line break becomes a character reference such as
// "&#93;"; everything else, and so nearly every text, is stored as it stands.
std::string EscapeField(std::string_view text);

// A text as it is stored when it fills the rest of a line, where brackets do no harm.
std::string EscapeLine(std::string_view text);

// The inverse of both.
std::string UnescapeText(std::string_view stored);

// A memo fills the rest of a line too, with "-n" for a line break and "-t" for a tab.
std::string EscapeMemo(std::string_view text);
std::string UnescapeMemo(std::string_view stored);

// Appends one field with its brackets.
void AppendField(std::string& out, std::string_view text);
void AppendField(std::string& out, int32_t number);

// Reads the fields of one line, one after the other.
class BracketFields {
public:
    // `fields` begins with the first field's opening bracket.
    explicit BracketFields(std::string_view fields)
        : fRest(fields)
    {
    }

    // The next field, unescaped. Nothing at the end of the line or when its ']' is missing.
    std::optional<std::string> Next();
    std::optional<int32_t> NextInt();

    // True once Next has met a field without its ']'.
    bool IsCutOff() const { return fCutOff; }

private:
    std::string_view fRest;
    bool fCutOff = false;
};
