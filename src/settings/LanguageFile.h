#pragma once

// The language files beside the program: plain text named "Harvetone.deDE", with one text a line,
//     "English text"    "its translation"
// where \n stands for a line break. A line that does not begin with a quote is a comment.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The translations by their English texts. The first line for a text holds.
std::unordered_map<std::string, std::string> ParseLanguageFile(std::string_view text);

// A text in quotes, as a language file holds it.
std::string QuoteForLanguageFile(std::string_view text);

// What follows the last point of the file's name, cut to the four characters of a code.
std::string LanguageCodeOfFile(std::string_view path);

struct LanguageFolder {
    std::string path;
    bool exists = false;
    std::vector<std::string> files; // the paths of the readable language files, sorted
};

// Lists the files that begin with prefix, whatever their case, in the folder "Dictionaries" or,
// when that is missing, in "Language/Dictionaries".
LanguageFolder ScanLanguageFolder(std::string_view prefix);
