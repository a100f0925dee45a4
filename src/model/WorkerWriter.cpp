// Writes the worker records of project, list and template files.

#include "base/FileTypes.h"
#include "base/FourCharCode.h"
#include "base/Post.h"
#include "base/Text.h"
#include "model/BracketFields.h"
#include "model/RecordFile.h"
#include "model/STWorker.h"
#include "settings/Settings.h"

namespace {

// Counted by position in the whole list, not by position in the current line; see AppendDays.
constexpr size_t kDaysPerLine = 6;

void AppendCosts(std::string& out, const std::string& wage, const std::string& currency)
{
    out += kTagCosts;
    AppendField(out, wage);
    AppendField(out, currency);
    out += '\n';
}

// Writes one line per entry of the week, in the order of the array.
void AppendWeek(std::string& out, const wkoweek& week)
{
    for (const daymark& day : week) {
        out += kTagWeekday;
        AppendField(out, day.name);
        AppendField(out, TInt2str(day.start));
        AppendField(out, TInt2str(day.hours));
        AppendField(out, TInt2str(day.breakTime));
        out += '\n';
    }
}

// Starts a new tagged line at every sixth index and at each change of year. With four days in 2023
// followed by four in 2024, the breaks fall at index 4 for the year and at index 6 for the count,
// giving lines of 4, 2 and 2 days. An empty list writes nothing, not even the tag.
void AppendDays(std::string& out, std::string_view tag, const std::vector<qj_calday>& days)
{
    for (size_t i = 0; i < days.size(); ++i) {
        // Index 0 satisfies the first test, so days[i - 1] is never read before the start of the
        // list.
        if (i % kDaysPerLine == 0 || days[i].year != days[i - 1].year) {
            if (i > 0)
                out += '\n';
            out += tag;
        }
        AppendField(out, CDay2str(days[i]));
    }
    if (!days.empty())
        out += '\n';
}

} // namespace

// The closing separator has no newline, so whatever is appended next continues that line. The next
// record's own opening separator ends it, which puts its tag at the start of a line.
void Worker::SaveAsASC(std::string& out, std::string_view tag, bool withCosts) const
{
    out += "; --\n";
    out += tag;
    AppendField(out, name);
    AppendField(out, alias);
    AppendField(out, kostNr);
    AppendField(out, id);
    AppendField(out, multiuse);
    AppendField(out, long2asc(region));
    AppendField(out, maxHdy);
    out += '\n';

    // The " M" suffix marks a monthly salary: 2500 is written as "2500.000 M", while an hourly
    // 12.5 is written as "12.500".
    if (withCosts)
        AppendCosts(out, StringPrintf("%.3f%s", wage, monthly ? " M" : ""), currency);
    AppendWeek(out, week);
    if (maintainer)
        out.append(kTagMaintainer).append(std::to_string(id)).append("\n");
    AppendDays(out, kTagOffDays, SortedUdays());
    AppendDays(out, kTagIllnessDays, iDays);
    AppendDays(out, kTagShortWorkDays, sDays);
    out += "; --";
}

// Adds a template to the end of the record file and returns 0, or 1 when that fails. The
// application is told only after a successful write.
int32 Worker::SaveAsTempl(const std::string& path) const
{
    std::string text = "; --\n";
    // The fixed fields stand in the same order as in SaveAsASC: name, alias, kostNr, ID 0 and
    // multiuse 0. Day lists and the maintainer line are left out.
    text.append(kTagListItem).append("[Template][XXXX][XXXX][0][0]");
    AppendField(text, long2asc(region));
    AppendField(text, maxHdy);
    text += '\n';
    // A template's wage always reads back as an hourly one, so a salary has to be converted.
    AppendCosts(text, StringPrintf("%7.3f", GetLohnGehalt(false)), cdWorker);
    AppendWeek(text, week);
    text += "; ---";

    if (AppendToRecordFile(path, text, kTemplateFileType) != B_OK)
        return 1;
    PostToApp('W+TE');
    return 0;
}

void STWorker::WriteSection(std::string& out, std::string_view tag) const
{
    for (const auto& worker : fWorkers) {
        worker->SaveAsASC(out, tag, true);
        out += "; --";
    }
}

// The path alone decides which tag opens the records.
status_t STWorker::SaveWorker(const std::string& path) const
{
    std::string text;
    WriteSection(text, IsProjectPath(path) ? kTagProjectWorker : kTagListItem);
    return WriteRecordFile(path, text, kProjectFileType);
}
