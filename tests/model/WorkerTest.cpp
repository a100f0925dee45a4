/*
 * Tests a single worker: the day table, which tells for a day whether and why the worker is off,
 * the hours and wages that follow from the week, and the changes that replan orders or post
 * messages. Days off, week and region feed the table, and a change to one of them has to reach the
 * table before hours or plans are right. Hours are whole numbers in hundredths, so 800 is 8:00.
 */
#include "tests/model/ModelFixture.h"

#include "base/Edition.h"
#include "tests/support/Sandbox.h"

#include <limits>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class WorkerTest : public ModelFixture { };

BMessage Range(const char* first, const char* last)
{
    BMessage range('Wulb');
    range.AddString("udayA", first);
    range.AddString("udayB", last);
    return range;
}

std::string Days(const std::vector<qj_calday>& days)
{
    std::string text;
    for (const qj_calday& day : days)
        text += (text.empty() ? "" : " ") + ShortDay(day);
    return text;
}

TEST_F(WorkerTest, LaterDayKindsOverrideEarlierOnes)
{
    UseHolidays("[HD][2010/03/02][A][deDE]\n[HD][2010/03/03][B][deDE]\n[HD][2010/03/09][Abroad][atAT]\n");
    Open(WorkerText("Ann", 1, "[SD][2010/03/05]\n[IL][2010/03/03]\n[UD][2010/03/04][2010/03/05][2010/02/26]\n"),
        "2010/03/17");
    // A digit is a working day, counted from Monday as 0, and f is a free one. March 3 is a
    // holiday and a sick day and reads I; March 5 is vacation and a short day and reads S. The
    // atAT holiday on March 9 leaves a plain 1, and February 26 lies before the table.
    EXPECT_EQ(FirstWorker().DayTable().substr(0, 14), "0FIUSff01234ff");

    const auto firstWeek = [&] {
        std::vector<TInt> hours;
        for (int32 index = 0; index < 6; ++index)
            hours.push_back(FirstWorker().GetTagesStdYD(index));
        return hours;
    };
    EXPECT_THAT(firstWeek(), ElementsAre(800, 0, 0, 0, 0, 0));
    Prefs::getSTPrefs()->withoutHolidays = true;
    EXPECT_THAT(firstWeek(), ElementsAre(800, 0, 0, 800, 800, 0));
}

TEST_F(WorkerTest, YearlyHolidaysRecurAndDatedOnesDoNot)
{
    UseHolidays("[HD][ever/01/01][A][deDE]\n[HD][ever/12/25][B][deDE]\n[HD][2010/02/15][Past][deDE]\n");
    Open(WorkerText("Ann", 1));
    std::vector<int32> marked;
    for (int32 index = 0; index < kDayTableDays; ++index) {
        if (FirstWorker().DayCodeAt(index) == kDayHoliday)
            marked.push_back(index);
    }
    // December 25 is 299 and a year later 299 + 365 = 664. February 15 would turn up at 351 if it
    // recurred.
    EXPECT_THAT(marked, ElementsAre(299, 306, 664, 671));

    prefsdata &= ~kOptionUseHolidays;
    // The option alone does not change a table that is already built.
    FirstWorker().AllDaysTable();
    EXPECT_EQ(FirstWorker().DayTable().find(kDayHoliday), std::string_view::npos);
}

TEST_F(WorkerTest, HoursAtTheEdgesOfTheTable)
{
    Open(WorkerText("Ann", 1));
    const Worker& ann = FirstWorker();
    // -1 and 740 lie outside and give 2450, more than the 2400 that a day can hold.
    const std::pair<int32, TInt> cases[] = { { -1, 2450 }, { 731, 800 }, { 732, 0 }, { 739, 800 }, { 740, 2450 } };
    for (const auto& [index, hours] : cases)
        EXPECT_EQ(ann.GetTagesStdYD(index), hours) << index;
    EXPECT_EQ(ann.GetTagesStdWD(7), 0);

    // The table begins on Monday, 2010/03/01; days outside it all count. Counting stops at `enough`.
    constexpr int32 kAll = std::numeric_limits<int32>::max();
    // The first day counts and the second does not: Friday to Tuesday gives Friday and Monday, 2.
    // A reversed pair gives 0. The result can pass the limit, as the two days before the table are
    // taken together: 2 for a limit of 1.
    const struct {
        const char* first;
        const char* second;
        int32 enough;
        int32 days;
    } spans[] = {
        { "2010/03/05", "2010/03/09", kAll, 2 },
        { "2010/03/09", "2010/03/05", kAll, 0 },
        { "2010/02/27", "2010/03/02", kAll, 3 },
        { "2010/03/01", "2010/03/15", 3, 3 },
        { "2010/03/06", "2010/03/09", 1, 1 },
        { "2010/03/06", "2010/03/08", 1, 0 },
        { "2010/03/05", "2010/03/09", 5, 2 },
        { "2010/02/27", "2010/03/02", 1, 2 },
    };
    for (const auto& span : spans) {
        EXPECT_EQ(ann.DiffDaysOverHours(str2CDay(span.first), str2CDay(span.second), span.enough), span.days)
            << span.first << " " << span.second << " " << span.enough;
    }
}

// Planning keeps its own copy of the week's hours; a changed week must reach it by either call.
TEST_F(WorkerTest, PlanningTakesTheWeeksHoursOverWhenTheWeekChanges)
{
    Open(WorkerText("Ann", 1));
    Worker& ann = FirstWorker();
    ann.week[0].hours = 600;
    ann.SetWochenStd();
    EXPECT_EQ(ann.GetTagesStdYD(0), 600) << "a Monday in the table";
    // No table entry exists at -7, so the hours come from the copied week.
    EXPECT_EQ(ann.PlanningHours(-7), 600) << "a Monday before it";

    for (daymark& day : ann.week)
        day.hours = 0;
    ann.AllDaysTable("2010/03/01");
    EXPECT_FALSE(ann.HasWorkingHours());
    EXPECT_EQ(ann.PlanningHours(-7), 0);
    // Free days follow from the hours: with none, Monday to Friday read f as well.
    EXPECT_EQ(ann.DayTable().substr(0, 7), "fffffff");
}

TEST_F(WorkerTest, RangesSkipFreeDaysAndHolidaysInEitherDirection)
{
    UseHolidays("[HD][2010/04/05][Easter Monday][deDE]\n");
    for (const BMessage& range : { Range("2010/04/02", "2010/04/06"), Range("2010/04/06", "2010/04/02") }) {
        Open(WorkerText("Ann", 1, "[UD][2010/05/03]\n"));
        FirstWorker().AddUdays(&range, false);
        // The weekend and Easter Monday are left out, and the list stays sorted, with the older
        // May 3 last.
        EXPECT_EQ(Days(FirstWorker().uDays), "04/02 04/06 05/03");
        EXPECT_EQ(FirstWorker().DayTable().substr(32, 5), "UffFU");
    }

    // A start that is no date adds nothing, and neither does a missing message.
    const BMessage none = Range("nyl", "2010/04/30");
    FirstWorker().AddIdays(&none, true);
    FirstWorker().AddIdays(nullptr, true);
    EXPECT_TRUE(FirstWorker().iDays.empty());
}

TEST_F(WorkerTest, LongRangesStopAndSaySo)
{
    Open(WorkerText("Ann", 1));
    // Twelve weeks hold 60 working days. Adding stops at 45, which is nine weeks, on Friday, April
    // 30.
    const BMessage twelveWeeks = Range("2010/03/01", "2010/05/21");
    FirstWorker().AddUdays(&twelveWeeks, false);
    EXPECT_EQ(FirstWorker().uDays.size(), 45u);
    EXPECT_THAT(fAlerts.Texts(),
        ElementsAre(" Achtung :\n45 Tage Urlaub fuer das Jahr 2010 vergeben !", HasSubstr("after 2010/04/30")));
}

TEST_F(WorkerTest, DayKindsDisplaceEachOther)
{
    // Illness displaces vacation and short days, and neither displaces it. Between those two the
    // order counts: a short day replaces vacation, but vacation added to a short day keeps both. A
    // kind that is already there is refused.
    const struct {
        const char* before;
        bool (Worker::*add)(std::string_view);
        bool added;
        const char* lists;
    } cases[] = {
        { "[UD]", &Worker::AddUDaysCheck, false, "U" },
        { "[UD]", &Worker::AddIDaysCheck, true, "I" },
        { "[UD]", &Worker::AddSDaysCheck, true, "S" },
        { "[IL]", &Worker::AddUDaysCheck, false, "I" },
        { "[IL]", &Worker::AddIDaysCheck, false, "I" },
        { "[IL]", &Worker::AddSDaysCheck, false, "I" },
        { "[SD]", &Worker::AddUDaysCheck, true, "US" },
        { "[SD]", &Worker::AddIDaysCheck, true, "I" },
        { "[SD]", &Worker::AddSDaysCheck, false, "S" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Open(WorkerText("Ann", 1, std::string(c.before) + "[2010/03/03]\n"));
        Worker& ann = FirstWorker();
        EXPECT_EQ((ann.*c.add)("2010/03/03"), c.added);
        EXPECT_EQ(std::string(ann.UDayInThisYear(), 'U') + std::string(ann.IDayInThisYear(), 'I')
                + std::string(ann.SDayInThisYear(), 'S'),
            c.lists);
    }
}

TEST_F(WorkerTest, IllnessReplansTheWorkersOrders)
{
    Open(WorkerText("Ann", 1) + OrderText("A", "2010/03/12", { { 0, 1, "16:00" } }));
    StartApp();
    const BMessage range = Range("2010/03/10", "2010/03/11");
    FirstWorker().AddIdays(&range, true);
    // 16 hours are two working days. With the 10th and 11th lost, work has to start on Monday the
    // 8th to keep the end.
    EXPECT_EQ(Span(*FirstOrder().subjobs[0]), "03/08 - 03/12");
    EXPECT_EQ(Posts().Codes(), "WBRA");

    FirstWorker().DelIday("2010/03/11");
    // Only the 11th is given back: the 10th stays I, and Thursday reads 3 again.
    EXPECT_EQ(FirstWorker().DayTable().substr(9, 2), "I3");
}

TEST_F(WorkerTest, WagesConvertOverTheWholeHoursOfFourWeeks)
{
    // Five days of 7:42 are 38.5 hours, 154 in four weeks, so 10 an hour makes 1540. Without hours
    // the hourly wage is 0 instead of a division by zero, and the monthly one stays.
    const struct {
        const char* dayHours;
        const char* wage;
        float hourly;
        float monthly;
    } cases[] = { { "8:00", "3200 M", 20, 3200 }, { "7:42", "10", 10, 1540 }, { "0:00", "3200 M", 0, 3200 } };
    for (const auto& c : cases) {
        Open(WorkerText("Ann", 1, "[CW][" + std::string(c.wage) + "][EUR]\n" + WeekText(c.dayHours)));
        EXPECT_FLOAT_EQ(FirstWorker().GetLohnGehalt(false), c.hourly) << c.dayHours;
        EXPECT_FLOAT_EQ(FirstWorker().GetLohnGehalt(true), c.monthly) << c.dayHours;
    }
}

// The order window hears of it too, whose bars name their workers.
TEST_F(WorkerTest, RenamingRedrawsTheWorkersOwnRow)
{
    Open(WorkerText("Ann", 7) + WorkerText("Bob", 3));
    StartApp();
    // The name is the current one, so nothing changes and nothing is posted.
    Workers().GetWorker(1)->NewWName("Bob");
    EXPECT_EQ(Posts().Codes(), "");
    Workers().GetWorker(1)->NewWName("Robert");
    EXPECT_EQ(Posts().Codes(), "TUPD WBRO OSAM");
    // The message names the row, 1, not the ID, 3.
    EXPECT_EQ(Posts().WaitFor('WBRO').GetInt32("xworker", -1), 1);
}

TEST_F(WorkerTest, PeopleFileMustMatchNameAndAddress)
{
    const std::string path = PutFile(HomePath("people/Cleo"), "");
    BNode node(path.c_str());
    node.WriteAttrString("META:name", "Cleo");
    node.WriteAttrString("META:email", "Cleo@example.org");

    Open(WorkerText("Cleo", 1) + WorkerText("Dan", 2));
    EXPECT_TRUE(FirstWorker().hasPeople);
    EXPECT_EQ(FirstWorker().peoplePath, path);
    // Dan now has Cleo's address but not the name, so the file does not match. Cleo's new address
    // below breaks the other half of the match and also releases the node.
    Workers().GetWorker(1)->NewWAlia("Cleo@example.org");
    EXPECT_FALSE(Workers().GetWorker(1)->hasPeople);
    FirstWorker().NewWAlia("other@example.org");
    EXPECT_FALSE(FirstWorker().hasPeople);
    EXPECT_NE(FirstWorker().peopleNode.InitCheck(), B_OK);
}

TEST_F(WorkerTest, ChangingTheRegionChangesFlagAndPlanOfThatWorkerOnly)
{
    UseHolidays("[HD][2010/03/12][Abroad][atAT]\n");
    Open(WorkerText("Ann", 1) + WorkerText("Bob", 2) + OrderText("A", "2010/03/12", { { 0, 2 } }));
    Worker& bob = *Workers().GetWorker(1);
    EXPECT_NE(bob.flagIcon, nullptr);

    bob.NewRegion('atAT', true);
    // March 12 is a holiday in the new region, so the start moves back to the 10th.
    EXPECT_EQ(Span(*FirstOrder().subjobs[0]), "03/10 - 03/12");
    bob.NewRegion(kNoRegion, false);
    EXPECT_EQ(bob.flagIcon, nullptr);
    EXPECT_NE(FirstWorker().flagIcon, nullptr);
}

TEST_F(WorkerTest, SecondEditionTakesTheRegionFromTheLocale)
{
    // LC_ALL outranks the other locale variables, so the machine's own settings do not matter. The
    // variable and the edition belong to the whole process and are reset at the end, or later
    // tests would see them.
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EQ(Worker().region, uint32 { 'deDE' });
    SetEdition(Edition::Harveztone);
    EXPECT_EQ(Worker().region, uint32 { 'frFR' });
    SetEdition(Edition::Harvetone);
    unsetenv("LC_ALL");
}

} // namespace
