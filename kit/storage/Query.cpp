#include "kit/storage/Query.h"

#include "kit/storage/Directory.h"
#include "kit/storage/Entry.h"

#include <algorithm>
#include <fnmatch.h>
#include <optional>

namespace {

constexpr int kMaxDepth = 5;

std::string_view Trimmed(std::string_view text, std::string_view before, std::string_view after)
{
    text.remove_prefix(std::min(text.find_first_not_of(before), text.size()));
    return text.substr(0, text.find_last_not_of(after) + 1);
}

std::optional<std::string> NamePattern(std::string_view predicate)
{
    predicate = Trimmed(predicate, " (", " )");
    const size_t equals = predicate.find("==");
    if (equals == std::string_view::npos || Trimmed(predicate.substr(0, equals), " ", " ") != "name")
        return std::nullopt;

    const std::string_view quoted = Trimmed(predicate.substr(equals + 2), " ", " ");
    if (!(quoted.starts_with('\'') || quoted.starts_with('"')) || quoted.find(quoted.front(), 1) != quoted.size() - 1)
        return std::nullopt;
    return std::string(quoted.substr(1, quoted.size() - 2));
}

void CollectMatches(const std::string& folder, const std::string& pattern, int depth, std::vector<std::string>& matches)
{
    for (const std::string& path : BDirectory(folder.c_str()).EntryPaths()) {
        const char* name = path.c_str() + path.rfind('/') + 1;

        // One root may lie inside another.
        if (fnmatch(pattern.c_str(), name, 0) == 0 && std::ranges::find(matches, path) == matches.end())
            matches.push_back(path);

        struct stat status;
        if (depth < kMaxDepth && *name != '.' && lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
            CollectMatches(path, pattern, depth + 1, matches);
    }
}

}

status_t BQuery::SetVolume(const BVolume* volume)
{
    fVolume = *volume;
    return fVolume.InitCheck();
}

status_t BQuery::SetPredicate(const char* predicate)
{
    fPredicate = predicate;
    return B_OK;
}

status_t BQuery::Fetch()
{
    fResults.clear();
    fNext = 0;
    const auto pattern = NamePattern(fPredicate);
    if (!pattern)
        return B_BAD_VALUE;
    for (const std::string& root : fVolume.Roots())
        CollectMatches(root, *pattern, 1, fResults);
    return fVolume.InitCheck();
}

status_t BQuery::GetNextEntry(BEntry* entry, bool traverse)
{
    if (fNext >= fResults.size())
        return B_ENTRY_NOT_FOUND;
    return entry->SetTo(fResults[fNext++].c_str(), traverse);
}

status_t BQuery::GetNextRef(entry_ref* ref)
{
    BEntry entry;
    const status_t status = GetNextEntry(&entry);
    return status == B_OK ? entry.GetRef(ref) : status;
}
