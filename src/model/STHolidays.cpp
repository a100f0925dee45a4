/*
 * Keeps the list of holidays and the moon phases, and answers which days are holidays in which
 * region. The files fill the lists; SortHolidays derives the index by region from the holidays,
 * and the day tables, with one character per day, are built from that index. A change to the list
 * must therefore end in CommitChange, which renews index and table before it saves. The flag
 * fHoldsWholeFile ties loading to saving: changes load the file first if it is not set, and
 * without it nothing is written.
 */
#include "model/STHolidays.h"

#include "base/Alerts.h"
#include "base/Datum.h"
#include "base/FourCharCode.h"
#include "base/Paths.h"
#include "base/ProjectLock.h"
#include "base/Text.h"
#include "kit/storage/AtomicFile.h"
#include "kit/storage/Directory.h"
#include "kit/storage/FindDirectory.h"
#include "kit/support/Trace.h"
#include "model/HolidayList.h"
#include "settings/Notices.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr const char* kBaseName = "holiday";
constexpr const char* kDataFolder = "Language";

std::string HolidayFilePath()
{
    return PathBesideProgram(kDataFolder, kBaseName, ".wqh");
}

status_t ReadListFile(const std::string& path, std::string& text)
{
    kit::Trace("load: '%s'\n", path.c_str());
    const status_t status = kit::ReadWholeFile(path, text);
    if (status != B_OK)
        kit::Trace(" '%s' Missing !\n", path.c_str());
    return status;
}

// The tables begin on the first of a month, so offset 0 is that day. A null text stands for today.
qj_calday FirstOfMonth(const char* day)
{
    const qj_calday date = day ? str2CDay(day) : Today();
    return { date.year, date.month, 1 };
}

// When the file's next alarm is due; none for a file that is no event.
std::optional<time_t> EventTime(const std::string& path)
{
    // Midnight UTC at the start of December 31, 9999. The day left over keeps the year at four
    // digits in time zones ahead of UTC as well.
    constexpr long long kEndOfYear9999 = 253402214400;
    const auto text = BNode(path.c_str()).ReadAttrString("EVENT:NextA");
    if (!text || text->empty())
        return std::nullopt;
    const long long time = std::strtoll(text->c_str(), nullptr, 10);
    // A number too large for strtoll comes back as the largest value and is refused here too.
    if (time < 0 || time > kEndOfYear9999)
        return std::nullopt;
    return time;
}

}

STHolidays* STHolidays::getSTHolidays()
{
    // Making and deleting the instance both happen under the project lock, so two threads cannot
    // build it twice. The pointer is good until DeleteMe.
    ProjectLock lock;
    if (!sInstance)
        sInstance.reset(new STHolidays);
    return sInstance.get();
}

// The order counts: the region must be known and the lists loaded before the tables are built from
// them. With the holiday option off the table is still made, just without holidays from the file.
STHolidays::STHolidays()
{
    kit::Trace("\n BUILD-STHolidays  %s\n", kBaseName);
    AskForLocale();
    if (HasOption(kOptionUseHolidays))
        LoadHolidays();
    BuildAllHDaysTable();
    LoadMoondays();
    BuildMoonDaysTable();
    ShowInfo();
    kit::Trace(" BUILD-STHolidays-DONE \n");
}

void STHolidays::DeleteMe()
{
    ProjectLock lock;
    sInstance.reset();
    kit::Trace("\nDESTROY-STHoliday done\n");
}

void STHolidays::AskForLocale()
{
    Prefs* prefs = Prefs::getSTPrefs();
    fRegion = prefs->Cal_HolidayMap;
    prefs->Qj_LanguageMap = prefs->Cal_HolidayMap;
    kit::Trace(" living in '%s'\n", long2asc(fRegion).c_str());
}

bool STHolidays::IsOwnCountry(uint32_t code) const
{
    constexpr uint32_t kCountryLetters = 0xffff;
    // Only the lower 16 bits are compared, so regions of one country match: 0x41414445 and
    // 0x42424445 both come down to 0x4445.
    return (code & kCountryLetters) == (fRegion & kCountryLetters);
}

bool STHolidays::IsHoliday(std::string_view day, uint32_t code) const
{
    const auto found = fRegions.find(code);
    if (found == fRegions.end())
        return false;
    const auto& dates = found->second.dates;
    // A holiday is stored either with its year or in the form for every year, so both are looked
    // up.
    return dates.contains(std::string(day)) || dates.contains(EveryYearText(day));
}

std::vector<int32_t> STHolidays::HolidayOffsets(uint32_t code, const qj_calday& start, int32_t days) const
{
    std::vector<int32_t> offsets;
    const auto found = fRegions.find(code);
    if (found == fRegions.end())
        return offsets;

    qj_calday last = start;
    // The start counts as the first day, hence one less.
    CDayAddDays(last, days - 1);
    for (const qj_calday& holiday : found->second.days) {
        // A period can cross New Year. For 60 days from December 1, 2024, a yearly January 1 is
        // tried for 2024, which gives -335 and is dropped, and for 2025, which gives 31.
        for (int32 year = start.year; year <= last.year; year++) {
            if (holiday.year != year && holiday.year != kEveryYear)
                continue;
            // February 29 does not come every year.
            if (holiday.day > TagePerMonat(holiday.month - 1, year))
                continue;
            const int32 offset = DiffDays({ year, holiday.month, holiday.day }, start);
            if (offset >= 0 && offset < days)
                offsets.push_back(offset);
        }
    }
    return offsets;
}

std::string STHolidays::ContentOfRegional(std::string_view day) const
{
    const auto found = std::ranges::find_if(
        fHolidays, [&](const Holiday& holiday) { return IsOwnCountry(holiday.region) && holiday.FallsOn(day); });
    // The first match in the list wins, and "?" tells that the user's country has no holiday on
    // that day.
    return found == fHolidays.end() ? "?" : found->name;
}

void STHolidays::ListHolidayAt(std::string_view day) const
{
    std::string lines;
    for (const Holiday& holiday : fHolidays) {
        if (holiday.FallsOn(day))
            lines += StringPrintf("[%s]  \t%s\n", long2asc(holiday.region).c_str(), holiday.name.c_str());
    }
    if (!lines.empty())
        AnyAlert(std::string(day) + "\n" + lines, "OK");
}

// Returns 1 when the region already has a holiday on that day and leaves the list alone; 0 means
// it was added and a save was attempted.
int32_t STHolidays::AddOneDay(std::string_view date, std::string_view name, uint32_t code, bool everyYear)
{
    // The arguments may be texts of a holiday in the list, which is about to change.
    Holiday holiday(everyYear ? EveryYearText(date) : std::string(date), name, code);
    const std::string day(date);

    // With the holiday option off the file has not been read yet.
    if (!fHoldsWholeFile)
        LoadHolidays();
    if (IsHoliday(day, code))
        return 1;
    fHolidays.insert(fHolidays.begin(), std::move(holiday));
    CommitChange();
    return 0;
}

int32_t STHolidays::AddHolidays(const std::vector<Holiday>& holidays)
{
    if (!fHoldsWholeFile)
        LoadHolidays();
    int32_t added = 0;
    for (const Holiday& holiday : holidays) {
        if (IsHoliday(holiday.date, holiday.region))
            continue;
        kit::Trace("Added: '%s %s'\n", holiday.date.c_str(), holiday.name.c_str());
        fHolidays.push_back(holiday);
        // Entered at once, so that a repeated holiday further on in the same batch is noticed. The
        // rest of the index follows when CommitChange sorts.
        fRegions[holiday.region].dates.insert(holiday.date);
        ++added;
    }
    // Without a new holiday the file is not written again.
    if (added > 0)
        CommitChange();
    return added;
}

void STHolidays::DelOneDay(std::string_view text, uint32_t code)
{
    const std::string key(text);
    if (!fHoldsWholeFile)
        LoadHolidays();
    const auto found = std::ranges::find_if(fHolidays, [&](const Holiday& holiday) {
        // The text may hold more than the date, since the date is only searched for inside it. An
        // empty date would be found in every text and is ruled out first. Just the first match is
        // erased.
        return holiday.region == code && !holiday.date.empty() && key.find(holiday.date) != std::string::npos;
    });
    if (found != fHolidays.end()) {
        kit::Trace("del Holiday:'%s' '%s' '%s'\n", found->date.c_str(), found->name.c_str(), long2asc(code).c_str());
        fHolidays.erase(found);
    }
    CommitChange();
}

// Saving comes last: when it fails, the store may be replaced while the user reads the notice.
void STHolidays::CommitChange()
{
    // Sorting renews the index by region, which the table is then built from; the other way round
    // the table would show the old state.
    SortHolidays();
    BuildAllHDaysTable();
    SaveHolidaysList();
}

void STHolidays::SaveHolidaysList() const
{
    const std::string path = HolidayFilePath();
    kit::Trace(" STHolidays::SaveHolidaysList() %s\n", path.c_str());
    create_directory(PathBesideProgram(kDataFolder).c_str());
    // A list that lacks the file's contents is not written, as it would replace holidays that were
    // never read. The user gets the same notice as for a failed write.
    if (fHoldsWholeFile && kit::WriteFileAtomically(path, HolidayListText(fHolidays)) == B_OK)
        return;
    constexpr const char* kFailure = " ... unable to open\n";
    kit::Trace(kFailure);
    ToInfoServer(kFailure, kNoticeExchange, true);
}

void STHolidays::LoadHolidays()
{
    std::string text;
    const status_t status = ReadListFile(HolidayFilePath(), text);
    // A missing file counts as read, because there is nothing in it to lose. After any other error
    // the flag stays false, and the next change tries to load again.
    fHoldsWholeFile = status == B_OK || status == B_ENTRY_NOT_FOUND;
    std::ranges::move(ParseHolidayList(text), std::back_inserter(fHolidays));
    SortHolidays();
}

void STHolidays::SortHolidays()
{
    SortByDate(fHolidays);
    fRegions.clear();
    for (const Holiday& holiday : fHolidays) {
        RegionIndex& index = fRegions[holiday.region];
        index.dates.insert(holiday.date);
        // A holiday whose date gives no day is still found by its text in IsHoliday, but does not
        // appear in the day tables.
        if (const auto day = holiday.Day())
            index.days.push_back(*day);
    }
}

void STHolidays::LoadMoondays()
{
    std::string text;
    ReadListFile(PathBesideProgram(kDataFolder, "moonphases"), text);
    fMoondays = ParseMoonList(text);
}

// Starts with all days free and lets each region enter its holidays. The test passed in decides
// which regions count as own.
std::string STHolidays::DayTable(const qj_calday& start, int32_t days, RegionTest isOwn) const
{
    std::string table(days, kNoHoliday);
    for (const auto& [code, index] : fRegions) {
        for (const int32_t offset : HolidayOffsets(code, start, days)) {
            // An own holiday is not overwritten, so a day shared with another region shows as own
            // in whatever order the regions come.
            if (table[offset] != kOwnHoliday)
                table[offset] = (this->*isOwn)(code) ? kOwnHoliday : kOtherHoliday;
        }
    }
    return table;
}

void STHolidays::BuildAllHDaysTable(const char* day)
{
    const qj_calday start = FirstOfMonth(day);
    if (day)
        kit::Trace("STHolidays::BuildAllHDaysTable %d %d %d\n", start.year, start.month, start.day);
    fHolidayTable = DayTable(start, kTableDays, &STHolidays::IsDefaultRegion);
}

void STHolidays::InitMonHday(const char* day)
{
    const qj_calday start = FirstOfMonth(day);
    // As long as the month itself: 29 characters for February 2024. TagePerMonat counts months
    // from 0.
    fMonthTable = DayTable(start, TagePerMonat(start.month - 1, start.year), &STHolidays::IsOwnCountry);
}

void STHolidays::BuildMoonDaysTable(const char* day)
{
    const qj_calday start = FirstOfMonth(day);
    fMoonTable.assign(kTableDays, kNoMoonPhase);
    for (const Moonday& moonday : fMoondays) {
        // Phases before the start or past the end of the table are dropped; of two on the same day
        // the later one in the list stays.
        const int32 offset = DiffDays(str2CDay(moonday.date), start);
        if (offset >= 0 && offset < kTableDays)
            fMoonTable[offset] = moonday.phase;
    }
}

int32_t STHolidays::LoadvEvents()
{
    // Emptied first, so that a repeated call does not double the events.
    fEvents.clear();
    const BDirectory folder((kit::DirectoryPath(B_USER_DIRECTORY) + "/events").c_str());
    for (const std::string& path : folder.EntryPaths()) {
        // Files without a usable alarm time are passed over, so the count returned can be smaller
        // than the number of files in the folder.
        if (const auto time = EventTime(path))
            fEvents.push_back({ Datum(*time).Format("%Y/%m/%d %H:%M"), path });
    }
    return static_cast<int32_t>(fEvents.size());
}

void STHolidays::ShowInfo() const
{
    kit::Trace("---Holydays-- %zu items -- \n", fHolidays.size());
    kit::Trace("---Moondays-- %zu items -- \n", fMoondays.size());
    kit::Trace("---  events-- %zu items -- \n", fEvents.size());
}
