/*
 * Builds project texts from short descriptions and gives each test a known global state. The
 * options, the day mode and the holiday file are shared by the whole process, so the constructor
 * keeps or clears them and the destructor puts them back. Tests open a project from such a text
 * and compare the short strings that the helpers make of names, days and dates.
 */
#include "tests/model/ModelFixture.h"

#include "base/Paths.h"
#include "base/Text.h"
#include "model/STHolidays.h"
#include "tests/support/Sandbox.h"

namespace {

std::string HolidayPath()
{
    return PathBesideProgram("Language", "holiday.wqh");
}

std::string Joined(const auto& records, const auto& textOf)
{
    std::string text;
    for (const auto& record : records)
        text += (text.empty() ? "" : " ") + textOf(*record);
    return text;
}

} // namespace

std::string WorkerText(const std::string& name, int32 id, const std::string& details)
{
    return StringPrintf("[ITW][%s][%s@example.org][Shop][%d][0][deDE][30]\n", name.c_str(), name.c_str(), id) + details;
}

std::string WeekText(const std::string& hours)
{
    std::string text;
    for (int32 weekday = 0; weekday < 7; ++weekday)
        text += "[WD][Day][7:00][" + (weekday < 5 ? hours : "0:00") + "][0:45]\n";
    return text;
}

std::string OrderText(
    const std::string& name, const std::string& planDate, const std::vector<TestJob>& jobs, int32 status)
{
    std::string text
        = StringPrintf("[ITO][%s][x][y][%s][%s][0][%d][2]\n", name.c_str(), planDate.c_str(), planDate.c_str(), status);
    for (const TestJob& job : jobs) {
        // The column sets the horizontal range: column 0 spans 0 to 9 and column 1 spans 10 to 19.
        // Jobs of one column thus share a range, and different columns don't overlap.
        text += StringPrintf("[PB][%d][%d][2][6][%d][%d][%s][0][work]\n", job.column * 10, job.column * 10 + 9,
            job.workerID, job.status, job.hours);
    }
    return text;
}

std::string ShortDay(const qj_calday& day)
{
    // hhmm holds hours times 100 plus minutes, so 400 gives "+4:00" and 1230 gives "+12:30".
    const std::string rest = StringPrintf("+%d:%02d", day.hhmm / 100, day.hhmm % 100);
    return CDay2str(day).substr(5) + (day.hhmm != 0 ? rest : "");
}

std::string Span(const ProzBalken& subjob)
{
    return ShortDay(subjob.beginDay) + " - " + ShortDay(subjob.endDay);
}

ModelFixture::ModelFixture()
    : fOldHolidays(FileContents(HolidayPath()))
{
    // The initialiser has read the old list by now; emptying the file earlier would lose it.
    UseHolidays("");
}

ModelFixture::~ModelFixture()
{
    // The app and the project go first, while the settings they ran with still hold.
    fApp.reset();
    fProject.reset();
    CloseProject();
    prefsdata = fOldOptions;
    DaStMode = DSM_LATE;
    Prefs::getSTPrefs()->withoutHolidays = false;
    UseHolidays(fOldHolidays);
}

void ModelFixture::Open(const std::string& text, const char* today)
{
    fProject.reset();
    fProject.emplace(text, today);
}

void ModelFixture::UseHolidays(const std::string& lines)
{
    // The loaded list is dropped as well, or the new lines would not show in it.
    STHolidays::getSTHolidays()->DeleteMe();
    PutFile(HolidayPath(), lines);
}

std::string ModelFixture::WorkerNames() const
{
    return Joined(Workers().Workers(), [](const Worker& worker) { return worker.name; });
}

std::string ModelFixture::OrderNames() const
{
    return Joined(Orders().Orders(), [](const Order& order) { return order.name; });
}

std::string ModelFixture::PlanDates() const
{
    return Joined(Orders().Orders(), [](const Order& order) { return order.planDate.substr(5); });
}
