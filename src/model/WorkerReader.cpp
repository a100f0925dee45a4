/*
 * Reads workers from the text of a project or list file, line by line. A line with the worker tag
 * starts a new worker, and the detail lines after it fill in that latest one, so the order of
 * lines carries meaning. Bad input does not stop the reading: a problem goes into the report with
 * its line number, and a default or a substitute is used. The People lookup, the week's sums and
 * the final day tables wait until the whole text has been read, because they depend on several
 * lines.
 */
#include "model/WorkerReader.h"

#include "base/FourCharCode.h"
#include "base/Text.h"
#include "kit/support/Trace.h"
#include "model/BracketFields.h"
#include "model/PeopleFolder.h"
#include "model/RecordFile.h"

#include <unordered_map>
#include <unordered_set>

namespace {

constexpr size_t kRegionLength = 4;
constexpr uint32 kUnknownRegion = '_?__';
constexpr size_t kMaxCurrencyLength = 6;
constexpr TInt kMidnight = 2400;

// Serves for one text: Read hands its workers over, while the used IDs and regions stay behind.
// The tag's text and the report have to outlive the reader.
class WorkerReader {
public:
    WorkerReader(std::string_view tag, LoadReport& report)
        : fTag(tag)
        , fReport(report)
    {
    }

    std::vector<std::unique_ptr<Worker>> Read(std::string_view text);

private:
    void ReadLine(const RecordLine& line);
    void ReadWorker(BracketFields& fields);
    void ReadID(std::optional<int32> id);
    void ReadRegion(const std::string& text);
    void ReadCosts(BracketFields& fields);
    void ReadWeekday(BracketFields& fields);
    void ReadDays(BracketFields& fields, std::vector<qj_calday>& days);
    void CheckWeek();

    // Needs at least one worker; ReadLine makes sure of that before it passes on a detail line.
    Worker& Current() { return *fWorkers.back(); }
    void Complain(std::string text) { fReport.AddProblem(fLine, std::move(text)); }

    const std::string_view fTag;
    LoadReport& fReport;
    std::vector<std::unique_ptr<Worker>> fWorkers;
    std::unordered_set<int32> fUsedIDs;
    // The pointers stay valid while fWorkers grows, since the vector moves its unique_ptrs and not
    // the workers.
    std::unordered_map<uint32, const Worker*> fFirstOfRegion;
    int32 fLine = 0;
    // Kept apart from fLine, because a short week is noticed only when the reader has already
    // reached a later line.
    int32 fWorkerLine = 0;
    size_t fWeekdaysRead = 0;
};

// ReadLine takes whatever passes here and has no branch of its own for the maintainer mark. A new
// tag therefore needs a branch there as well.
bool IsWorkerDetail(std::string_view tag)
{
    return tag == kTagCosts || tag == kTagWeekday || tag == kTagOffDays || tag == kTagIllnessDays
        || tag == kTagShortWorkDays || tag == kTagMaintainer;
}

std::vector<std::unique_ptr<Worker>> WorkerReader::Read(std::string_view text)
{
    RecordLines lines(text);
    while (const auto line = lines.Next()) {
        if (line->tag == fTag || IsWorkerDetail(line->tag))
            ReadLine(*line);
    }
    // ReadWorker checks the week of the worker before it; the last one has no successor and is
    // checked here.
    CheckWeek();

    const PeopleFolder people;
    for (const auto& worker : fWorkers) {
        worker->hasPeople = worker->CheckLocalPeople(people);
        worker->SetWochenStd();
        // NewRegion may have built a table while reading, but before the week and the absences of
        // that worker were known, so it is built again here.
        worker->AllDaysTable();
    }
    // A member is not moved implicitly on return, and a vector of unique_ptr cannot be copied.
    return std::move(fWorkers);
}

void WorkerReader::ReadLine(const RecordLine& line)
{
    fLine = line.number;
    BracketFields fields(line.rest);

    if (line.tag == fTag) {
        ReadWorker(fields);
    } else if (fWorkers.empty()) {
        Complain("belongs to no worker and was skipped");
    } else if (line.tag == kTagCosts) {
        ReadCosts(fields);
    } else if (line.tag == kTagWeekday) {
        ReadWeekday(fields);
    } else if (line.tag == kTagOffDays) {
        ReadDays(fields, Current().uDays);
    } else if (line.tag == kTagIllnessDays) {
        ReadDays(fields, Current().iDays);
    } else if (line.tag == kTagShortWorkDays) {
        ReadDays(fields, Current().sDays);
    } else {
        Current().maintainer = true;
        kit::Trace(" L found: %s \n", Current().name.c_str());
    }

    if (fields.IsCutOff())
        Complain("a ']' is missing; the rest of the line was skipped");
}

void WorkerReader::ReadWorker(BracketFields& fields)
{
    // Has to come before the new worker is added and the counter reset, as it looks at the latest
    // worker and the weekdays read for it.
    CheckWeek();
    Worker& worker = *fWorkers.emplace_back(std::make_unique<Worker>());
    fWorkerLine = fLine;
    fWeekdaysRead = 0;

    // Fields are told apart by position, so the calls have to keep the order of the file. A
    // missing field leaves the value that the constructor set.
    worker.name = fields.Next().value_or(worker.name);
    worker.alias = fields.Next().value_or(worker.alias);
    worker.kostNr = fields.Next().value_or(worker.kostNr);
    ReadID(fields.NextInt());

    // Older files end the record here.
    worker.multiuse = fields.NextInt().value_or(0) != 0;
    if (const auto region = fields.Next())
        ReadRegion(*region);
    worker.maxHdy = static_cast<uint8>(fields.NextInt().value_or(worker.maxHdy));
}

void WorkerReader::ReadID(std::optional<int32> id)
{
    Current().id = id.value_or(0);
    // An ID other than 0 implies that the field was present, so reading *id is valid. 0 is not
    // entered as used, hence several workers may wait for a new ID. If two records carry ID 7, the
    // first keeps it and the second falls back to 0.
    if (Current().id == 0 || fUsedIDs.insert(*id).second)
        return;
    Complain(StringPrintf("another worker has the ID %d; this one gets a new ID", *id));
    Current().id = 0;
}

void WorkerReader::ReadRegion(const std::string& text)
{
    Worker& worker = Current();
    // Longer texts are cut to four characters, shorter ones become the unknown region.
    const uint32 region = text.size() >= kRegionLength ? txt2int(text.substr(0, kRegionLength)) : kUnknownRegion;

    // Loading a flag takes longer than reading a worker, so each region's is loaded once.
    const Worker* first = fFirstOfRegion.try_emplace(region, &worker).first->second;
    // try_emplace leaves an existing entry alone, so this holds only for the first worker of a
    // region. Later ones share its flag, and their table is left to Read.
    if (first == &worker) {
        worker.NewRegion(region, false);
        return;
    }
    worker.region = region;
    worker.homeRegion = first->homeRegion;
    worker.flagIcon = first->flagIcon;
}

void WorkerReader::ReadCosts(BracketFields& fields)
{
    if (const auto wage = fields.Next()) {
        Current().wage = LeadingFloat(*wage);
        // An 'M' anywhere in the field marks a monthly salary, so "2500M" is monthly and "25"
        // hourly.
        Current().monthly = wage->find('M') != std::string::npos;
    }
    if (const auto currency = fields.Next())
        Current().currency = CutText(*currency, kMaxCurrencyLength);
}

void WorkerReader::ReadWeekday(BracketFields& fields)
{
    if (fWeekdaysRead == Current().week.size()) {
        Complain("an eighth day of the week was skipped");
        return;
    }

    // The position of the line decides the weekday, Monday first.
    daymark& day = Current().week[fWeekdaysRead++];
    fields.Next(); // the day's name, in the language of whoever saved the file
    bool complete = true;
    // The remaining fields are still read after a missing one, and a time without text keeps its
    // default.
    for (TInt* time : { &day.start, &day.hours, &day.breakTime }) {
        const auto text = fields.Next();
        complete = complete && text;
        if (text)
            *time = ReadTime(*text, fReport, fLine);
    }
    if (!complete)
        Complain("the working day is incomplete; the missing times are those of the default week");
    if (SetETime(day) > kMidnight)
        Complain("the working day ends after midnight and was reset");
}

// A worker whose week was cut short keeps the default week for the days that are missing. A record without any
// week, as some hand-written lists have, takes the default week as a whole.
void WorkerReader::CheckWeek()
{
    if (fWorkers.empty() || fWeekdaysRead == 0 || fWeekdaysRead == Current().week.size())
        return;
    fReport.AddProblem(fWorkerLine,
        StringPrintf("the work week has %zu of its 7 days; the others are those of the default week", fWeekdaysRead));
}

void WorkerReader::ReadDays(BracketFields& fields, std::vector<qj_calday>& days)
{
    while (const auto text = fields.Next()) {
        // Unlike the AddUDaysCheck family, this does not test for duplicates, free weekdays or
        // holidays; the days are taken as the file lists them.
        const bool valid = IsDayText(*text);
        days.push_back(valid ? str2CDay(*text) : Today());
        if (!valid)
            Complain("a day is no date and was replaced by today");
    }
}

} // namespace

std::vector<std::unique_ptr<Worker>> ReadWorkers(std::string_view text, std::string_view tag, LoadReport& report)
{
    // A new reader for each call means that duplicate IDs are noticed within one text, not across
    // several.
    return WorkerReader(tag, report).Read(text);
}
