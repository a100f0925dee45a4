/*
 * Loads and saves whole text files and cuts their text into lines, each with its tag. Reading
 * fills a string that the caller owns; the lines are only views into it, so it must outlive them.
 * Both ways of writing end in WriteRecordCopy, and appending reads the old text, extends it and
 * writes everything anew.
 */
#include "model/RecordFile.h"

#include "base/FileTypes.h"
#include "base/Paths.h"
#include "base/TInt.h"
#include "base/Text.h"
#include "kit/app/Message.h"
#include "kit/storage/AtomicFile.h"
#include "kit/storage/EntryRef.h"
#include "kit/storage/NodeInfo.h"
#include "kit/support/Trace.h"

#include <array>

namespace {

// None of these begins with another, as the closing bracket counts: "[IT]" does not match "[ITW]".
// Their order is therefore free, but a tag missing here is not recognized.
constexpr std::array kTags { kTagSubjob, kTagWeekday, kTagProjectOrder, kTagProjectWorker, kTagListItem, kTagCosts,
    kTagOffDays, kTagIllnessDays, kTagShortWorkDays, kTagMaintainer, kTagLink, kTagMemo, kTagNetAddress, kTagOwnColors,
    kTagScale };

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr size_t kDayTextLength = 10;

// Tries each bracket in turn, so unknown ones are passed over and what stands before the tag is
// dropped: "a [x] [PB]12" gives the tag "[PB]" and the rest "12".
RecordLine SplitAtFirstTag(std::string_view line, int32 number)
{
    for (size_t open = line.find('['); open != std::string_view::npos; open = line.find('[', open + 1)) {
        for (std::string_view tag : kTags) {
            if (line.substr(open).starts_with(tag))
                return { number, tag, line.substr(open + tag.size()) };
        }
    }
    return { number, {}, line };
}

} // namespace

std::optional<RecordLine> RecordLines::Next()
{
    while (!fRest.empty()) {
        const size_t end = std::min(fRest.find('\n'), fRest.size());
        std::string_view line = fRest.substr(0, end);
        // The last line may lack its newline. For "ab\ncd" the first round removes three
        // characters and the second only the two that are left.
        fRest.remove_prefix(std::min(end + 1, fRest.size()));

        // Editors on other systems add a mark to the file and a carriage return to each line.
        if (++fNumber == 1 && line.starts_with(kByteOrderMark))
            line.remove_prefix(kByteOrderMark.size());
        if (line.ends_with('\r'))
            line.remove_suffix(1);

        // Lines passed over have been counted already, so the number fits what an editor shows.
        if (!line.starts_with(';') && line.find_first_not_of(" \t") != std::string_view::npos)
            return SplitAtFirstTag(line, fNumber);
    }
    return std::nullopt;
}

bool IsProjectPath(std::string_view path)
{
    return path.find(".hvn") != std::string_view::npos;
}

bool IsDayText(std::string_view text)
{
    if (text.size() != kDayTextLength)
        return false;
    const qj_calday day = str2CDay(text);
    // The day is compared with 31 whatever the month.
    return day.year >= 1 && day.year <= 9999 && day.month >= 1 && day.month <= 12 && day.day >= 1 && day.day <= 31;
}

TInt ReadTime(std::string_view text, LoadReport& report, int32 line)
{
    const TInt time = str2Tint(text);
    if (!IsTimeKept(text)) {
        // Hours are kept as hundreds: 1430 is reported as 14:30.
        report.AddProblem(line,
            StringPrintf("the time '%s' cannot be kept and was read as %d:%02d", std::string(text).c_str(), time / 100,
                time % 100));
    }
    return time;
}

LoadReport ReadRecordFile(const std::string& path, std::string& text)
{
    LoadReport report;
    report.path = path;
    const status_t status = kit::ReadWholeFile(path, text);
    // A missing file is no failure: it is noted by itself and the status becomes B_OK, so callers
    // go on with an empty text.
    report.missing = status == B_ENTRY_NOT_FOUND;
    report.status = report.missing ? B_OK : status;
    return report;
}

status_t WriteRecordCopy(const std::string& path, std::string_view text, const char* type, const std::string& original)
{
    const status_t status
        = original.empty() ? kit::WriteFileAtomically(path, text) : kit::WriteCopyAtomically(path, text, original);
    if (status != B_OK) {
        kit::Trace("'%s' OpenError!\n", path.c_str());
        return status;
    }
    // The records are safe even where the type cannot be stored; the extension then stands in for it.
    kit::SetFileType(path, type);
    return B_OK;
}

status_t WriteRecordFile(const std::string& path, std::string_view text, const char* type)
{
    return WriteRecordCopy(path, text, type, {});
}

status_t AppendToRecordFile(const std::string& path, std::string_view text, const char* type)
{
    std::string contents;
    const LoadReport report = ReadRecordFile(path, contents);
    // Stops before writing, because a file that exists but cannot be read would otherwise be
    // replaced by the new text alone.
    if (report.Failed()) {
        kit::Trace("'%s' OpenError!\n", path.c_str());
        return report.status;
    }
    return WriteRecordFile(path, contents.append(text), type);
}

LoadReport ReadRequestedTemplate(const BMessage& request, std::string_view extension, std::string& text)
{
    std::string name = request.GetString("fname", "");
    entry_ref ref;
    if (request.FindRef("refs", &ref) == B_OK) {
        // A ref wins over "fname", but only its leaf name is used. Its extension is cut because
        // the path adds it again.
        name = ref.name;
        if (name.ends_with(extension))
            name.resize(name.size() - extension.size());
        kit::Trace(" bs: '%s' \n", name.c_str());
    }
    const std::string path = PathBesideProgram("templates", name, extension);
    return IsNodeTypeOk(path, kTemplateFileType) ? ReadRecordFile(path, text) : LoadReport();
}
