#pragma once

#include "model/Eventday.h"
#include "model/Holiday.h"
#include "model/Moonday.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class BView;

// The codes of the holiday day table and of the one-month table.
enum HolidayCode : char {
    kNoHoliday = '-',
    kOwnHoliday = 'F',
    kOtherHoliday = 'f',
};

// The process-wide store of the public holidays of all regions, the moon phases and the calendar
// events. Callers hold the project lock and fetch the store anew for each message, because reloading
// the holidays replaces it.
class STHolidays {
public:
    // The day tables cover this many days from the first day of the current month.
    static constexpr int32_t kTableDays = 732;

    // Makes the store on first use. The holiday file is read only while the holiday option is set.
    static STHolidays* getSTHolidays();
    void DeleteMe();

    // The calendar's own region follows the preferences' holiday map.
    void AskForLocale();
    uint32_t Region() const { return fRegion; }
    bool IsDefaultRegion(uint32_t code) const { return code == fRegion; }

    // Sorted by date, the days of every year first.
    const std::vector<Holiday>& Holidays() const { return fHolidays; }
    const std::vector<Moonday>& Moondays() const { return fMoondays; }
    const std::vector<Eventday>& Events() const { return fEvents; }

    // Whether the region has a holiday on `day` (YYYY/MM/DD). Indexed, so cheap enough to ask per day.
    bool IsHoliday(std::string_view day, uint32_t code) const;
    // The holidays of a region among the `days` days from `start`, as day numbers counted from `start`.
    // A day of every year counts in each year; a dated one only on its date.
    std::vector<int32_t> HolidayOffsets(uint32_t code, const qj_calday& start, int32_t days) const;
    // The name of the own country's holiday on that day, or "?".
    std::string ContentOfRegional(std::string_view day) const;
    // Shows an alert with the holidays of all regions on that day, if there are any.
    void ListHolidayAt(std::string_view day) const;

    // Both rewrite the holiday file and rebuild the holiday day table. AddOneDay answers 1, and changes
    // nothing, when the region has that holiday already. DelOneDay removes the region's first holiday
    // whose date occurs in `text`.
    int32_t AddOneDay(std::string_view date, std::string_view name, uint32_t code, bool everyYear);
    void DelOneDay(std::string_view text, uint32_t code);
    // AddOneDay for many days, with one rewrite of the file. Answers how many of them were new.
    int32_t AddHolidays(const std::vector<Holiday>& holidays);
    // Appends the region's holidays (all for 0 or '_all'); false when the file cannot be written.
    // Defined with the other XML writers, in exchange/.
    bool SaveAsXML(const char* path, uint32_t code) const;

    // The tables start with the first day of the month of `day`, by default of the current month.
    void BuildAllHDaysTable(const char* day = nullptr);
    void BuildMoonDaysTable(const char* day = nullptr);
    void InitMonHday(const char* day);
    // kTableDays HolidayCodes.
    const std::string& HolidayTable() const { return fHolidayTable; }
    // kTableDays MoonPhases, kNoMoonPhase for the days between.
    const std::string& MoonTable() const { return fMoonTable; }
    // One HolidayCode per day of the month given to InitMonHday; the whole own country counts as own.
    const std::string& MonthTable() const { return fMonthTable; }

    // Reads the events folder again and answers the number of events.
    int32_t LoadvEvents();

    // The strips of the timeline's info row: `days` day columns fill the view from `left` on.
    void DrawHolidaysInView(BView* view, float left, int32_t days) const;
    void DrawOtherHolidaysInView(BView* view, float left, int32_t days) const;
    void DrawMoondaysInView(BView* view, float left, int32_t days, float iconTop) const;

    void ShowInfo() const;

private:
    // The holidays of one region, as texts for IsHoliday and as days for the tables.
    struct RegionIndex {
        std::unordered_set<std::string> dates;
        std::vector<qj_calday> days;
    };

    friend struct std::default_delete<STHolidays>;

    STHolidays();
    ~STHolidays() = default;

    void LoadHolidays();
    void LoadMoondays();
    void SortHolidays();
    void SaveHolidaysList() const;
    void CommitChange();
    bool IsOwnCountry(uint32_t code) const;
    using RegionTest = bool (STHolidays::*)(uint32_t) const;
    std::string DayTable(const qj_calday& start, int32_t days, RegionTest isOwn) const;

    static inline std::unique_ptr<STHolidays> sInstance;

    uint32_t fRegion = 'enUS';
    std::vector<Holiday> fHolidays;
    std::unordered_map<uint32_t, RegionIndex> fRegions;
    bool fHoldsWholeFile = false; // until then, saving would lose the file's holidays
    std::vector<Moonday> fMoondays;
    std::vector<Eventday> fEvents;
    std::string fHolidayTable;
    std::string fMoonTable;
    std::string fMonthTable;
};
