/*
 * Works the off-days, illness and short work pages, which share one view and differ in their codes
 * and in the worker's list they change. A test fills the lists directly, opens a page, sends dates
 * as the date card would and clicks Add or Delete. It then reads both sides: the lines on the page
 * and the days in the worker record. Lists are filled before the card opens, so that the page
 * starts from them.
 */
#include "config/DayListView.h"

#include "base/Text.h"
#include "config/ECalView.h"
#include "kit/interface/ListView.h"
#include "kit/interface/MenuField.h"
#include "kit/interface/StringItem.h"
#include "kit/testing/MenuDriver.h"
#include "tests/config/CardFixture.h"
#include "widgets/clView.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Gives the days in list order, parted by one blank, and an empty string for no days, so a whole
// list can be compared at once.
std::string Joined(const std::vector<qj_calday>& days)
{
    std::string text;
    for (const qj_calday& day : days)
        text += (text.empty() ? "" : " ") + CDay2str(day);
    return text;
}

std::vector<qj_calday> DaysOf(std::initializer_list<const char*> texts)
{
    std::vector<qj_calday> days;
    for (const char* text : texts)
        days.push_back(str2CDay(text));
    return days;
}

// The page to open and the message codes under which it takes the answers for its two date fields.
struct PageCodes {
    int32 kind;
    uint32 from, to;
};

constexpr PageCodes kOffDays { ConfigCard::kOffDaysPage, 'Xone', 'Xtwo' };
constexpr PageCodes kIllness { ConfigCard::kIllnessPage, 'Zone', 'Ztwo' };
constexpr PageCodes kShortWork { ConfigCard::kShortWorkPage, 'Kone', 'Ktwo' };

class DayListPageTest : public CardFixture {
protected:
    DayListPageTest() { OpenProject(); }

    // Valid while a card is open on one of the three pages; on another page the result is null.
    static DayListView* Page() { return dynamic_cast<DayListView*>(Card()->CurrentPage()); }

    std::vector<std::string> Lines()
    {
        return Locked([] {
            std::vector<std::string> lines;
            const BListView* list = Page()->DayList();
            for (int32 index = 0; index < list->CountItems(); index++)
                lines.push_back(static_cast<const BStringItem*>(list->ItemAt(index))->Text());
            return lines;
        });
    }

    // Days as the worker keeps them.
    std::string Days(std::string_view worker, std::vector<qj_calday> Worker::*list = &Worker::uDays)
    {
        const ProjectLock lock;
        // The member pointer picks which of the worker's three lists is read.
        return Joined(WorkerNamed(worker).*list);
    }

    void SetDays(std::string_view worker, std::vector<qj_calday> Worker::*list, std::vector<qj_calday> days)
    {
        const ProjectLock lock;
        Worker& record = WorkerNamed(worker);
        record.*list = std::move(days);
        // Called after the list has been replaced and under the same lock, so it works on the new
        // days.
        record.AllDaysTable();
    }

    // The date card's answers for both fields, then a click on Add.
    void AddRange(const PageCodes& page, const char* from, const char* to = nullptr)
    {
        // Without a second date the To field is left as the page has it.
        SendDay(page.from, from);
        if (to)
            SendDay(page.to, to);
        kit::driver::Click(Page()->AddField());
    }

    void Select(std::initializer_list<int32> lines)
    {
        Locked([&] {
            for (int32 line : lines)
                Page()->DayList()->Select(line, true);
        });
    }

    void Close()
    {
        kit::driver::Click(Card()->FindView("_ok"));
        // A failed assertion ends this helper but not the test that called it.
        ASSERT_EQ(Card(), nullptr);
    }
};

TEST_F(DayListPageTest, AddTakesADayOrARangeOfWorkingDays)
{
    // 2027/01/08 is a Friday, so the range to the 11th loses Saturday and Sunday, on which Ann has
    // no hours. The range from 2026/12/30 also loses the holiday on 2027/01/01 and the weekend
    // after it.
    const struct {
        const char* what;
        const char* from;
        const char* to;
        const char* added;
    } cases[] = {
        { "a from date alone is one day", "2027/01/05", nullptr, "2027/01/05" },
        { "a to date before the from date", "2027/01/08", "2027/01/05", "2027/01/05 2027/01/06 2027/01/07 2027/01/08" },
        { "a weekend is left out", "2027/01/08", "2027/01/11", "2027/01/08 2027/01/11" },
        { "over a month end", "2027/01/29", "2027/02/02", "2027/01/29 2027/02/01 2027/02/02" },
        { "over a year end and a holiday", "2026/12/30", "2027/01/04", "2026/12/30 2026/12/31 2027/01/04" },
        { "a Saturday alone", "2027/01/09", nullptr, "" },
    };
    OpenCard(kOffDays.kind);
    for (const auto& [what, from, to, added] : cases) {
        // One card serves all cases, so the days of the case before are removed first. The last
        // case sends no To date and expects nothing, which shows that the To date of the case
        // before is no longer in force.
        SetDays("Ann", &Worker::uDays, {});
        AddRange(kOffDays, from, to);
        EXPECT_EQ(Days("Ann"), added) << what;
        const std::vector<std::string> lines = Lines();
        // The first line counts the days and is itself not counted.
        EXPECT_EQ(lines.front(), StringPrintf(" SUM: %zu ", lines.size() - 1)) << what;
    }
}

TEST_F(DayListPageTest, EachKindGivesWayOrTakesOverAsTheWorkerSays)
{
    // An illness day replaces an off-day and is not replaced by either other kind. Short work
    // replaces an off-day but gives way to illness.
    const struct {
        const char* what;
        PageCodes page;
        std::vector<qj_calday> Worker::*before;
        const char* uDays;
        const char* iDays;
        const char* sDays;
    } cases[] = {
        { "an off-day on an illness day", kOffDays, &Worker::iDays, "", "2027/01/05", "" },
        { "an illness day on an off-day", kIllness, &Worker::uDays, "", "2027/01/05", "" },
        { "short work on an off-day", kShortWork, &Worker::uDays, "", "", "2027/01/05" },
        { "short work on an illness day", kShortWork, &Worker::iDays, "", "2027/01/05", "" },
    };
    for (const auto& [what, page, before, uDays, iDays, sDays] : cases) {
        // All three lists are emptied, since a day may have moved from one to another in the case
        // before.
        for (auto list : { &Worker::uDays, &Worker::iDays, &Worker::sDays })
            SetDays("Ann", list, {});
        SetDays("Ann", before, DaysOf({ "2027/01/05" }));
        OpenCard(page.kind);
        AddRange(page, "2027/01/05");
        EXPECT_EQ(Days("Ann", &Worker::uDays), uDays) << what;
        EXPECT_EQ(Days("Ann", &Worker::iDays), iDays) << what;
        EXPECT_EQ(Days("Ann", &Worker::sDays), sDays) << what;
        Close();
    }
}

TEST_F(DayListPageTest, DeleteTakesTheSelectedDaysOrElseTheFromDate)
{
    SetDays("Ann", &Worker::uDays, DaysOf({ "2027/01/05", "2027/01/06", "2027/01/07", "2027/01/08" }));
    OpenCard(kOffDays.kind);
    SendDay(kOffDays.from, "2027/01/05");

    Select({ 2, 3 });
    kit::driver::Click(Page()->DeleteField());
    EXPECT_EQ(Days("Ann"), "2027/01/05 2027/01/08") << "the from date stays when days are selected";
    EXPECT_THAT(Lines(), ElementsAre(" SUM: 2 ", "2027/01/05", "2027/01/08"));

    // Selecting just the count line selects no day, so Delete falls back to the From date, still
    // 2027/01/05 from the start of the test.
    Select({ 0 });
    kit::driver::Click(Page()->DeleteField());
    EXPECT_EQ(Days("Ann"), "2027/01/08") << "the count line is no day";

    SendDay(kOffDays.from, "2027/01/08");
    kit::driver::Click(Page()->DeleteField());
    EXPECT_EQ(Days("Ann"), "");
    EXPECT_THAT(Lines(), ElementsAre(" SUM: 0 "));
}

TEST_F(DayListPageTest, TheCountLineCountsEveryYearAndTheListFollowsTheMenu)
{
    SetDays("Bob", &Worker::sDays, DaysOf({ "2026/11/02", "2027/03/01", "2028/05/05" }));
    OpenCard(kShortWork.kind);
    // Set before the worker is changed, to show below that the date survives the change.
    SendDay(kShortWork.from, "2027/02/01");
    // The page opens on Ann, who has no short work; Bob's days must not be counted here.
    EXPECT_THAT(Lines(), ElementsAre(" SUM: 0 "));

    ASSERT_TRUE(kit::MenuDriver::Choose(Page()->WorkerField(), { "Bob" }));
    kit::driver::Settle();
    EXPECT_THAT(Lines(), ElementsAre(" SUM: 3 ", "2026/11/02", "2027/03/01", "2028/05/05"));
    Locked([] {
        // The page and its year calendar each keep a worker index, and both must follow the menu.
        EXPECT_EQ(Page()->WorkerIndex(), 1);
        EXPECT_EQ(Page()->YearCalendar()->WorkerIndex(), 1);
        EXPECT_EQ(Page()->FromField()->Text(), "2027/02/01");
    });
}

TEST_F(DayListPageTest, ChangesReplanTheWorkersOrdersAndAreAnnounced)
{
    const auto beginOfTable = [this] {
        const ProjectLock lock;
        return CDay2str(Project().OrderNamed("Table").subjobs.front()->beginDay);
    };
    // Taken once before the first change, and the later begin days are compared with it.
    const std::string planned = beginOfTable();

    const struct {
        PageCodes page;
        const char* posts;
    } cases[] = {
        { kOffDays, "WBRA TUPD" },
        // The worker's own operation re-plans and announces the illness days and the short work.
        { kIllness, "WBRA TUPD" },
        { kShortWork, "WBRA WBRA TUPD" },
    };
    for (const auto& [page, posts] : cases) {
        for (auto list : { &Worker::uDays, &Worker::iDays, &Worker::sDays })
            SetDays("Ann", list, {});
        OpenCard(page.kind);
        Posts().Clear();
        // Monday to Wednesday of the week in which the order ends, on Friday 2027/01/29. The lost
        // hours have to be worked earlier, so the begin moves forward in the calendar.
        AddRange(page, "2027/01/25", "2027/01/27");
        EXPECT_EQ(Posts().Codes(), posts) << page.kind;
        // Comparing the texts compares the days, because the year comes first and every part has a
        // fixed width.
        EXPECT_LT(beginOfTable(), planned) << page.kind;
        Close();
    }
}

TEST_F(DayListPageTest, AWorkerDeletedMeanwhileIsNotTouched)
{
    OpenCard(kIllness.kind);
    {
        const ProjectLock lock;
        // Removes Ann while the page still shows her, and Bob moves from index 1 to 0. The page's
        // old index would now point at him.
        Project().Workers().DeleteSingleWorker(0);
    }
    // This click finds the worker gone. It only switches the page to Bob and adds nothing, so
    // nobody gets days meant for another.
    AddRange(kIllness, "2027/01/05");
    EXPECT_EQ(Days("Bob", &Worker::iDays), "") << "the page shows Bob first";
    Locked([] { EXPECT_STREQ(Page()->WorkerField()->MenuItem()->Label(), "Bob"); });

    // The same steps again now count for Bob, who is the worker shown.
    AddRange(kIllness, "2027/01/05");
    EXPECT_EQ(Days("Bob", &Worker::iDays), "2027/01/05");

    Posts().Clear();
    Close();
    // The index is Bob's new one, not the 1 he had when the card was opened.
    EXPECT_EQ(Posts().WaitFor('WUI!').GetInt32("worker"), 0);
}

TEST_F(DayListPageTest, TheYearlyLimitCountsTheDaysOfThisYear)
{
    SetDays("Ann", &Worker::uDays, DaysOf({ "2027/01/05", "2027/01/06" }));
    {
        const ProjectLock lock;
        // A limit of one day, already passed by the two days set above.
        WorkerNamed("Ann").maxHdy = 1;
    }
    OpenCard(kOffDays.kind);
    // These three days lie in 2028 and do not count towards 2027, the year of the stopped clock,
    // so the alert speaks of 2 days and not of 5.
    AddRange(kOffDays, "2028/03/01", "2028/03/03");
    EXPECT_THAT(Alerts().Texts(), ElementsAre(" Achtung :\n2 Tage Urlaub fuer das Jahr 2027 vergeben !"));
    // The alert is a warning and does not hold the new days back.
    EXPECT_THAT(Days("Ann"), HasSubstr("2028/03/03"));
}

} // namespace
