/*
 * Checks the year calendar at two levels: first the layout arithmetic alone, then the calendar on
 * an open card, clicked at points worked out with that same layout. The fixture gives a project
 * one worker's days and a holiday list, and its helpers turn marks, fields and off-days into text,
 * so that one comparison covers both content and order. The helpers that read the calendar reach
 * it through the card's current page, so a test has to call OpenCard before it uses them.
 */
#include "config/ECalView.h"

#include "config/DayListView.h"
#include "config/YearCalendarLayout.h"
#include "kit/interface/ListView.h"
#include "tests/config/CardFixture.h"
#include "widgets/clView.h"

namespace {

using testing::Contains;
using testing::Not;

constexpr BRect kBounds(0, 0, 521, 309);

TEST(YearCalendarLayoutTest, EachMonthStartsInTheColumnOfItsFirstWeekday)
{
    const struct {
        int32 year, month;
        int32 firstColumn; // Monday 0
        int32 days;
    } cases[] = {
        { 2027, 2, 0, 28 }, // a Monday: no blank cell before it
        { 2026, 2, 6, 28 }, // a Sunday
        { 2028, 2, 1, 29 }, // a leap year
        { 2038, 1, 4, 31 }, // past the 32-bit clock
        { 2100, 2, 0, 28 }, // no leap year
        { 2400, 2, 1, 29 },
    };
    for (const auto& [year, month, firstColumn, days] : cases) {
        const YearCalendarLayout layout(kBounds, year);
        // Offset is one less than the column of the 1st, so Offset plus a day number gives that
        // day's column. February 2026 has Offset 5, and its 1st falls in column 6.
        EXPECT_EQ(layout.Offset(month) + 1, firstColumn) << year << "/" << month;
        EXPECT_EQ(layout.DaysIn(month), days) << year << "/" << month;
        const BRect first = layout.Cell(month, 1);
        EXPECT_EQ(layout.DayAt(first.LeftTop() + BPoint(2, 2)), (qj_calday { year, uint8(month), 1 }));
        // Cell also gives a place for the day after the last, which DayAt has to refuse: for
        // February 2027 that is day 29, in column 28.
        const BRect afterLast = layout.Cell(month, days + 1);
        EXPECT_EQ(layout.DayAt(afterLast.LeftTop() + BPoint(2, 2)), std::nullopt) << "a blank cell";
        // A month that starts on a Monday has its 1st at the left edge, where this point would hit
        // a day.
        if (firstColumn > 0) {
            EXPECT_EQ(layout.DayAt(BPoint(2, first.top + 2)), std::nullopt) << "a blank cell";
        }
    }
}

TEST(YearCalendarLayoutTest, RowsAndColumnsShareTheView)
{
    const YearCalendarLayout layout(kBounds, 2027);
    // A month of 31 days that starts on a Sunday needs 6 blank cells and 31 days, hence 37
    // columns. The twelve rows share what the header of 18 leaves: 291 / 12 = 24.25.
    EXPECT_FLOAT_EQ(layout.ColumnWidth(), 521.0f / 37);
    EXPECT_FLOAT_EQ(layout.RowHeight(), (309.0f - 18) / 12);
    EXPECT_EQ(layout.DayAt(BPoint(200, 17)), std::nullopt) << "the header";
    // The y of 400 lies past the view's height of 309 and still counts as the last row, December.
    EXPECT_EQ(layout.DayAt(BPoint(layout.Cell(12, 1).left + 1, 400)), (qj_calday { 2027, 12, 1 })) << "below the grid";
    // January 2027 starts on a Friday, so Offset is 3 and the blank space begins at column 35,
    // right after the 31st in column 34.
    EXPECT_EQ(layout.BlankAfter(1).left, (layout.Offset(1) + 32) * layout.ColumnWidth());
}

TEST(YearCalendarLayoutTest, TheHeaderHasFiveZones)
{
    // The values sit close to the borders: 60 already belongs to the next zone, 130 and 170 to
    // none, and 240 still steps by one year.
    const std::pair<float, YearStep> cases[] = { { 0, YearStep::kBackTen }, { 59.5f, YearStep::kBackTen },
        { 60, YearStep::kBackOne }, { 129.5f, YearStep::kBackOne }, { 130, YearStep::kNone },
        { 150, YearStep::kThisYear }, { 170, YearStep::kNone }, { 170.5f, YearStep::kForwardOne },
        { 240, YearStep::kForwardOne }, { 241, YearStep::kForwardTen } };
    for (const auto& [x, step] : cases)
        EXPECT_EQ(YearStepAt(x), step) << x;
}

class YearCalendarTest : public CardFixture {
protected:
    YearCalendarTest()
    {
        // One holiday of every year, one dated holiday that meets Ann's off-day on the 7th, and
        // one of another region, which must leave no mark.
        PutHolidays("[HD][ever/01/01][Neujahr][deDE]\n[HD][2027/01/07][Betriebsruhe][deDE]\n"
                    "[HD][2027/01/08][Elsewhere][atAT]\n");
        OpenProject();
        const ProjectLock lock;
        Worker& ann = WorkerNamed("Ann");
        ann.uDays = { str2CDay("2027/01/05"), str2CDay("2027/01/07") };
        ann.iDays = { str2CDay("2027/02/02") };
        ann.sDays = { str2CDay("2027/03/03"), str2CDay("2028/03/03") };
        ann.AllDaysTable();
    }

    // Gives null when the current page is no DayListView, so Calendar needs a card opened on such
    // a page.
    static DayListView* Page() { return dynamic_cast<DayListView*>(Card()->CurrentPage()); }
    static ECalView* Calendar() { return Page()->YearCalendar(); }

    int32 ShownYear()
    {
        return Locked([] { return Calendar()->ShownYear(); });
    }

    // A point in the cell's upper left, clear of the day number and the week model's bar.
    BPoint InCell(int32 month, int32 day)
    {
        // The layout is built anew from the live view and its shown year, so the point stays right
        // after a click on the header.
        return Locked([&] {
            return YearCalendarLayout(Calendar()->Bounds(), Calendar()->ShownYear()).Cell(month, day).LeftTop()
                + BPoint(3, 3);
        });
    }

    void ClickDay(int32 month, int32 day, uint32 button = B_PRIMARY_MOUSE_BUTTON)
    {
        kit::driver::Click({ Calendar(), InCell(month, day) }, button);
    }

    std::string Marks()
    {
        return Locked([] {
            std::string text;
            for (const ECalView::Mark& mark : Calendar()->Marks())
                text += CDay2str(mark.day) + "=" + std::to_string(mark.color) + " ";
            return text;
        });
    }

    std::string OffDays()
    {
        const ProjectLock lock;
        std::string text;
        for (const qj_calday& day : WorkerNamed("Ann").uDays)
            text += CDay2str(day) + " ";
        return text;
    }

    std::string Fields()
    {
        return Locked([] { return Page()->FromField()->Text() + " " + Page()->ToField()->Text(); });
    }
};

TEST_F(YearCalendarTest, TheMarksAreThoseOfTheShownYear)
{
    OpenCard(ConfigCard::kOffDaysPage);
    EXPECT_EQ(ShownYear(), 2027) << "the year of today";
    // Color 21 stands for sDays, 12 for uDays, 11 for iDays and 13 for holidays. The 7th is listed
    // twice, as an off-day and as a holiday.
    EXPECT_EQ(Marks(), "2027/03/03=21 2027/01/05=12 2027/01/07=12 2027/02/02=11 2027/01/01=13 2027/01/07=13 ");

    kit::driver::Click({ Calendar(), BPoint(200, 9) });
    EXPECT_EQ(Marks(), "2028/03/03=21 2028/01/01=13 ") << "a dated holiday only in its year";
    kit::driver::Click({ Calendar(), BPoint(250, 9) });
    EXPECT_EQ(ShownYear(), 2038);
    EXPECT_EQ(Marks(), "2038/01/01=13 ");
}

TEST_F(YearCalendarTest, MarksBlendWhereDaysMeet)
{
    OpenCard(ConfigCard::kOffDaysPage);
    const auto pixel = [this](int32 day) {
        const BPoint where = InCell(1, day);
        return kit::driver::PixelAt(Card(), Locked([&] { return Calendar()->ConvertToWindow(where); }));
    };
    // The 5th, 6th, 7th and 1st of January 2027 run from Tuesday to Friday, so no weekend enters
    // the comparison.
    const rgb_color plain = pixel(6);
    const rgb_color offDay = pixel(5);
    const rgb_color offDayAndHoliday = pixel(7);
    EXPECT_NE(offDay, plain);
    EXPECT_NE(offDayAndHoliday, offDay);
    EXPECT_NE(offDayAndHoliday, pixel(1)) << "New Year's Day alone";
}

TEST_F(YearCalendarTest, TheHeaderStepsTheYear)
{
    OpenCard(ConfigCard::kIllnessPage);
    // Each step starts from the year that the click before it left: 2027 - 10 = 2017, then 2016,
    // 2017 and 2027. A click at 150 goes to the year of today from wherever the calendar stands,
    // and one at 130 changes nothing.
    const std::pair<float, int32> clicks[] = { { 10, 2017 }, { 100, 2016 }, { 200, 2017 }, { 300, 2027 }, { 150, 2027 },
        { 130, 2027 }, { 100, 2026 }, { 150, 2027 } };
    for (const auto& [x, year] : clicks) {
        kit::driver::Click({ Calendar(), BPoint(x, 9) });
        EXPECT_EQ(ShownYear(), year) << x;
    }
}

TEST_F(YearCalendarTest, APrimaryClickAddsAndASecondaryClickRemovesTheDay)
{
    OpenCard(ConfigCard::kOffDaysPage);
    ClickDay(1, 12);
    EXPECT_EQ(Fields(), "2027/01/12 2027/01/12");
    EXPECT_EQ(OffDays(), "2027/01/05 2027/01/07 2027/01/12 ");
    EXPECT_THAT(Marks(), testing::HasSubstr("2027/01/12=12"));

    // A weekend day still goes into both fields, but it does not join the off-days.
    ClickDay(1, 9);
    EXPECT_EQ(Fields(), "2027/01/09 2027/01/09") << "a Saturday";
    EXPECT_EQ(OffDays(), "2027/01/05 2027/01/07 2027/01/12 ");

    // The list's first day is selected, but the click names only the day under the pointer.
    Locked([] { Page()->DayList()->Select(1); });
    ClickDay(1, 12, B_SECONDARY_MOUSE_BUTTON);
    EXPECT_EQ(OffDays(), "2027/01/05 2027/01/07 ");
    EXPECT_THAT(Marks(), Not(testing::HasSubstr("2027/01/12")));

    // The fields show the 12th because the secondary click replaced the 9th there; the click on
    // the blank cell leaves them alone.
    ClickDay(2, 30);
    EXPECT_EQ(Fields(), "2027/01/12 2027/01/12") << "a blank cell is no day";
}

} // namespace
