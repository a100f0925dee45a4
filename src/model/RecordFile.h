#pragma once

// What the project, list and template files share: plain text with one tagged record per line.

#include "base/CalDay.h"
#include "model/LoadReport.h"

#include <optional>
#include <string>
#include <string_view>

class BMessage;

constexpr std::string_view kTagProjectWorker = "[ITW]";
constexpr std::string_view kTagProjectOrder = "[ITO]";
constexpr std::string_view kTagListItem = "[IT]"; // a worker or an order outside project files
constexpr std::string_view kTagCosts = "[CW]";
constexpr std::string_view kTagWeekday = "[WD]";
constexpr std::string_view kTagOffDays = "[UD]";
constexpr std::string_view kTagIllnessDays = "[IL]";
constexpr std::string_view kTagShortWorkDays = "[SD]";
constexpr std::string_view kTagMaintainer = "[MAINTAINER]";
constexpr std::string_view kTagSubjob = "[PB]";
constexpr std::string_view kTagLink = "[LN]";
constexpr std::string_view kTagMemo = "[MT]";
constexpr std::string_view kTagNetAddress = "[NetM]";
constexpr std::string_view kTagOwnColors = "[USE_OWN_COLORS]";
constexpr std::string_view kTagScale = "[KALENDAR_SKAL:";

constexpr const char* kTemplateFileType = "text/plain";

// The name under which the lists are made without loading a list file of their own.
constexpr const char* kUnnamedProject = "noname";

struct RecordLine {
    int32 number = 0; // counted from 1
    std::string_view tag; // empty for a line without any
    std::string_view rest; // what follows the tag
};

// Walks the lines of a file, passing over comments and blank lines. The first tag in a line says
// what the line is; any later one is part of a text.
class RecordLines {
public:
    explicit RecordLines(std::string_view text)
        : fRest(text)
    {
    }

    std::optional<RecordLine> Next();

private:
    std::string_view fRest;
    int32 fNumber = 0;
};

// Project files have tags of their own for workers and orders.
bool IsProjectPath(std::string_view path);

// True for the ten characters of a date, with any separators.
bool IsDayText(std::string_view text);

// str2Tint, and a note in the report when the time cannot be taken as it stands.
TInt ReadTime(std::string_view text, LoadReport& report, int32 line);

// Reads the file into `text`; the report says whether it is missing or unreadable.
LoadReport ReadRecordFile(const std::string& path, std::string& text);

// Reads a project or list file and, unless that fails, hands its text to `readSection` with the tag of its records:
// `projectTag` in a project file, the list tag elsewhere.
template <typename ReadSection>
LoadReport LoadRecordSection(const std::string& path, std::string_view projectTag, ReadSection readSection)
{
    std::string text;
    LoadReport report = ReadRecordFile(path, text);
    if (!report.Failed())
        readSection(std::string_view(text), IsProjectPath(path) ? projectTag : kTagListItem, report);
    return report;
}

// Both replace the file atomically and give it the type. A file to append to need not exist.
status_t WriteRecordFile(const std::string& path, std::string_view text, const char* type);
status_t AppendToRecordFile(const std::string& path, std::string_view text, const char* type);

// The same for a copy of the file at `original`, which a new file takes its permissions from.
status_t WriteRecordCopy(const std::string& path, std::string_view text, const char* type, const std::string& original);

// Reads the file in the templates folder that a request names by its "refs" or else its "fname".
// `text` stays empty when there is no such file or it is not of the template type.
LoadReport ReadRequestedTemplate(const BMessage& request, std::string_view extension, std::string& text);
