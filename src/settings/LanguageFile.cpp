/*
 * Finds the language files on disk and turns their text into a map from English to translation.
 * Scanning yields only paths, and parsing works only on text already in memory, so reading a file
 * lies with the caller between the two steps. Quoting is the reverse of the unescaping done while
 * parsing.
 */
#include "settings/LanguageFile.h"

#include "base/Paths.h"
#include "base/Text.h"
#include "kit/support/Trace.h"

#include <algorithm>
#include <filesystem>
#include <strings.h>

namespace {

constexpr size_t kCodeLength = 4;

// Removes everything up to and including the next quote, or all of the line, and returns it.
std::string_view TakeUpToQuote(std::string_view& line)
{
    const std::string_view text = line.substr(0, line.find('"'));
    // The extra one drops the quote itself; without a quote the minimum keeps the cut inside the
    // line.
    line.remove_prefix(std::min(text.size() + 1, line.size()));
    return text;
}

std::string Unescape(std::string_view text)
{
    return ReplaceAll(text, "\\n", "\n");
}

bool IsLanguageFile(const std::filesystem::directory_entry& entry, std::string_view prefix)
{
    std::error_code ignored;
    if (!entry.is_regular_file(ignored)
        || strncasecmp(entry.path().filename().c_str(), prefix.data(), prefix.size()) != 0)
        return false;
    if (IfExist(entry.path()))
        return true;

    kit::Trace("..ooops cant open\n");
    return false;
}

LanguageFolder ScanFolder(const std::string& path, std::string_view prefix)
{
    LanguageFolder folder { path, false, {} };
    std::error_code error;
    std::filesystem::directory_iterator entry(path, error);
    if (error) {
        kit::Trace("oops: %d \n", error.value());
        return folder;
    }

    folder.exists = true;
    // A failing increment turns the iterator into the end iterator, so the files found until then
    // are kept.
    for (; entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (IsLanguageFile(*entry, prefix))
            folder.files.push_back(entry->path());
    }
    std::ranges::sort(folder.files);
    return folder;
}

}

std::unordered_map<std::string, std::string> ParseLanguageFile(std::string_view text)
{
    std::unordered_map<std::string, std::string> translations;
    while (!text.empty()) {
        std::string_view line = TakeLine(text);
        if (!line.starts_with('"'))
            continue;

        line.remove_prefix(1);
        const std::string_view english = TakeUpToQuote(line);
        // Skips the gap between the texts. For "Save"  "Sichern" the three calls take Save, the
        // blanks and Sichern.
        TakeUpToQuote(line);
        translations.try_emplace(Unescape(english), Unescape(TakeUpToQuote(line)));
    }
    return translations;
}

std::string QuoteForLanguageFile(std::string_view text)
{
    return '"' + ReplaceAll(text, "\n", "\\n") + '"';
}

std::string LanguageCodeOfFile(std::string_view path)
{
    // The slash keeps a point in a folder's name from counting: "a.b/Harvetone.deDE" gives "deDE".
    // With neither character found, npos + 1 wraps to 0 and the path's start is taken.
    return std::string(path.substr(path.find_last_of("./") + 1, kCodeLength));
}

LanguageFolder ScanLanguageFolder(std::string_view prefix)
{
    LanguageFolder folder = ScanFolder(PathBesideProgram({}, "Dictionaries"), prefix);
    return folder.exists ? folder : ScanFolder(PathBesideProgram("Language", "Dictionaries"), prefix);
}
