#pragma once

#include "base/CalDay.h"
#include "base/WkoWeek.h"
#include "kit/storage/Node.h"
#include "model/RecordRef.h"

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BBitmap;
class BMessage;
class BTextView;
class PeopleFolder;

// The codes of a worker's day table besides the digits '0' (Monday) to '6' of working weekdays.
enum DayCode : char {
    kDayFree = 'f', // a weekday without hours
    kDayHoliday = 'F',
    kDayOff = 'U',
    kDayIll = 'I',
    kDayShortWork = 'S',
};

constexpr int32 kDayTableDays = 732;

// The hours GetTagesStdYD answers for a day that the table does not cover: more than a day has.
constexpr TInt kHoursOutsideTable = 2450;

constexpr uint32 kNoRegion = 'none';

// One member of staff. The worker list owns the workers; the project lock guards them.
class alignas(64) Worker : public Tracked {
public:
    // The most days that one range adds to a day list.
    static constexpr int32 kMaxRangeDays = 45;

    // A default worker. Its day table is empty until AllDaysTable is called.
    Worker();
    ~Worker();

    void NewWName(const std::string& text);
    void NewWAlia(const std::string& text);
    void NewWKstl(const std::string& text, bool rebuildCostCenters);
    void NewRegion(uint32 code, bool recheck);
    void AskForMicn();

    // Call after changing `week`, together with AllDaysTable.
    void SetWochenStd();

    // Looks for the People file with this worker's name and e-mail address. Whoever looks up many
    // workers reads the folder once and passes it.
    bool CheckLocalPeople();
    bool CheckLocalPeople(const PeopleFolder& people);

    // True when any subjob of any order, whatever its status, is this worker's.
    bool HasOpenJobs() const;

    // The wage per hour or per month (four weeks); 0 per hour for a salary without working hours.
    float GetLohnGehalt(bool asMonthly) const;

    // Fills monthHours, monthSwdHours, monthSwdPercent and kuArText for a year.
    void KuArStatistic(int32 year, bool verbose);

    // The day table: one DayCode or weekday digit per day from the first day of the month of `day`,
    // by default of the current month.
    void AllDaysTable(const char* day = nullptr);
    const qj_calday& TableStart() const { return fTableStart; }
    int32 TableIndex(const qj_calday& day) const { return DiffDays(day, fTableStart); }
    std::string_view DayTable() const; // kDayTableDays codes
    char DayCodeAt(int32 index) const; // 0 outside the table

    // Working hours: of a table day, and by the week model alone of a weekday (0 = Monday) or a date.
    TInt GetTagesStdYD(int32 index, int32 traceMode = 0) const;
    TInt GetTagesStdWD(int32 weekday) const;
    TInt GetTagesStdCD(const qj_calday& day) const;
    // The hours of a table day, or beyond the table those of the week model.
    TInt PlanningHours(int32 index) const;
    // The same two for a caller that walks many days and so reads the preference "Calc without
    // Hdy+Swd" once: as GetTagesStdYD without a trace, and as PlanningHours.
    TInt TableHours(int32 index, bool withoutHolidays) const
    {
        if (index < 0 || index >= kTableSize)
            return kHoursOutsideTable;
        const char code = fDayTable[index];
        if (withoutHolidays) {
            const bool works = code != kDayHoliday && code != kDayIll && code != kDayFree;
            return works ? fDayHours[(fTableWeekday + index) % 7] : 0;
        }
        return code >= '0' && code <= '6' ? fDayHours[code - '0'] : 0;
    }
    TInt PlanningHours(int32 index, bool withoutHolidays) const
    {
        const TInt hours = TableHours(index, withoutHolidays);
        return hours != kHoursOutsideTable ? hours : fDayHours[((fTableWeekday + index) % 7 + 7) % 7];
    }
    bool HasWorkingHours() const;
    // Asks the processor to fetch the hours and the part of the day table that planning a subjob
    // that ends on `day` reads.
    void PrefetchPlanning(const qj_calday& day) const;

    // The number of days with hours from `first` up to, but not including, `second`. The count stops
    // once it reaches `enough`, so that a caller that only asks whether there are so many days reads
    // no more of the table than it needs.
    int32 DiffDaysOverHours(
        const qj_calday& first, const qj_calday& second, int32 enough = std::numeric_limits<int32>::max()) const;
    // Traces how the hours would be used up from `day` on.
    void TravelDaysForward(const qj_calday& day, TInt hours) const;

    // Off-days (U), illness days (I) and short-work days (S). Days are texts YYYY/MM/DD; a range is
    // a message with the days "udayA" and "udayB". The single-day checks answer whether they added
    // the day, and leave rebuilding the table to their caller.
    void AddUdays(const BMessage* range, bool recheck);
    void AddIdays(const BMessage* range, bool recheck);
    void AddSdays(const BMessage* range, bool recheck);
    bool AddUDaysCheck(std::string_view day);
    bool AddIDaysCheck(std::string_view day);
    bool AddSDaysCheck(std::string_view day);
    void DelUday(std::string_view day);
    void DelIday(std::string_view day);
    void DelSday(std::string_view day);
    bool IsUrlaub(std::string_view day) const;
    bool IsKrank(std::string_view day) const;
    bool IsKurzA(std::string_view day) const;
    int32 UDayInThisYear() const;
    int32 IDayInThisYear() const;
    int32 SDayInThisYear() const;
    void SortUdays();

    // Appends the worker's record to the text of a project or list file.
    void SaveAsASC(std::string& out, std::string_view tag, bool withCosts) const;
    // Appends a template record to the file; 0, or 1 when it could not be written.
    int32 SaveAsTempl(const std::string& path) const;

    // Shows the worker's cost text in the view, or prints it. Defined with the reports.
    void CalcCostInfo(BTextView* view) const;

    // The number of workers made in this run.
    static inline int32 Nr = 0;

    // Planning reads the ID, the table's start and the week's hours for every subjob, and the optimiser
    // the FS point, of workers in no order at all. They lie together at the start, so that a project of
    // a thousand workers keeps them in the cache.
    const int32 nr; // the running number
    int32 id; // unique within the list, which replaces 0; subjobs refer to their worker by it

private:
    qj_calday fTableStart;
    // The hours of `week`, Monday first, beside the table's start, so that with the ID they fill one
    // cache line: a day's hours are read for every day that planning walks, and the days of `week`
    // take six lines. The constructor, SetWochenStd and AllDaysTable take them over.
    std::array<TInt, 7> fDayHours {};
    int32 fTableWeekday = 0;

public:
    // The last day on which the worker is busy in the current optimiser pass, and whether an order
    // of that pass has set it. They share the second line with the table's weekday.
    qj_calday fsPoint;
    bool fsStamped = false;
    bool multiuse = false; // "stressless": never busy for the optimiser

    wkoweek week;
    TInt weekHours = 0;

    std::string name;
    std::string alias; // the e-mail address
    std::string kostNr = " -empty- "; // the cost centre
    bool maintainer = false; // gets the first subjob of a new order
    bool ccHidden = false; // hidden by the cost-centre filter

    uint8 maxHdy = 30; // off-days per year
    std::vector<qj_calday> uDays; // off-days
    std::vector<qj_calday> iDays; // illness days
    std::vector<qj_calday> sDays; // short-work days

    uint32 region = 'deDE';
    bool homeRegion = false; // the region is the calendar's own
    std::shared_ptr<const BBitmap> flagIcon; // may be null

    float wage = 1.0f;
    bool monthly = false; // `wage` is a monthly salary
    std::string currency;

    bool hasPeople = false;
    BNode peopleNode; // unset without a People file
    std::string peoplePath;
    int32 birthdayYDay = 0; // 0 until the timeline has read it from the People file

    // Index 0 is the whole year, 1 to 12 are its months.
    std::array<TInt, 13> monthHours {};
    std::array<TInt, 13> monthSwdHours {};
    std::array<float, 13> monthSwdPercent {};
    std::string kuArText;

private:
    // The table runs a few days past kDayTableDays, where it holds the week pattern alone.
    static constexpr int32 kTableSize = 740;

    void MarkDays(const std::vector<qj_calday>& days, DayCode code);
    void TakeDayHours();
    std::vector<qj_calday> SortedUdays() const;
    bool IsFreeWeekday(std::string_view day) const;
    bool IsPublicHoliday(std::string_view day) const;

    std::array<char, kTableSize> fDayTable {};
};
