/*
 * Collects the problems met while reading a file, sorted by line, and turns them or the failure
 * into text for the user.
 */
#include "model/LoadReport.h"

#include "base/Text.h"

#include <algorithm>

namespace {

// An alert must fit on the screen, however badly the file is damaged.
constexpr size_t kMaxDescribedProblems = 8;

} // namespace

void LoadReport::AddProblem(int32 line, std::string text)
{
    const auto later = std::ranges::upper_bound(problems, line, {}, &Problem::line);
    problems.insert(later, { line, std::move(text) });
}

std::string LoadReport::Describe() const
{
    // Has to come before the general test, since Failed() is true for this status too.
    if (status == B_BAD_DATA)
        return StringPrintf("'%s' is not a project file.", path.c_str());
    if (Failed())
        return StringPrintf("'%s' can't be read:\n%s", path.c_str(), kit::status_text(status));
    if (problems.empty())
        return {};

    std::string text = StringPrintf("Parts of '%s' could not be read as they stand:\n", path.c_str());
    const size_t described = std::min(problems.size(), kMaxDescribedProblems);
    for (size_t i = 0; i < described; ++i) {
        text += problems[i].line > 0 ? StringPrintf("\nLine %d: ", problems[i].line) : "\n";
        text += problems[i].text;
    }
    // With 11 problems, eight are listed and "3 more" are counted.
    if (described < problems.size())
        text += StringPrintf("\n... and %zu more.", problems.size() - described);
    return text;
}
